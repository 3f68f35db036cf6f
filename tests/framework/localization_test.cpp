/*
 * Checks two lookups: Localization, which returns the key behind an asterisk, and AppVersion,
 * which turns the configured language into a data version number. AppVersion holds its loaded
 * config in static state that outlives a test, so the fixture resets it before and after each one.
 */
#include "framework/localization.hpp"

#include <memory>

#include <gtest/gtest.h>

#include "framework/app_version.hpp"
#include "host/engine.hpp"
#include "host/log.hpp"
#include "host/null_backend.hpp"
#include "host/resources.hpp"

using Kelvra::Core::AppVersion;
using Kelvra::Core::Localization;

namespace {

TEST(Localization, EveryTextIsItsKeyMarkedWithAnAsterisk) {
    EXPECT_EQ(Localization::GetText("title"), "*title");
    // The extra arguments have no effect on the text.
    EXPECT_EQ(Localization::Instance().GetLocalizedText("menu.play", {"x"}, 3), "*menu.play");
    EXPECT_EQ(&Localization::Instance(), &Localization::Instance());
}

class AppVersionTest : public ::testing::Test {
protected:
    void SetUp() override { AppVersion::Reset(); }
    void TearDown() override { AppVersion::Reset(); }
    host::Engine engine{std::make_unique<host::NullBackend>()};
};

TEST_F(AppVersionTest, VersionOfTheConfiguredLanguage) {
    host::Resources::RegisterJson("Config/config", nlohmann::json{{"lang", "en"}});
    EXPECT_EQ(AppVersion::GetVersion(), 20160406);
    // Loaded once: a changed resource is not read again.
    host::Resources::RegisterJson("Config/config", nlohmann::json{{"lang", "fr"}});
    EXPECT_EQ(AppVersion::GetVersion(), 20160406);
}

TEST_F(AppVersionTest, UnknownLanguageOrMissingConfigGivesZeroWithAWarning) {
    host::LogCapture log;
    EXPECT_EQ(AppVersion::GetVersion(), 0);
    EXPECT_TRUE(log.Contains(host::LogLevel::Warning, "no config"));
    // A config that appears later is read by the next call.
    host::Resources::RegisterJson("Config/config", nlohmann::json{{"lang", "fr"}});
    EXPECT_EQ(AppVersion::GetVersion(), 0);
    EXPECT_TRUE(log.Contains(host::LogLevel::Warning, "no data version for lang fr"));
    // The "fr" config has been loaded by now and would be kept, so without this reset the next one
    // would not be read.
    AppVersion::Reset();
    // A language that is a number instead of a string also ends in 0, not in an exception.
    host::Resources::RegisterJson("Config/config", nlohmann::json{{"lang", 3}});
    EXPECT_EQ(AppVersion::GetVersion(), 0);
}

}  // namespace
