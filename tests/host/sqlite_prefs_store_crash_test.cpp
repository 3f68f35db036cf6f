// A process killed at any moment of a burst of saves leaves a store that passes SQLite's integrity check
// and still holds the last save it completed.
#include "host/sqlite_prefs_store.hpp"

#include "host/prefs_test_support.hpp"

#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <thread>

namespace host {
namespace {

constexpr int kKeys = 20;

std::string Key(int i) { return "counter." + std::to_string(i); }

// Runs in the child: saves kKeys keys set to an ever larger counter, and after each completed save
// writes the counter to `fd`. Never returns; the parent kills it.
[[noreturn]] void SaveForever(const std::filesystem::path& dir, int fd) {
    auto store = SqlitePrefsStore::Open(dir);
    if (!store) {
        _exit(3);
    }
    std::int32_t counter = store->GetInt(Key(0), 0);
    const std::int32_t stop = counter + 1'000'000;
    while (++counter < stop) {
        for (int i = 0; i < kKeys; ++i) {
            store->SetInt(Key(i), counter);
        }
        if (!store->Save()) {
            _exit(4);
        }
        if (write(fd, &counter, sizeof counter) != sizeof counter) {
            _exit(5);
        }
    }
    _exit(6);  // the parent should have killed us long before
}

// Reads what the pipe holds now (waiting up to `timeoutMs` for the first bytes); returns the last counter
// received, or `last` when none came.
std::int32_t Drain(int fd, std::int32_t last, int timeoutMs) {
    std::string pending;
    pollfd p{fd, POLLIN, 0};
    while (poll(&p, 1, timeoutMs) > 0) {
        char buf[4096];
        const ssize_t n = read(fd, buf, sizeof buf);
        if (n <= 0) {
            break;
        }
        pending.append(buf, static_cast<std::size_t>(n));
        timeoutMs = 0;
    }
    // Writes of 4 bytes to a pipe are atomic, so the data is whole counters.
    const std::size_t whole = pending.size() / sizeof(std::int32_t);
    if (whole > 0) {
        std::memcpy(&last, pending.data() + (whole - 1) * sizeof(std::int32_t), sizeof last);
    }
    return last;
}

TEST(SqlitePrefsStoreCrashTest, KillDuringSavesNeverLosesTheLastCompletedSave) {
    testing::TempDir dir;
    testing::PrefsMessages messages;
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);

    std::int32_t completed = 0;  // the last save any child reported as done
    int roundsWithSaves = 0;
    for (int round = 0; round < 10; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const std::int32_t before = completed;
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            SaveForever(dir.path(), fds[1]);
        }
        close(fds[1]);

        // Odd rounds kill at a random moment right after the start (while the store opens and recovers);
        // even rounds wait for a first completed save and then kill at a random moment of the burst.
        if (round % 2 == 0) {
            completed = Drain(fds[0], completed, 20'000);
            std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution(0, 30'000)(rng)));
        } else {
            std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution(0, 8'000)(rng)));
        }
        ASSERT_EQ(kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the child stopped by itself with status " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1);
        completed = Drain(fds[0], completed, 0);
        close(fds[0]);
        roundsWithSaves += completed > before;

        {
            testing::RawSqlite raw(dir.path() / "prefs.sqlite3");
            ASSERT_EQ(raw.Single("PRAGMA integrity_check"), "ok");
        }
        auto store = SqlitePrefsStore::Open(dir.path());
        ASSERT_NE(store, nullptr);
        const std::int32_t value = store->GetInt(Key(0), 0);
        for (int i = 1; i < kKeys; ++i) {
            ASSERT_EQ(store->GetInt(Key(i), -1), value) << "keys of one save disagree";
        }
        // The child may have committed one more save than it could report before it died.
        EXPECT_GE(value, completed);
        EXPECT_LE(value, completed + 1);
        completed = value;
    }
    EXPECT_GE(roundsWithSaves, 5) << "too few rounds were killed in the middle of saving";
    EXPECT_TRUE(messages.entries.empty()) << messages.entries.front().text;
}

}  // namespace
}  // namespace host
