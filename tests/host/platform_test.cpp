#include "host/platform.hpp"

#include <gtest/gtest.h>

#include "host/engine.hpp"
#include "host/null_backend.hpp"

namespace {

TEST(Platform, OnlyHttpHttpsAndMarketAddressesAreOpenable) {
    for (const char* ok : {"http://example.org", "https://example.org/a?b=c", "market://details?id=org.x",
                           "HTTPS://EXAMPLE.ORG"})
        EXPECT_TRUE(host::IsOpenableUrl(ok)) << ok;
    for (const char* bad : {"", "http://", "file:///etc/passwd", "javascript:alert(1)", "ftp://x", "-http://x",
                            "https://a b", "https://a\nb", "mailto:a@b"})
        EXPECT_FALSE(host::IsOpenableUrl(bad)) << bad;
}

TEST(Platform, DesktopRefusesOtherAddressesWithoutStartingAnything) {
    host::DesktopPlatform desktop;
    EXPECT_FALSE(desktop.OpenURL("file:///etc/passwd"));
    EXPECT_FALSE(desktop.OpenURL("; rm -rf /"));
    EXPECT_EQ(desktop.ApplicationIdentifier(), host::DesktopPlatform::kDefaultIdentifier);
}

TEST(Platform, DesktopQuitAsksTheEngineToQuitAtTheEndOfTheFrame) {
    host::Engine engine(std::make_unique<host::NullBackend>());
    host::DesktopPlatform desktop;
    desktop.Quit();
    EXPECT_TRUE(engine.quitRequested());
    EXPECT_FALSE(engine.hasQuit());
    engine.Step();
    EXPECT_TRUE(engine.hasQuit());
    desktop.SetFullScreen(true);
    EXPECT_TRUE(desktop.FullScreen());
    desktop.SetSleepTimeout(host::SleepTimeout::NeverSleep);
    EXPECT_EQ(desktop.sleepTimeout(), host::SleepTimeout::NeverSleep);
}

TEST(Platform, RecordingFakeIsInstalledAndRecords) {
    host::SetPlatform(std::make_unique<host::RecordingPlatform>());
    auto& fake = static_cast<host::RecordingPlatform&>(host::Platform());
    fake.reachable = false;
    EXPECT_TRUE(host::Platform().OpenURL("market://details?id=x"));
    EXPECT_FALSE(host::Platform().OpenURL("file:///x"));
    host::Platform().Quit();
    host::Platform().SetFullScreen(true);
    EXPECT_FALSE(host::Platform().InternetReachable());
    EXPECT_EQ(fake.openedUrls.size(), 2u);
    EXPECT_EQ(fake.quitCount, 1);
    EXPECT_EQ(fake.fullScreenCalls, std::vector<bool>{true});
    host::SetPlatform(nullptr);
    EXPECT_NE(dynamic_cast<host::DesktopPlatform*>(&host::Platform()), nullptr);
}

}  // namespace
