/*
 * Checks the schedule file left behind when a NotificationHandler starts with a list of texts. The
 * fixture installs a service that writes to a temporary directory, StartWith plays one start of
 * the app and parses the resulting JSON, and the tests compare its entries. The service has to be
 * in place before a handler is created. Both it and the clock offset are global state, so TearDown
 * resets them for the next test.
 */
#include "monetisation/retention/notification_handler.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <memory>

#include "host/engine.hpp"
#include "host/game_object.hpp"
#include "host/null_backend.hpp"
#include "host/wall_clock.hpp"
#include "monetisation/retention/notification_service.hpp"
#include "../../host/prefs_test_support.hpp"

namespace {

using namespace std::chrono;

class NotificationTest : public ::testing::Test {
protected:
    void SetUp() override {
        file = dir.path() / ScheduleFileNotificationService::kFileName;
        SetNotificationService(std::make_unique<ScheduleFileNotificationService>(file));
    }
    void TearDown() override {
        SetNotificationService(nullptr);
        host::WallClock::SetOffsetHours(0);
    }
    // One start of the app: the handler is created by the scene with its designer texts.
    nlohmann::json StartWith(std::vector<std::string> texts) {
        host::GameObject* go = nullptr;
        {
            host::BuildScope build;  // as in a scene builder: Awake runs once the fields are set
            go = host::GameObject::Create("NotificationHandler");
            go->AddComponent<NotificationHandler>()->Allnotificaiontexts = std::move(texts);
        }
        host::Destroy(go);
        engine.Step();
        // The file is read after the engine has stepped, so it shows what this start left behind.
        // If the file is missing or is not JSON, parse throws and the test fails.
        std::ifstream in(file);
        return nlohmann::json::parse(in);
    }
    host::testing::TempDir dir;
    std::filesystem::path file;
    host::Engine engine{std::make_unique<host::NullBackend>()};
};

TEST_F(NotificationTest, ThreeTextsAreScheduledAtTheDefaultDelaysAndARestartReplacesThem) {
    // The handler reads the clock somewhere between these two readings. The second may tick over
    // meanwhile, so a due stamp may match either bound.
    const auto before = host::WallClock::Now();
    nlohmann::json first = StartWith({"Come back", "Your board waits", "New levels"});
    const auto after = host::WallClock::Now();
    const auto& list = first["notifications"];
    ASSERT_EQ(list.size(), 3u);
    const int hours[] = {72, 144, 216};
    // The expected messages carry a leading space that the texts handed in do not have.
    const char* texts[] = {" Come back", " Your board waits", " New levels"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(list[i]["delayHours"], hours[i]);
        EXPECT_EQ(list[i]["message"], texts[i]);
        const std::string due = list[i]["due"];
        EXPECT_TRUE(due == UtcStamp(before + std::chrono::hours(hours[i])) ||
                    due == UtcStamp(after + std::chrono::hours(hours[i])))
            << due;
        EXPECT_EQ(list[i]["title"], "Twinlink");
        EXPECT_EQ(list[i]["smallIcon"], "bell");
        EXPECT_EQ(list[i]["largeIcon"], "app_icon");
        EXPECT_EQ(list[i]["smallIconColor"], (nlohmann::json{0.0, 0.5, 0.0, 1.0}));
        EXPECT_GE(list[i]["id"].get<long long>(), 0);
    }
    host::WallClock::SetOffsetHours(1);
    nlohmann::json second = StartWith({"Come back", "Your board waits", "New levels"});
    // Three entries rather than six show that the second start replaced the first. The one-hour
    // shift makes the due stamps differ, so a stale file would be noticed.
    ASSERT_EQ(second["notifications"].size(), 3u);
    EXPECT_NE(second["notifications"][0]["due"], first["notifications"][0]["due"]);
}

TEST_F(NotificationTest, AnEmptyListCancelsEverythingAndExtraTextsAreSkipped) {
    StartWith({"a", "b"});
    EXPECT_TRUE(StartWith({})["notifications"].empty());
    std::vector<std::string> many(20, "again");
    // Of the 20 texts, 14 are scheduled and the remaining six are dropped without an error.
    EXPECT_EQ(StartWith(many)["notifications"].size(), 14u);
}

}  // namespace
