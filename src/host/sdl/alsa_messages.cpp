/*
 * Formats ALSA's printf-style error callbacks into one line and passes it to the game's log at
 * debug level, with the handler installed at run time through dlopen on desktop Linux and the
 * public function left empty elsewhere.
 */
#include "host/sdl/alsa_messages.hpp"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <string>

#if defined(__linux__) && !defined(__ANDROID__)
#include <dlfcn.h>
#define TWINLINK_ALSA_MESSAGES 1
#else
#define TWINLINK_ALSA_MESSAGES 0
#endif

#include "host/log.hpp"

namespace host::sdl {

#if TWINLINK_ALSA_MESSAGES
namespace {

// ALSA's snd_lib_error_handler_t.
void AlsaToLog(const char* file, int line, const char* function, int err, const char* fmt, ...) {
    char text[512];
    va_list args;
    va_start(args, fmt);
    // At most 511 characters are kept, longer messages being cut and still terminated; a null
    // format gives empty text.
    std::vsnprintf(text, sizeof text, fmt ? fmt : "", args);
    va_end(args);
    std::string message = std::string("Audio: ALSA: ") + text;
    if (function) message += std::string(" (") + function + ")";
    if (err != 0) message += " [error " + std::to_string(err) + "]";
    (void)file;
    (void)line;
    Log::Debug(message);
}

}  // namespace
#endif

void RouteAlsaMessagesToLog() {
#if TWINLINK_ALSA_MESSAGES
    static std::once_flag once;
    // Concurrent callers wait here until the first finishes. A failed dlopen also counts as done,
    // so it is not retried.
    std::call_once(once, [] {
        // The same library SDL opens; kept loaded for the process so the handler stays valid.
        void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
        if (!alsa) return;
        using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
        using SetHandler = int (*)(Handler);
        auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"));
        if (set) set(&AlsaToLog);
    });
#endif
}

}  // namespace host::sdl
