/*
 * Reads a recorded run, captures how its playback ended and judges the two against each other.
 * Capture copies the notes, frame count and final state out of the player into an End, and the
 * functions after it work from that value alone. MatchesRecording decides whether the runs agree,
 * FirstDifference explains where they part, and Summary reports the last game played along with
 * totals for the run.
 */
#include "app/program/playback.hpp"

#include <algorithm>
#include <variant>

#include "app/headless/state_dump.hpp"
#include "game/game_manager.hpp"
#include "host/regular_file.hpp"

namespace app_playback {
namespace {

// The key is checked before it is read, because indexing a constant JSON object with a missing key
// is undefined.
bool IsGameNote(const nlohmann::json& note, const char* what) {
    return note.is_object() && note.contains("game") && note["game"] == what;
}

// The note's value of `key` when it is a whole number, else null.
nlohmann::ordered_json Whole(const nlohmann::json& note, const char* key) {
    // A number stored as floating point, such as 3.0, does not count as whole and gives null.
    if (note.contains(key) && note[key].is_number_integer()) return note[key].get<std::int64_t>();
    return nullptr;
}

}  // namespace

host::Result<host::replay::Replay> Read(const std::string& file, std::string_view program) {
    const host::Result<std::string> text = host::ReadRegularFile(file, host::replay::kMaxReplayBytes);
    if (!text) return host::Fail(text.error());
    return host::replay::Parse(*text, program);
}

// Must run while the player still holds the replay; the notes are copied, so the End outlives it.
End Capture() {
    End end;
    end.state = state_dump::Capture();
    end.played = host::replay::Player::PlayedNotes();
    const host::replay::Replay& replay = host::replay::Player::Current();
    end.recorded = replay.notes;
    end.frames = replay.lastFrame;
    end.finished = replay.finished;
    return end;
}

// A finished recording must match exactly. An unfinished one need only be the beginning of the
// playback: recorded a, b matches played a, b, c, but recorded a, b, c does not match played a, b.
// The size test comes first, so the comparison cannot run past the played notes.
bool MatchesRecording(const End& end) {
    if (end.finished) return end.played == end.recorded;
    return end.recorded.size() <= end.played.size() &&
           std::equal(end.recorded.begin(), end.recorded.end(), end.played.begin());
}

std::string FirstDifference(const End& end) {
    if (MatchesRecording(end)) return {};
    // Ends at the first unequal pair or at the end of the shorter list. For recorded a, b and
    // played a, c it stops at 1, which the message calls report 2.
    std::size_t i = 0;
    while (i < end.recorded.size() && i < end.played.size() && end.recorded[i] == end.played[i]) ++i;
    // A list that has run out has no note at this position, so the message says so instead of
    // indexing past its end.
    const auto said = [](const std::vector<nlohmann::json>& notes, std::size_t at) {
        return at < notes.size() ? notes[at].dump() : std::string("nothing more");
    };
    return "the recorded run's report " + std::to_string(i + 1) + " is " + said(end.recorded, i) + ", the playback's " +
           said(end.played, i);
}

nlohmann::ordered_json Summary(const End& end) {
    // The last game's notes: its start and what came after it.
    const auto start = std::find_if(end.played.rbegin(), end.played.rend(),
                                    [](const nlohmann::json& note) { return IsGameNote(note, "start"); });
    // These values stand when no game was started, so the summary has the same keys in either
    // case.
    nlohmann::ordered_json out;
    out["mode"] = nullptr;
    out["board"] = nullptr;
    out["resumed"] = false;
    out["daily"] = false;
    out["score"] = nullptr;
    out["level"] = nullptr;
    out["levelsCleared"] = 0;
    out["outcome"] = "none";
    if (start != end.played.rend()) {
        const nlohmann::json& note = *start;
        if (note.contains("mode") && note["mode"].is_string()) out["mode"] = note["mode"].get<std::string>();
        if (note.contains("board") && note["board"].is_string()) out["board"] = note["board"].get<std::string>();
        out["resumed"] = note.value("resumed", false);
        const bool daily = note.value("daily", false);
        out["daily"] = daily;
        int cleared = 0;
        bool roundCleared = false, lost = false;
        // The base of the reverse iterator is the forward position just after the start note, so
        // the loop sees only what followed it.
        for (auto it = start.base(); it != end.played.end(); ++it) {
            if (IsGameNote(*it, "level")) {
                ++cleared;
                // A daily attempt is one level: its board cleared is the attempt won.
                if (daily || Whole(*it, "level") == nlohmann::ordered_json(GameManager::kLevelCount))
                    roundCleared = true;
            } else if (IsGameNote(*it, "end")) {
                lost = true;
            } else {
                continue;
            }
            // Reached by level and end notes only, so the last of these decides; a missing number
            // becomes null.
            out["score"] = Whole(*it, "score");
            out["level"] = Whole(*it, "level");
        }
        // The game still on the play screen says where it stands now.
        const nlohmann::json& state = end.state;
        // A state name in the final dump overrides the score and level taken from the notes.
        if (state.contains("state") && state["state"].is_string()) {
            out["score"] = Whole(state, "score");
            out["level"] = Whole(state, "level");
        }
        out["levelsCleared"] = cleared;
        // A loss outranks a cleared round, and without either the game counts as unfinished: two
        // level notes and then an end note give levelsCleared 2 and the outcome lost.
        out["outcome"] = lost ? "lost" : roundCleared ? "won" : "unfinished";
    }
    // Counts the starts in the whole playback, whereas the fields above describe only the last
    // game.
    out["games"] = std::count_if(end.played.begin(), end.played.end(),
                                 [](const nlohmann::json& note) { return IsGameNote(note, "start"); });
    out["frames"] = end.frames;
    out["complete"] = end.finished;
    out["matchesRecording"] = MatchesRecording(end);
    return out;
}

}  // namespace app_playback
