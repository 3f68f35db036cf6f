#pragma once
// The backend the program runs on. Headless runs use the null backend (fixed 1/60 s step, no
// window); a windowed run needs a window backend, which this build provides only when the SDL
// backend is linked in (see backend_factory.cpp).

#include <memory>
#include <string>

namespace host {
class Backend;
}

namespace app_backend {

// The backend, or nullptr with `error` saying why there is none.
std::unique_ptr<host::Backend> Create(bool headless, std::string& error);

}  // namespace app_backend
