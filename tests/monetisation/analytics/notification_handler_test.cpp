#include "monetisation/analytics/notification_handler.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <memory>
#include <set>

#include "host/engine.hpp"
#include "host/log.hpp"
#include "host/game_object.hpp"
#include "host/null_backend.hpp"
#include "host/wall_clock.hpp"
#include "monetisation/analytics/notification_service.hpp"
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
        std::ifstream in(file);
        return nlohmann::json::parse(in);
    }
    host::testing::TempDir dir;
    std::filesystem::path file;
    host::Engine engine{std::make_unique<host::NullBackend>()};
};

TEST_F(NotificationTest, ThreeTextsAreScheduledAtTheDefaultDelaysAndARestartReplacesThem) {
    const auto before = host::WallClock::Now();
    nlohmann::json first = StartWith({"Come back", "Your board waits", "New levels"});
    const auto after = host::WallClock::Now();
    const auto& list = first["notifications"];
    ASSERT_EQ(list.size(), 3u);
    const int hours[] = {72, 144, 216};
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
    ASSERT_EQ(second["notifications"].size(), 3u);
    EXPECT_NE(second["notifications"][0]["due"], first["notifications"][0]["due"]);
}

TEST_F(NotificationTest, AnEmptyListCancelsEverythingAndExtraTextsAreSkipped) {
    StartWith({"a", "b"});
    EXPECT_TRUE(StartWith({})["notifications"].empty());
    std::vector<std::string> many(20, "again");
    EXPECT_EQ(StartWith(many)["notifications"].size(), 14u);
}

// Every schedule file that was put in place in `dir` since `watch` began (moved or written there).
std::vector<std::string> Replacements(int watch) {
    std::vector<std::string> names;
    alignas(inotify_event) char buffer[8192];
    for (ssize_t n; (n = read(watch, buffer, sizeof buffer)) > 0;) {
        for (char* p = buffer; p < buffer + n;) {
            const auto* event = reinterpret_cast<const inotify_event*>(p);
            if (event->len > 0) names.emplace_back(event->name);
            p += sizeof(inotify_event) + event->len;
        }
    }
    return names;
}

// A start replaces the schedule once, with the whole new schedule: never an empty list first, nor
// once per reminder.
TEST_F(NotificationTest, AStartReplacesTheScheduleOnceWhole) {
    StartWith({"a", "b"});
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(inotify_add_watch(watch, dir.path().c_str(), IN_MOVED_TO | IN_CLOSE_WRITE), 0);
    EXPECT_EQ(StartWith({"one", "two", "three", "four"})["notifications"].size(), 4u);
    std::vector<std::string> placed;
    for (const std::string& name : Replacements(watch))
        if (name == ScheduleFileNotificationService::kFileName) placed.push_back(name);
    close(watch);
    EXPECT_EQ(placed.size(), 1u);
}

// A schedule that cannot be written (the disk full) leaves the last one as it was and no temporary
// file behind, and says so once.
TEST_F(NotificationTest, AFullDiskKeepsTheLastScheduleLeavesNoTemporaryAndSaysSoOnce) {
    StartWith({"a"});
    std::ifstream in(file);
    const std::string before((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(before.empty());
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Files of this process may not grow past 100 bytes: each write beyond fails as on a full disk.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit small{100, 100};
        setrlimit(RLIMIT_FSIZE, &small);
        host::LogCapture log;
        StartWith({"one", "two", "three", "four"});
        int errors = 0;
        for (const auto& line : log.lines()) errors += line.level >= host::LogLevel::Error;
        _exit(errors == 1 ? 0 : 10 + errors);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "error lines: " << WEXITSTATUS(status) - 10;
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) names.insert(entry.path().filename());
    EXPECT_EQ(names, std::set<std::string>{ScheduleFileNotificationService::kFileName});
    std::ifstream after(file);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(after)), std::istreambuf_iterator<char>()), before);
}

}  // namespace
