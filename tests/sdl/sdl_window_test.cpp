// The SDL backend's real window on an X display without a window manager (ctest runs this
// binary under xvfb-run): the window keeps its size and class, F11 asks for full screen, and the
// picture stays laid out in the window's real size when the switch is not carried out.

#include <cstdlib>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "host/input.hpp"
#include "host/sdl/sdl_backend.hpp"

// Xlib's macros (None, Bool, ...) after every C++ header that could meet them.
#include <SDL_syswm.h>
#include <X11/Xutil.h>
#include <dlfcn.h>

namespace {

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
        setenv("SDL_VIDEODRIVER", "x11", 1);
        unsetenv("SDL_VIDEO_X11_WMCLASS");
    }

    std::unique_ptr<host::sdl::SdlBackend> Open(int width, int height, bool fullScreen = false) {
        host::sdl::SdlOptions o;
        o.audio = false;
        o.width = width;
        o.height = height;
        o.fullScreen = fullScreen;
        o.appId = "org.twinlink.game";
        o.onWindowState = [this](const host::sdl::WindowState& s) { states.push_back(s); };
        return std::make_unique<host::sdl::SdlBackend>(o);
    }

    // Polls input for `seconds`, checking at every poll that the game area lies inside the
    // window as the X server has it.
    void PollFor(host::sdl::SdlBackend& backend, double seconds) {
        const Uint64 end = SDL_GetTicks64() + static_cast<Uint64>(seconds * 1000);
        while (SDL_GetTicks64() < end) {
            host::InputEvents events;
            backend.PollInput(events);
            int w = 0, h = 0;
            backend.RealWindowSize(w, h);
            const SDL_Rect& v = backend.viewport();
            ASSERT_LE(v.x + v.w, w) << "the picture is wider than the window";
            ASSERT_LE(v.y + v.h, h) << "the picture is taller than the window";
            ASSERT_GE(v.w * 10, w * 9) << "the picture does not fill the window's width";
            SDL_Delay(20);
        }
    }

    static void PressF11() {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = SDLK_F11;
        e.key.keysym.scancode = SDL_SCANCODE_F11;
        SDL_PushEvent(&e);
        e.type = SDL_KEYUP;
        SDL_PushEvent(&e);
    }

    std::vector<host::sdl::WindowState> states;
};

TEST_F(WindowTest, OpensAsAWindowOfTheAskedSizeWithTheDesktopEntrysClass) {
    auto backend = Open(360, 640);
    PollFor(*backend, 0.3);
    EXPECT_FALSE(backend->fullScreen());
    int w = 0, h = 0;
    backend->RealWindowSize(w, h);
    EXPECT_EQ(w, 360);
    EXPECT_EQ(h, 640);
    EXPECT_EQ(backend->viewport().w, 360);
    EXPECT_EQ(backend->viewport().h, 640);

    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    ASSERT_TRUE(SDL_GetWindowWMInfo(backend->window(), &info));
    ASSERT_EQ(info.subsystem, SDL_SYSWM_X11);
    using GetClassHint = int (*)(Display*, Window, XClassHint*);
    auto getClassHint = reinterpret_cast<GetClassHint>(dlsym(RTLD_DEFAULT, "XGetClassHint"));
    ASSERT_NE(getClassHint, nullptr);
    XClassHint hint{};
    ASSERT_NE(getClassHint(info.info.x11.display, info.info.x11.window, &hint), 0);
    EXPECT_STREQ(hint.res_name, "org.twinlink.game");
    EXPECT_STREQ(hint.res_class, "org.twinlink.game");
    using Free = int (*)(void*);
    auto xFree = reinterpret_cast<Free>(dlsym(RTLD_DEFAULT, "XFree"));
    if (xFree) {
        xFree(hint.res_name);
        xFree(hint.res_class);
    }
    EXPECT_TRUE(states.empty()) << "nothing changed: nothing to remember";
}

// Without a window manager nobody carries the switch out: the picture stays in the window, and
// after the grace period the window is a window again (and is remembered as one).
TEST_F(WindowTest, FullScreenNotCarriedOutKeepsThePictureInTheWindowAndIsUndone) {
    auto backend = Open(360, 640);
    PollFor(*backend, 0.2);
    PressF11();
    PollFor(*backend, host::sdl::SdlBackend::kFullScreenGraceSeconds + 0.5);
    EXPECT_FALSE(backend->fullScreen());
    ASSERT_EQ(states.size(), 2u);
    EXPECT_TRUE(states[0].fullScreen) << "the player's choice";
    EXPECT_FALSE(states[1].fullScreen) << "undone";
    EXPECT_EQ(states[1].width, 360);
    EXPECT_EQ(states[1].height, 640);

    // F11 twice: into full screen and straight out again, the picture in the window throughout.
    states.clear();
    PressF11();
    PollFor(*backend, 0.2);
    PressF11();
    PollFor(*backend, 0.3);
    EXPECT_FALSE(backend->fullScreen());
    ASSERT_FALSE(states.empty());
    EXPECT_FALSE(states.back().fullScreen);
    int w = 0, h = 0;
    backend->RealWindowSize(w, h);
    EXPECT_EQ(backend->viewport().w, w);
    EXPECT_EQ(backend->viewport().h, h);
}

// A size remembered from a larger display is fitted to this one, with its shape.
TEST_F(WindowTest, ARememberedSizeIsFittedToTheDisplay) {
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    SDL_Rect usable{};
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    auto backend = Open(usable.w * 4, usable.w * 8);
    int w = 0, h = 0;
    backend->RealWindowSize(w, h);
    EXPECT_LE(h, usable.h);
    EXPECT_NEAR(static_cast<double>(w) / h, 0.5, 0.01);
}

}  // namespace
