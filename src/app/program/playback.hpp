#pragma once
// Replays played back: reading a replay file for this program, what a playback ended in, and the
// result line of a checked replay. `twinlink --replay FILE` and `twinlink-cli replay FILE` both
// play a replay through program::Run (program.hpp) and share what is here.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/replay.hpp"

namespace app_playback {

// The replay in `file`, or why it cannot be played: a file that cannot be read (or a folder, or
// one over host::replay::kMaxReplayBytes), or one host::replay::Parse refuses for `program` (the
// version line of this program: another version, a damaged line).
host::Result<host::replay::Replay> Read(const std::string& file, std::string_view program);

// What a playback ended in at the replay's last frame.
struct End {
    nlohmann::json state;                  // the state there, as `dump` writes it
    std::vector<nlohmann::json> played;    // what the game reported as it played (note objects)
    std::vector<nlohmann::json> recorded;  // what the recorded run's game reported (the replay's notes)
    int frames = 0;                        // the replay's last frame, the last one played
    bool finished = false;                 // the replay has its end line (its run was not cut short)
};

// The end of the playback under way (host::replay::Player) at its last frame.
End Capture();

// Whether the game reported in the playback what it reported in the recorded run: the same notes
// in the same order. The recorded notes of a run cut short may lack the last ones the playback
// reports (the run died in the middle of a frame), so there they need only be the first ones.
bool MatchesRecording(const End& end);
// Where the playback first went otherwise, for a message ("the recorded run's note 3 ... the
// playback's ..."); empty when it matches.
std::string FirstDifference(const End& end);

// The result of a checked replay, of the last game it holds (a run may play several), as one
// JSON object, its keys in this order:
//   "mode", "board"   the game's mode and board ("Challenge", "Normal"), null without a game
//   "resumed"         whether the game went on from a saved one
//   "daily"           whether the game is a daily challenge's attempt (one level)
//   "score", "level"  where the game stands at the replay's end: read from the play screen while
//                     the game is on it, else from the game's last report (a level cleared, its
//                     end); null when neither says
//   "levelsCleared"   the levels the game cleared in the replay
//   "outcome"         "lost" (the game ended), "won" (it cleared a round of five levels, or a
//                     daily attempt its board, and did not end), "unfinished" (neither), "none"
//                     (the replay holds no game)
//   "games"           the games the replay started (resumed ones included)
//   "frames"          the frames played
//   "complete"        whether the replay has its end line (false: a run killed or crashed)
//   "matchesRecording"  MatchesRecording
nlohmann::ordered_json Summary(const End& end);

}  // namespace app_playback
