// The data-folder services of the program: the crash report that an earlier run's crash recorded is
// announced once, and the game's own events reach the analytics file.

#include "app/program/services.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>

#include "game/game_event_log.hpp"
#include "host/engine.hpp"
#include "host/memory_prefs_store.hpp"
#include "host/null_backend.hpp"
#include "host/prefs.hpp"
#include "monetisation/analytics/analytics_service.hpp"
#include "../../host/prefs_test_support.hpp"

namespace {

TEST(AppServices, AnEarlierCrashReportIsAnnouncedOnceAndTheGamesEventsAreLogged) {
    host::testing::TempDir dir;
    host::Prefs::SetStore(std::make_unique<host::MemoryPrefsStore>());
    // The crash of the last run wrote its report and named it in the record; a report-like file of
    // a later name that no crash wrote is not taken for one.
    std::ofstream(dir.path() / "crash-20261224T100000Z.txt") << "report";
    std::ofstream(dir.path() / "pending-crash-reports.txt") << "crash-20261224T100000Z.txt\n";
    std::ofstream(dir.path() / "crash-20991231T000000Z.txt") << "planted";

    std::ostringstream first;
    app_services::Start(dir.path(), first);
    EXPECT_EQ(first.str(), "twinlink: the game stopped unexpectedly last time; a crash report was saved to " +
                               (dir.path() / "crash-20261224T100000Z.txt").string() + "\n");
    {
        host::Engine engine{std::make_unique<host::NullBackend>()};
        app_services::BuildStartupObjects();
        engine.Step();
        AnalyticsService()->WaitForCheck();
        ASSERT_NE(IGameEventLog::instance(), nullptr);
        IGameEventLog::instance()->LevelCompleted(GameMode::Time, DifficultLevel::Hard, 3, 120);
    }
    app_services::Stop();
    EXPECT_EQ(IGameEventLog::instance(), nullptr);

    std::ostringstream second;
    app_services::Start(dir.path(), second);
    app_services::Stop();
    EXPECT_EQ(second.str(), "");

    std::ifstream in(dir.path() / LocalAnalyticsService::kFileName);
    std::string line;
    ASSERT_TRUE(std::getline(in, line));
    EXPECT_NE(line.find(R"("name":"level_complete","parameters":{"level":"3"})"), std::string::npos) << line;
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "notifications.json"));
}

}  // namespace
