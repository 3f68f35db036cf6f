#include "host/sdl/alsa_messages.hpp"

#include <dlfcn.h>

#include <gtest/gtest.h>

#include "host/log.hpp"

namespace {

// An ALSA complaint (opening a device that does not exist) reaches the log as a debug line
// instead of standard error.
TEST(AlsaMessages, TheLibrarysComplaintsGoToTheLogAtDebugLevel) {
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!alsa) GTEST_SKIP() << "no ALSA library";
    using Open = int (*)(void**, const char*, int, int);
    using Close = int (*)(void*);
    auto open = reinterpret_cast<Open>(dlsym(alsa, "snd_pcm_open"));
    auto close = reinterpret_cast<Close>(dlsym(alsa, "snd_pcm_close"));
    ASSERT_NE(open, nullptr);
    host::LogCapture log;
    host::sdl::RouteAlsaMessagesToLog();
    host::sdl::RouteAlsaMessagesToLog();  // once is enough; a second call changes nothing
    testing::internal::CaptureStderr();
    void* pcm = nullptr;
    EXPECT_LT(open(&pcm, "twinlink_no_such_device", 0 /* playback */, 0), 0);
    if (pcm && close) close(pcm);
    const std::string stderrText = testing::internal::GetCapturedStderr();
    EXPECT_EQ(stderrText.find("ALSA lib"), std::string::npos) << stderrText;
    EXPECT_TRUE(log.Contains(host::LogLevel::Debug, "Audio: ALSA: ")) << "no ALSA line in the log";
    EXPECT_TRUE(log.Contains(host::LogLevel::Debug, "twinlink_no_such_device"));
    dlclose(alsa);
}

}  // namespace
