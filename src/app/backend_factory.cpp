/*
 * Gives a headless run the null backend; a windowed run gets nullptr and a message in `error`.
 */
#include "app/backend_factory.hpp"

#include "host/null_backend.hpp"

namespace app_backend {

std::unique_ptr<host::Backend> Create(bool headless, std::string& error) {
    if (headless) return std::make_unique<host::NullBackend>();
    error = "this build has no window backend yet; run the game with --headless --script FILE";
    return nullptr;
}

}  // namespace app_backend
