/*
 * Checks the path of an analytics event from the controller through the local service to a file
 * with one JSON object per line. A worker checks at start-up whether the file can be used, and the
 * controller passes events on only if that check succeeded. The service has to be set before the
 * controller starts, and the tests wait for the check before they read its result. The file is
 * read back from disk, so the checks cover what was really written, including how it is split when
 * it grows too large.
 */
#include "monetisation/analytics/analytics_controller.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "host/engine.hpp"
#include "host/game_object.hpp"
#include "host/log.hpp"
#include "host/null_backend.hpp"
#include "../../host/prefs_test_support.hpp"

namespace {

// The parser throws on a damaged line, so each test that reads a file also proves that its lines
// are complete JSON.
std::vector<nlohmann::json> ReadLines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

class AnalyticsTest : public ::testing::Test {
protected:
    // The service is global to the process. Removing it here, before the fixture's members are
    // destroyed, keeps it from outliving the temporary folder or leaking into the next test.
    void TearDown() override { SetAnalyticsService(nullptr); }

    AnalyticsController* StartWith(const std::filesystem::path& file) {
        SetAnalyticsService(std::make_unique<LocalAnalyticsService>(file));
        auto* c = host::GameObject::Create("AnalyticsController")->AddComponent<AnalyticsController>();
        engine.Step();
        // The check runs on another thread. Waiting for it makes the atomics read by the tests
        // final instead of dependent on timing.
        AnalyticsService()->WaitForCheck();
        return c;
    }

    host::testing::TempDir dir;
    // Declared after dir, so the engine and its components are destroyed while the folder object
    // still exists.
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
    // Read while the service is still running, so both events must have reached the file by the
    // time the logging calls returned.
    const auto lines = ReadLines(file);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["name"], "level_complete");
    EXPECT_EQ(lines[0]["parameters"], (nlohmann::json{{"level", "3"}}));
    const std::string time = lines[0]["time"];
    // Ten characters for the date, the T, twelve for the time with milliseconds and the Z add up
    // to 24.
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
    // Logging after a failed check is harmless: the event is dropped, and the file is not created
    // later.
    c->LogAnalyticsEvent(AnalyticsController::kGameOver, "score", "10");
    EXPECT_FALSE(std::filesystem::exists(file));
}

// The event file stops growing at its documented size: the full file is kept once as
// analytics.jsonl.1 and a fresh one begun, every line whole, the newest events always kept.
TEST_F(AnalyticsTest, TheEventFileIsRotatedAtItsSizeWithOneOldFileKept) {
    const auto file = dir.path() / LocalAnalyticsService::kFileName;
    const auto old = dir.path() / "analytics.jsonl.1";
    constexpr std::uintmax_t kLimit = 1024 * 1024;
    AnalyticsController* c = StartWith(file);
    ASSERT_TRUE(c->IsAnalyticsInitialized.load());
    // Makes each line a little over 4000 bytes. 1048576 / 4000 is 262, so the loop logs 3 * 262 +
    // 10 = 796 events, enough to fill the file more than once.
    const std::string padding(4000, 'x');
    int logged = 0;
    // Three file-fulls of events: the file rotates twice.
    while (logged < 3 * static_cast<int>(kLimit / padding.size()) + 10)
        c->LogAnalyticsEvent(AnalyticsController::kLevelComplete, "level", std::to_string(logged++) + padding);
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) names.insert(entry.path().filename());
    EXPECT_EQ(names, (std::set<std::string>{"analytics.jsonl", "analytics.jsonl.1"}));
    EXPECT_LE(std::filesystem::file_size(file), kLimit);
    ASSERT_TRUE(std::filesystem::exists(old));
    EXPECT_LE(std::filesystem::file_size(old), kLimit);
    // The file is put aside only when the next line would not fit, so the old one lacks less than
    // one event: the padding plus at most 200 bytes for the rest of the line.
    EXPECT_GT(std::filesystem::file_size(old), kLimit - padding.size() - 200);
    // The old file's events run straight into the current file's, ending with the last one.
    std::vector<nlohmann::json> lines = ReadLines(old);
    const std::vector<nlohmann::json> current = ReadLines(file);
    lines.insert(lines.end(), current.begin(), current.end());
    ASSERT_FALSE(lines.empty());
    // Each level value starts with the event's number, and std::stoi stops at the first x. The
    // number found here depends on how many events were dropped with earlier files, so it is read
    // and not assumed.
    const int first = std::stoi(lines.front()["parameters"]["level"].get<std::string>());
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(std::stoi(lines[i]["parameters"]["level"].get<std::string>()), first + static_cast<int>(i));
    // Together with the unbroken numbering this proves that no event was lost at a rotation or at
    // the end.
    EXPECT_EQ(first + static_cast<int>(lines.size()), logged);
}

TEST_F(AnalyticsTest, WithoutAServiceNothingIsLogged) {
    SetAnalyticsService(nullptr);
    auto* c = host::GameObject::Create("AnalyticsController")->AddComponent<AnalyticsController>();
    engine.Step();
    // The call has no service to write to and must simply return.
    c->LogAnalyticsEvent(AnalyticsController::kGameStart, "mode", "Time/Normal");
    EXPECT_FALSE(c->IsAnalyticsInitialized.load());
}

}  // namespace
