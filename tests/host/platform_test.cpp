/*
 * Checks how addresses are accepted, rewritten and opened, and how quit and full-screen requests
 * travel from the platform object to the engine. An address first has to pass the openable check,
 * then a market address becomes a web address, and then it is either logged or handed to the
 * opener. The log-only switch and the installed platform are global, so the tests that change them
 * put them back.
 */
#include "host/platform.hpp"

#include <gtest/gtest.h>

#include "host/engine.hpp"
#include "host/log.hpp"
#include "host/null_backend.hpp"

namespace {

TEST(Platform, OnlyHttpHttpsAndMarketAddressesAreOpenable) {
    // The scheme is matched without regard to case, as the last entry shows.
    for (const char* ok :
         {"http://example.org", "https://example.org/a?b=c", "market://details?id=org.x", "HTTPS://EXAMPLE.ORG"})
        EXPECT_TRUE(host::IsOpenableUrl(ok)) << ok;
    // Covers an empty address, a scheme with nothing after it, other schemes, a leading dash, and
    // a space or line break inside an otherwise good address.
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

TEST(Platform, AStoreAddressOpensTheStoresWebPageOnTheDesktopAndHeadlessRunsOnlyLogIt) {
    EXPECT_EQ(host::DesktopAddress("market://details?id=org.x"), std::string(host::kStoreWebPage) + "details?id=org.x");
    EXPECT_EQ(host::DesktopAddress("https://example.org/a"), "https://example.org/a");

    host::LogCapture log;
    host::SetOpenUrlLogOnly(true);
    host::DesktopPlatform desktop;
    EXPECT_TRUE(desktop.OpenURL("market://details?id=org.x"));
    EXPECT_FALSE(desktop.OpenURL("file:///etc/passwd")) << "refused before anything is logged as opened";
    // Switched back before the ASSERT, since a failed ASSERT returns and would leave later tests
    // in log-only mode.
    host::SetOpenUrlLogOnly(false);
    // One line is for the market address and one for the refused file address; the order of the
    // calls puts the market line first.
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_EQ(log.lines()[0].level, host::LogLevel::Warning);
    EXPECT_EQ(log.lines()[0].message, "OpenURL (not opened, headless): market://details?id=org.x -> " +
                                          std::string(host::kStoreWebPage) + "details?id=org.x");
}

TEST(Platform, DesktopHandsTheDesktopAddressToItsOpener) {
    host::DesktopPlatform desktop;
    std::vector<std::string> opened;
    desktop.SetUrlOpener([&](const std::string& address) {
        opened.push_back(address);
        return true;
    });
    // The upper-case scheme is not only accepted but also rewritten to the store page, as the list
    // below shows.
    EXPECT_TRUE(desktop.OpenURL("MARKET://details?id=x"));
    EXPECT_TRUE(desktop.OpenURL("https://example.org/a"));
    EXPECT_FALSE(desktop.OpenURL("file:///etc/passwd"));
    EXPECT_EQ(opened, (std::vector<std::string>{std::string(host::kStoreWebPage) + "details?id=x",
                                                "https://example.org/a"}));  // the refused one never got there
    // OpenURL passes on the opener's own result, so a good address still gives false when the
    // opener reports failure.
    desktop.SetUrlOpener([](const std::string&) { return false; });
    EXPECT_FALSE(desktop.OpenURL("https://example.org"));  // nothing could be started
    desktop.SetUrlOpener({});
    host::LogCapture log;
    EXPECT_FALSE(desktop.OpenURL("https://example.org"));  // no opener: nothing to start it with
    EXPECT_TRUE(log.Contains(host::LogLevel::Warning, "not opened"));
}

// A backend that counts the full-screen switches it is asked for.
class SwitchCountingBackend : public host::NullBackend {
public:
    // The count lives in the test, because the backend is moved into the engine and the test keeps
    // no pointer to it.
    explicit SwitchCountingBackend(int& switches) : switches_(switches) {}
    void SetFullScreen(bool) override { ++switches_; }

private:
    int& switches_;
};

TEST(Platform, DesktopQuitAsksTheEngineToQuitAtTheEndOfTheFrame) {
    // Declared before the engine so that it outlives the backend that refers to it.
    int windowSwitches = 0;
    host::Engine engine(std::make_unique<SwitchCountingBackend>(windowSwitches));
    host::DesktopPlatform desktop;
    // The platform is given no engine and reaches the living one by itself, so an Engine must
    // exist before this call.
    desktop.Quit();
    EXPECT_TRUE(engine.quitRequested());
    EXPECT_FALSE(engine.hasQuit());
    // Quit only leaves a request; the step finishes its frame and then turns the request into
    // hasQuit.
    engine.Step();
    EXPECT_TRUE(engine.hasQuit());
    // The game's full-screen switch (a phone's immersive mode) is recorded; the desktop window
    // is the player's and does not follow it.
    desktop.SetFullScreen(true);
    EXPECT_TRUE(desktop.FullScreen());
    EXPECT_EQ(windowSwitches, 0);
    desktop.SetSleepTimeout(host::SleepTimeout::NeverSleep);
    EXPECT_EQ(desktop.sleepTimeout(), host::SleepTimeout::NeverSleep);
}

TEST(Platform, RecordingFakeIsInstalledAndRecords) {
    host::SetPlatform(std::make_unique<host::RecordingPlatform>());
    // The cast is valid only because a RecordingPlatform was installed just above. The reference
    // ends with the next SetPlatform, so everything recorded is checked before that.
    auto& fake = static_cast<host::RecordingPlatform&>(host::Platform());
    fake.reachable = false;
    EXPECT_TRUE(host::Platform().OpenURL("market://details?id=x"));
    EXPECT_FALSE(host::Platform().OpenURL("file:///x"));
    host::Platform().Quit();
    host::Platform().SetFullScreen(true);
    EXPECT_FALSE(host::Platform().InternetReachable());
    // The fake records refused addresses too: two entries, although the second call returned
    // false.
    EXPECT_EQ(fake.openedUrls.size(), 2u);
    EXPECT_EQ(fake.quitCount, 1);
    EXPECT_EQ(fake.fullScreenCalls, std::vector<bool>{true});
    // Null brings the desktop platform back, which the cast below confirms.
    host::SetPlatform(nullptr);
    EXPECT_NE(dynamic_cast<host::DesktopPlatform*>(&host::Platform()), nullptr);
}

}  // namespace
