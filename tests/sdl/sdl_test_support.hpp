#pragma once
// Shared by the SDL backend tests: SDL's dummy drivers (also when a test binary is run by
// hand), a headless backend in an engine, and PNG reading for checking screenshots.

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

#include "host/engine.hpp"
#include "host/sdl/sdl_backend.hpp"

namespace sdl_test {

// The drivers ctest sets; set here too so the binaries also run outside ctest.
inline void UseDummyDrivers() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
}

struct Pixel {
    int r = 0, g = 0, b = 0, a = 0;
};

// A PNG read back as RGBA.
class Png {
public:
    explicit Png(const std::string& path) {
        if (SDL_Surface* loaded = IMG_Load(path.c_str())) {
            surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(loaded);
        }
    }
    ~Png() {
        if (surface_) SDL_FreeSurface(surface_);
    }
    Png(const Png&) = delete;
    Png& operator=(const Png&) = delete;

    bool ok() const { return surface_ != nullptr; }
    int width() const { return surface_ ? surface_->w : 0; }
    int height() const { return surface_ ? surface_->h : 0; }
    Pixel At(int x, int y) const {
        const auto* p = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }
    Pixel At(host::Vec2 p) const { return At(static_cast<int>(p.x), static_cast<int>(p.y)); }

private:
    SDL_Surface* surface_ = nullptr;
};

// True when every channel is within `tolerance` of the expected colour (0..255).
inline ::testing::AssertionResult Near(Pixel p, int r, int g, int b, int tolerance = 12) {
    if (std::abs(p.r - r) <= tolerance && std::abs(p.g - g) <= tolerance && std::abs(p.b - b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel (" << p.r << ", " << p.g << ", " << p.b << ") is not near (" << r
                                         << ", " << g << ", " << b << ")";
}

inline host::sdl::SdlOptions Headless(int width = 540, int height = 960) {
    host::sdl::SdlOptions o;
    o.headless = true;
    o.width = width;
    o.height = height;
    return o;
}

// An engine on a headless SDL backend.
class SdlEngineTest : public ::testing::Test {
protected:
    explicit SdlEngineTest(host::sdl::SdlOptions options = Headless()) {
        UseDummyDrivers();
        auto b = std::make_unique<host::sdl::SdlBackend>(std::move(options));
        backend = b.get();
        engine = std::make_unique<host::Engine>(std::move(b));
    }

    std::string TempPath(const std::string& name) const {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        return (std::filesystem::temp_directory_path() /
                (std::string("twinlink_sdl_") + info->name() + "_" + name + "_" + std::to_string(getpid())))
            .string();
    }

    host::sdl::SdlBackend* backend = nullptr;
    std::unique_ptr<host::Engine> engine;
};

}  // namespace sdl_test
