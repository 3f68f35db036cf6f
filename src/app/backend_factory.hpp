#pragma once
// The backend the program runs on. With the SDL backend linked in, a windowed run opens the SDL
// window and a headless run uses SDL's window-less driver on the fixed 1/60 s step (so
// screenshots work); without it, headless runs use the null backend and a windowed run has no
// backend (see backend_factory.cpp).

#include <memory>
#include <string>

namespace host {
class Backend;
}

namespace app_backend {

// The backend, or nullptr with `error` saying why there is none.
std::unique_ptr<host::Backend> Create(bool headless, std::string& error);

}  // namespace app_backend
