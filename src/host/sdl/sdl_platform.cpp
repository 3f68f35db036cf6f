/*
 * Free functions that adapt SDL to host types and keep no state of their own. The log sink turns a
 * host level into an SDL priority. A failed address opening is reported through the host log, and
 * so reaches SDL too once the sink is set.
 */
#include "host/sdl/sdl_platform.hpp"

#include <SDL.h>

#include <string>

#include "host/log.hpp"

namespace host::sdl {

namespace {

SDL_LogPriority PriorityOf(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return SDL_LOG_PRIORITY_DEBUG;
        case LogLevel::Info: return SDL_LOG_PRIORITY_INFO;
        case LogLevel::Warning: return SDL_LOG_PRIORITY_WARN;
        case LogLevel::Error: return SDL_LOG_PRIORITY_ERROR;
    }
    return SDL_LOG_PRIORITY_INFO;
}

}  // namespace

void RouteLogThroughSdl() {
    // The host filters by its own threshold; SDL passes on whatever reaches it.
    SDL_LogSetPriority(SDL_LOG_CATEGORY_APPLICATION, SDL_LOG_PRIORITY_VERBOSE);
    Log::SetSink([](LogLevel level, std::string_view message) {
        // A string_view need not end in a null byte, which %s requires, so the text is copied
        // first.
        const std::string line(message);
        SDL_LogMessage(SDL_LOG_CATEGORY_APPLICATION, PriorityOf(level), "%s", line.c_str());
    });
}

bool OpenAddress(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0) {
        Log::Warning("OpenURL: could not open " + address + ": " + SDL_GetError());
        return false;
    }
    return true;
}

std::optional<std::filesystem::path> PreferencePath(const std::string& app) {
    char* path = SDL_GetPrefPath("", app.c_str());
    if (!path) return std::nullopt;
    std::filesystem::path out(path);
    // The path object holds its own copy by now, so SDL's buffer can go.
    SDL_free(path);
    if (!out.has_filename()) out = out.parent_path();  // SDL ends it with a separator
    return out;
}

}  // namespace host::sdl
