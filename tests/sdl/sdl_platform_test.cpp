// What the SDL backend decides for the platform: the first window's size, when OpenGL counts
// as drawn in software, the data folder SDL names and the log through SDL's log.

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/log.hpp"
#include "host/sdl/sdl_backend.hpp"
#include "host/sdl/sdl_platform.hpp"

namespace {

TEST(SdlWindowFit, TheFirstWindowKeepsItsShapeInsideTheUsableArea) {
    const struct {
        int usableW, usableH, wantW, wantH, w, h;
    } cases[] = {
        {1920, 1040, 540, 960, 540, 960},  // fits as it is
        {1366, 728, 540, 960, 409, 728},   // a laptop: the height decides
        {1080, 1920, 540, 960, 540, 960},  // a portrait screen
        {300, 1920, 540, 960, 300, 533},   // a narrow one: the width decides
        {0, 0, 540, 960, 540, 960},        // no usable area reported: as asked
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.usableW) + " x " + std::to_string(c.usableH));
        const host::sdl::WindowFit fit = host::sdl::FitWindow(c.usableW, c.usableH, c.wantW, c.wantH);
        EXPECT_EQ(fit.width, c.w);
        EXPECT_EQ(fit.height, c.h);
        EXPECT_LE(fit.height, c.usableH > 0 ? c.usableH : fit.height);
    }
}

TEST(SdlWindowFit, OpenGlDrawnInSoftwareIsRecognised) {
    for (const char* name :
         {"llvmpipe (LLVM 15.0.6, 256 bits)", "softpipe", "Software Rasterizer", "SwiftShader Device"})
        EXPECT_TRUE(host::sdl::IsSoftwareGlRenderer(name)) << name;
    for (const char* name : {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", "NVIDIA GeForce RTX 3060/PCIe/SSE2",
                             "AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49)", ""})
        EXPECT_FALSE(host::sdl::IsSoftwareGlRenderer(name)) << name;
}

// SDL's preference path is the folder the game has always used on Linux, so saves are found.
TEST(SdlPreferencePath, IsTheUsualDataFolderOnLinux) {
    const std::filesystem::path home =
        std::filesystem::temp_directory_path() / ("twinlink_pref_" + std::to_string(getpid()));
    const char* oldHome = std::getenv("HOME");
    const std::string savedHome = oldHome ? oldHome : "";
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    const std::string savedXdg = oldXdg ? oldXdg : "";
    setenv("HOME", home.c_str(), 1);
    unsetenv("XDG_DATA_HOME");
    const auto path = host::sdl::PreferencePath("twinlink");
    if (oldHome) setenv("HOME", savedHome.c_str(), 1);
    if (oldXdg) setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
    ASSERT_TRUE(path.has_value());
    EXPECT_EQ(*path, home / ".local" / "share" / "twinlink");
    EXPECT_TRUE(std::filesystem::is_directory(*path));
    std::filesystem::remove_all(home);
}

struct SdlLine {
    SDL_LogPriority priority;
    std::string message;
};

void Collect(void* lines, int category, SDL_LogPriority priority, const char* message) {
    if (category == SDL_LOG_CATEGORY_APPLICATION)
        static_cast<std::vector<SdlLine>*>(lines)->push_back({priority, message});
}

TEST(SdlLog, HostLinesReachSdlsLogAtTheirPriorityAboveTheThreshold) {
    std::vector<SdlLine> lines;
    SDL_LogOutputFunction oldOutput = nullptr;
    void* oldData = nullptr;
    SDL_LogGetOutputFunction(&oldOutput, &oldData);
    SDL_LogSetOutputFunction(Collect, &lines);
    host::sdl::RouteLogThroughSdl();
    host::Log::SetThreshold(host::LogLevel::Debug);
    host::Log::Debug("a scene changed");
    host::Log::Error("100% broken");  // no format directives in messages
    host::Log::SetThreshold(host::LogLevel::Warning);
    host::Log::Info("dropped by the threshold");
    host::Log::Warning("kept");
    host::Log::SetSink({});
    SDL_LogSetOutputFunction(oldOutput, oldData);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].priority, SDL_LOG_PRIORITY_DEBUG);
    EXPECT_EQ(lines[1].priority, SDL_LOG_PRIORITY_ERROR);
    EXPECT_EQ(lines[1].message, "100% broken");
    EXPECT_EQ(lines[2].priority, SDL_LOG_PRIORITY_WARN);
}

}  // namespace
