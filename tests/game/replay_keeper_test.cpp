// Which kept replays stay when the folder is pruned.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "game/replay_keeper.hpp"

namespace fs = std::filesystem;

namespace {

// The 50 newest of the 60 stamped files are numbers 10 to 59. The bests 0 and 3 are older and stay
// on top of that limit, so 52 remain.
TEST(ReplayKeeperTest, PruningKeepsTheNewestAndEveryBestAndTouchesNothingElse) {
    // The process id keeps test processes running at the same time out of each other's folder.
    const fs::path dir = fs::path(::testing::TempDir()) / ("twinlink_keeper_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const auto name = [](int i) {
        char stamp[32];
        // Each number becomes one hour, so the names sort in number order: 30 gives day 02, hour
        // 06, or 20270102T060000Z.
        std::snprintf(stamp, sizeof stamp, "202701%02dT%02d0000Z", 1 + i / 24, i % 24);
        return std::string(stamp) + "-Time-Normal.tlr";
    };
    for (int i = 0; i < 60; ++i) std::ofstream(dir / name(i)) << i;
    for (const char* other : {"current.tlr", "previous.tlr", "notes.txt", "20270101T000000Z-Time-Normal.txt"})
        std::ofstream(dir / other) << "x";
    const std::set<std::string> bests = {name(0), name(3)};

    replay_keeper::Prune(dir, 50, bests);

    for (int i = 0; i < 60; ++i) {
        const bool kept = i >= 10 || i == 0 || i == 3;
        EXPECT_EQ(fs::exists(dir / name(i)), kept) << name(i);
    }
    for (const char* other : {"current.tlr", "previous.tlr", "notes.txt", "20270101T000000Z-Time-Normal.txt"})
        EXPECT_TRUE(fs::exists(dir / other)) << other;
    fs::remove_all(dir);
}

// A suffix such as _2 after the stamp is allowed. The refused names each break one part of the
// form: no stamp, another extension, a letter among the digits, or a path in front.
TEST(ReplayKeeperTest, OnlyStampedReplayNamesCountAsKept) {
    EXPECT_TRUE(replay_keeper::IsKeptReplayName("20270102T173012Z-Challenge-Hard.tlr"));
    EXPECT_TRUE(replay_keeper::IsKeptReplayName("20270102T173012Z_2-Time-Normal.tlr"));
    for (const char* name : {"current.tlr", "previous.tlr", "20270102T173012Z-Time-Normal.txt", "x20270102T17301Z.tlr",
                             "2027010xT173012Z-Time-Normal.tlr", "../20270102T173012Z-a.tlr"})
        EXPECT_FALSE(replay_keeper::IsKeptReplayName(name)) << name;
}

}  // namespace
