/*
 * Exercises choosing, creating and locking the game's data folder. The choice is checked as a
 * mapping from the given path, the environment values and the platform folder to one path, which
 * is empty when nothing usable is found. The lock tests take a temporary folder, try to take it
 * again while it is held, let it go and take it once more; one of them has a forked child as the
 * holder.
 */
#include "host/data_dir.hpp"

#include "host/prefs_test_support.hpp"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

namespace host {
namespace {

namespace fs = std::filesystem;

// The message of a failed step, for a failing expectation's output ("" on success).
template <class T>
std::string Why(const Result<T>& result) {
    return result ? std::string() : result.error();
}

TEST(DataDirTest, ResolvesGivenThenXdgThenHome) {
    struct Case {
        std::optional<fs::path> given;
        const char* xdg;
        const char* home;
        fs::path expected;
    };
    // A relative $XDG_DATA_HOME counts as unset, as does an empty one, so relative/xdg with
    // /home/p falls to the home rule. A relative home yields an empty path.
    const Case cases[] = {
        {fs::path("/data/given"), "/xdg", "/home/p", "/data/given"},
        {std::nullopt, "/xdg", "/home/p", "/xdg/twinlink"},
        {std::nullopt, "", "/home/p", "/home/p/.local/share/twinlink"},
        {std::nullopt, nullptr, "/home/p", "/home/p/.local/share/twinlink"},
        {std::nullopt, "relative/xdg", "/home/p", "/home/p/.local/share/twinlink"},
        {std::nullopt, nullptr, nullptr, ""},
        {std::nullopt, "", "", ""},
        {std::nullopt, nullptr, "relative/home", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.string());
        EXPECT_EQ(ResolveDataDir(c.given, c.xdg, c.home), c.expected);
    }
    // The platform's folder comes after --data-dir and $XDG_DATA_HOME, before the home rule.
    const fs::path platform = "/platform/twinlink";
    EXPECT_EQ(ResolveDataDir(fs::path("/given"), "/xdg", "/home/p", platform), "/given");
    EXPECT_EQ(ResolveDataDir(std::nullopt, "/xdg", "/home/p", platform), "/xdg/twinlink");
    EXPECT_EQ(ResolveDataDir(std::nullopt, "relative", "/home/p", platform), platform);
    EXPECT_EQ(ResolveDataDir(std::nullopt, nullptr, nullptr, platform), platform);
    EXPECT_EQ(ResolveDataDir(std::nullopt, nullptr, "/home/p", fs::path()), "/home/p/.local/share/twinlink");
    EXPECT_EQ(ResolveDataDir(std::nullopt, nullptr, "/home/p", fs::path("relative/twinlink")),
              "/home/p/.local/share/twinlink");
}

TEST(DataDirTest, CreatesAMissingFolderAndRejectsAFile) {
    testing::TempDir tmp;
    const fs::path nested = tmp.path() / "a" / "b" / "twinlink";
    const Result<fs::path> made = EnsureDataDir(nested);
    ASSERT_TRUE(made) << made.error();
    EXPECT_EQ(*made, nested);
    EXPECT_TRUE(fs::is_directory(nested));
    EXPECT_TRUE(EnsureDataDir(nested).ok());  // already there

    const fs::path file = tmp.path() / "file";
    std::ofstream(file) << "x";
    const Result<fs::path> bad = EnsureDataDir(file);
    ASSERT_FALSE(bad);
    EXPECT_NE(bad.error().find(file.string()), std::string::npos) << bad.error();

    // ResolveDataDir answers with an empty path when it finds nothing usable, so preparing one
    // must fail.
    EXPECT_FALSE(PrepareDataDir(fs::path()).ok());
}

TEST(DataDirLockTest, OneHolderPerFolderUntilItLetsGo) {
    testing::TempDir a;
    testing::TempDir b;
    auto first = DataDirLock::Acquire(a.path());
    ASSERT_TRUE(first) << first.error();
    EXPECT_TRUE(DataDirLock::Acquire(b.path())) << "another folder is free";

    // The same process asks twice here, so the lock must conflict within one process too, and the
    // holder named in the error is this test's own pid.
    const auto second = DataDirLock::Acquire(a.path());
    ASSERT_FALSE(second);
    const std::string& error = second.error();
    EXPECT_NE(error.find("already running with the data folder " + a.path().string()), std::string::npos) << error;
    EXPECT_NE(error.find("(process " + std::to_string(getpid()) + ")"), std::string::npos) << error;
    EXPECT_NE(error.find("--data-dir"), std::string::npos) << error;

    // Clears the holder inside the Result, which must free the folder while first itself is still
    // in scope.
    first->reset();
    const auto again = DataDirLock::Acquire(a.path());
    EXPECT_TRUE(again) << Why(again);
}

// Deleting the lock file, or putting another in its place, while a game holds the folder does not
// let a second game in.
TEST(DataDirLockTest, DeletingOrReplacingTheLockFileDoesNotFreeTheFolder) {
    testing::TempDir dir;
    const fs::path file = dir.path() / DataDirLock::kFileName;
    auto first = DataDirLock::Acquire(dir.path());
    ASSERT_TRUE(first) << first.error();
    for (bool replace : {false, true}) {
        SCOPED_TRACE(replace ? "replaced" : "deleted");
        fs::remove(file);
        if (replace) std::ofstream(file) << "1\n";
        EXPECT_EQ(fs::exists(file), replace);
        const auto second = DataDirLock::Acquire(dir.path());
        ASSERT_FALSE(second);
        EXPECT_NE(second.error().find("already running with the data folder " + dir.path().string()), std::string::npos)
            << second.error();
    }
    first->reset();
    const auto again = DataDirLock::Acquire(dir.path());
    EXPECT_TRUE(again) << Why(again);
}

// The lock belongs to the process: killed with SIGKILL, which runs no code of its own, it lets go.
TEST(DataDirLockTest, AKilledHolderLetsGo) {
    testing::TempDir dir;
    // The child writes one byte after its attempt to lock and the parent blocks on it, so the
    // parent's own attempt cannot come too early.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto lock = DataDirLock::Acquire(dir.path());
        const char held = lock ? 'y' : 'n';
        // _exit ends the child without running the exit handlers it inherited from the test
        // process.
        if (write(ready[1], &held, 1) != 1) _exit(2);
        // pause returns after a handled signal, hence the loop: the child never leaves this scope,
        // so no destructor can release the lock before the kill.
        for (;;) pause();
    }
    // With the parent's copy of the write end closed, read returns 0 instead of blocking forever
    // if the child dies before writing.
    close(ready[1]);
    char held = 0;
    ASSERT_EQ(read(ready[0], &held, 1), 1);
    close(ready[0]);
    EXPECT_EQ(held, 'y');
    const auto taken = DataDirLock::Acquire(dir.path());
    ASSERT_FALSE(taken);
    EXPECT_NE(taken.error().find("(process " + std::to_string(child) + ")"), std::string::npos) << taken.error();

    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    // kill only sends the signal, so the child's end is awaited before the last attempt; the lock
    // could still be held otherwise.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status));
    const auto freed = DataDirLock::Acquire(dir.path());
    EXPECT_TRUE(freed) << Why(freed);
}

}  // namespace
}  // namespace host
