/*
 * Runs the analytics controller against a service that writes events to a file as JSON lines, then
 * reads that file back. The service is shared by the whole process and has to be set before the
 * controller starts, because the start-up check uses it. That check ends on a worker thread, and
 * its result decides whether later events are written at all.
 */
#include "monetisation/retention/analytics_controller.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "host/engine.hpp"
#include "host/game_object.hpp"
#include "host/log.hpp"
#include "host/null_backend.hpp"
#include "../../host/prefs_test_support.hpp"

namespace {

// A line that is not valid JSON throws and fails the test; a file that can't be opened gives an
// empty list.
std::vector<nlohmann::json> ReadLines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

class AnalyticsTest : public ::testing::Test {
protected:
    // Runs before the fixture's members are destroyed, so the service is let go while its folder
    // and the engine still exist, and the next test starts without one.
    void TearDown() override { SetAnalyticsService(nullptr); }

    AnalyticsController* StartWith(const std::filesystem::path& file) {
        SetAnalyticsService(std::make_unique<LocalAnalyticsService>(file));
        auto* c = host::GameObject::Create("AnalyticsController")->AddComponent<AnalyticsController>();
        // The step starts the component and with it the check; without the wait below, a test
        // could read the flags before the worker has set them.
        engine.Step();
        AnalyticsService()->WaitForCheck();
        return c;
    }

    host::testing::TempDir dir;
    host::Engine engine{std::make_unique<host::NullBackend>()};
};

TEST_F(AnalyticsTest, EventsAndCaughtErrorsBecomeJsonLinesOnceTheWorkerCheckSucceeds) {
    const auto file = dir.path() / LocalAnalyticsService::kFileName;
    AnalyticsController* c = StartWith(file);
    ASSERT_TRUE(c->IsAnalyticsInitialized.load());
    EXPECT_EQ(c->analyticsInitResult.load(), AnalyticsInitResult::Success);
    EXPECT_NE(c->app.load(), nullptr);

    c->LogAnalyticsEvent(AnalyticsController::kLevelComplete, "level", "3");
    c->LogCaughtException();
    const auto lines = ReadLines(file);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["name"], "level_complete");
    // The value stays text: "3", not the number 3.
    EXPECT_EQ(lines[0]["parameters"], (nlohmann::json{{"level", "3"}}));
    const std::string time = lines[0]["time"];
    // Ten characters of date, the T, twelve of time with milliseconds and the Z make 24.
    EXPECT_EQ(time.size(), 24u) << time;  // 2026-12-24T20:15:02.123Z
    EXPECT_EQ(time.back(), 'Z');
    EXPECT_EQ(lines[1]["name"], "caught_error");
    EXPECT_EQ(lines[1]["parameters"]["message"], "This exception should be caught");
}

TEST_F(AnalyticsTest, AFailedStartUpCheckLeavesAnalyticsOffForTheRun) {
    host::LogCapture log;
    // The event file's folder does not exist: the service cannot open it.
    const auto file = dir.path() / "missing" / LocalAnalyticsService::kFileName;
    AnalyticsController* c = StartWith(file);
    EXPECT_FALSE(c->IsAnalyticsInitialized.load());
    EXPECT_TRUE(log.Contains(host::LogLevel::Error, "UnavailablePermission"));
    c->LogAnalyticsEvent(AnalyticsController::kGameOver, "score", "10");
    // The refused event must not create the file, or its folder, later on.
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(AnalyticsTest, WithoutAServiceNothingIsLogged) {
    SetAnalyticsService(nullptr);
    auto* c = host::GameObject::Create("AnalyticsController")->AddComponent<AnalyticsController>();
    engine.Step();
    c->LogAnalyticsEvent(AnalyticsController::kGameStart, "mode", "Time/Normal");
    EXPECT_FALSE(c->IsAnalyticsInitialized.load());
}

}  // namespace
