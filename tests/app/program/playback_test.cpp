/*
 * Feeds hand-built game reports and a final screen state into an app_playback::End, then checks
 * what is derived from it. The small builders at the top produce the JSON notes that a game emits
 * when it starts, clears a level or is lost, and both tests run tables of such note lists. The
 * first test gives the same list as played and as recorded, so it looks only at how a summary is
 * read out of the notes and the screen. The second holds the recording fixed and varies the played
 * list and the finished flag to pin down when the two count as matching.
 */
#include "app/program/playback.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using nlohmann::json;

namespace {

json Start(const char* mode, const char* board, bool resumed = false) {
    return {{"game", "start"}, {"mode", mode}, {"board", board}, {"resumed", resumed}};
}
// A daily attempt differs from an ordinary Challenge start only by the extra "daily" key, so the
// tests also cover starts where that key is absent and has to read as false.
json DailyStart() {
    json note = Start("Challenge", "Normal");
    note["daily"] = true;
    return note;
}
// A "level" note stands for a cleared level, while the "end" note built below stands for a loss
// and adds nothing to the cleared count: Level(1, 40) then Lost(2, 46) gives levelsCleared 1 but
// level 2.
json Level(int level, int score) { return {{"game", "level"}, {"level", level}, {"score", score}}; }
json Lost(int level, int score) { return {{"game", "end"}, {"level", level}, {"score", score}}; }

// The state dump off the play screen, and on it with a game at `level` and `score`.
const json kHome = {{"state", nullptr}, {"level", nullptr}, {"score", nullptr}};
json OnScreen(int level, int score) { return {{"state", "EnterLevel"}, {"level", level}, {"score", score}}; }

TEST(Playback, TheSummaryTellsOfTheReplaysLastGame) {
    struct Case {
        const char* name;
        std::vector<json> notes;
        json state;
        json expected;  // the summary's keys that matter here
    };
    // The rows fix the precedence between sources. A score on the screen beats the last report (58
    // over 50, 44 over 40), and off the play screen the last report is used. Reports of levels 3,
    // 4, 5 and 1 give "won" with only four levels cleared, so a cleared level 5 decides it and not
    // a count of five. A later loss overrides that win, and a daily attempt is won by its single
    // level. Each start note begins the tally afresh, except for "games".
    const Case cases[] = {
        {"no game",
         {},
         kHome,
         {{"mode", nullptr}, {"daily", false}, {"score", nullptr}, {"outcome", "none"}, {"games", 0}}},
        {"a game under way, read from the screen",
         {Start("Time", "Normal"), Level(1, 50)},
         OnScreen(2, 58),
         {{"mode", "Time"},
          {"board", "Normal"},
          {"score", 58},
          {"level", 2},
          {"levelsCleared", 1},
          {"outcome", "unfinished"}}},
        {"a game left before it reported anything",
         {Start("Leisure", "Hard", true)},
         kHome,
         {{"resumed", true}, {"score", nullptr}, {"level", nullptr}, {"outcome", "unfinished"}}},
        {"a game left after a level: its last report",
         {Start("Time", "Normal"), Level(1, 50)},
         kHome,
         {{"score", 50}, {"level", 1}, {"outcome", "unfinished"}}},
        {"lost",
         {Start("Challenge", "Normal"), Level(1, 40), Lost(2, 46)},
         kHome,
         {{"score", 46}, {"level", 2}, {"levelsCleared", 1}, {"outcome", "lost"}}},
        {"a round of five levels cleared",
         {Start("Survival", "Hard"), Level(1, 10), Level(2, 20), Level(3, 30), Level(4, 40), Level(5, 50)},
         OnScreen(5, 50),
         {{"levelsCleared", 5}, {"outcome", "won"}}},
        {"won, going on into the next round",
         {Start("Time", "Normal"), Level(3, 10), Level(4, 20), Level(5, 30), Level(1, 40)},
         OnScreen(2, 44),
         {{"levelsCleared", 4}, {"outcome", "won"}, {"score", 44}}},
        {"lost after a round", {Start("Time", "Normal"), Level(5, 30), Lost(1, 31)}, kHome, {{"outcome", "lost"}}},
        {"a daily attempt's board cleared",
         {DailyStart(), Level(1, 98)},
         OnScreen(1, 98),
         {{"mode", "Challenge"}, {"daily", true}, {"score", 98}, {"levelsCleared", 1}, {"outcome", "won"}}},
        {"a daily attempt lost", {DailyStart(), Lost(1, 12)}, kHome, {{"daily", true}, {"outcome", "lost"}}},
        {"a game after a daily attempt",
         {DailyStart(), Level(1, 98), Start("Time", "Normal"), Level(1, 50)},
         kHome,
         {{"daily", false}, {"outcome", "unfinished"}, {"games", 2}}},
        {"the last of two games: the first one's levels do not count",
         {Start("Time", "Normal"), Level(1, 50), Level(2, 100), Lost(3, 104), Start("Challenge", "Hard")},
         OnScreen(1, 0),
         {{"mode", "Challenge"}, {"board", "Hard"}, {"levelsCleared", 0}, {"outcome", "unfinished"}, {"games", 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        app_playback::End end;
        // With identical lists on both sides and finished set, every row must also come out as
        // complete and matching, which the fixed expectations after the key loop rely on.
        end.played = c.notes;
        end.recorded = c.notes;
        end.state = c.state;
        end.frames = 300;
        end.finished = true;
        const nlohmann::ordered_json summary = app_playback::Summary(end);
        // Only the keys a row lists are compared. The summary is const, and nlohmann's const
        // operator[] does not insert a missing key, so a row may only name keys that the summary
        // really holds. The json(...) conversion brings the ordered value to the same type as the
        // expected one.
        for (const auto& [key, value] : c.expected.items()) EXPECT_EQ(json(summary[key]), value) << key;
        EXPECT_EQ(summary["frames"], 300);
        EXPECT_EQ(summary["complete"], true);
        EXPECT_EQ(summary["matchesRecording"], true);
    }
}

TEST(Playback, APlaybackMatchesItsRecordingWhenTheGameReportedTheSame) {
    const std::vector<json> recorded = {Start("Time", "Normal"), Level(1, 50)};
    struct Case {
        const char* name;
        std::vector<json> played;
        bool finished;
        bool matches;
        const char* difference;  // a part of FirstDifference
    };
    // Reports are numbered from 1 in the difference text, so a changed second note reads "report 2
    // is". Extra played notes are accepted only when finished is false; a differing note within
    // the recorded part fails either way.
    const Case cases[] = {
        {"the same", recorded, true, true, ""},
        {"another score", {Start("Time", "Normal"), Level(1, 52)}, true, false, "report 2 is"},
        {"less", {Start("Time", "Normal")}, true, false, "the playback's nothing more"},
        {"more, finished", {Start("Time", "Normal"), Level(1, 50), Lost(2, 51)}, true, false, "report 3 is nothing"},
        // A run cut short may have died before it wrote its last reports.
        {"more, cut short", {Start("Time", "Normal"), Level(1, 50), Lost(2, 51)}, false, true, ""},
        {"another one, cut short", {Start("Time", "Hard"), Level(1, 50)}, false, false, "report 1 is"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        app_playback::End end;
        end.recorded = recorded;
        end.played = c.played;
        end.finished = c.finished;
        EXPECT_EQ(app_playback::MatchesRecording(end), c.matches);
        EXPECT_EQ(app_playback::Summary(end)["matchesRecording"], c.matches);
        const std::string difference = app_playback::FirstDifference(end);
        EXPECT_EQ(difference.empty(), c.matches) << difference;
        // For matching rows the expected part is "", which find locates in any string, so there
        // the emptiness check above carries the test.
        EXPECT_NE(difference.find(c.difference), std::string::npos) << difference;
    }
}

}  // namespace
