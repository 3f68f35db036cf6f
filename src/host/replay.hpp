#pragma once
// Replays: a run of the engine recorded frame by frame, and played back to the same state.
//
// A run is deterministic from what it starts with (the seed, the store's contents, the screen
// size, the wall clock, the network switch, the ad settings) and what reaches it frame by frame
// (the input events each frame took, the frame's time, the app's pause switch, a moved wall
// clock or network switch). The recorder writes exactly that as JSON lines; the player feeds it
// back in place of the backend's input and clock. Format (version kFormatVersion), one JSON
// object a line:
//
//   line 1, the header: {"format": "twinlink-replay", "version": 1, "program": "twinlink X.Y.Z",
//     "seed": N, "screen": [w, h], "fixedStep": s, "realTime": unix seconds at the start,
//     "clockOffsetHours": h, "offline": b, "ads": "off", "adConfig": text or null, "developer": b,
//     "store": {KEY: {"int": i} | {"float": f} | {"text": t}, ...}}
//   frame lines: {"f": N, "dt": s, "in": [EVENT, ...], "pause": b, "clockOffsetHours": h,
//     "offline": b}, each key but "f" only when it applies to frame N: "dt" when the frame time
//     differs from the previous frame's (the first frame compares with "fixedStep"); "in" the
//     events the frame took, in order: ["down", x, y], ["up", x, y], ["move", x, y] (window
//     pixels of the recorded screen), ["keydown", KEY], ["keyup", KEY]; "pause" when the app's
//     pause switch changed. A line with "f" alone marks progress (one a second of frames).
//   note lines: {"f": N, "note": {...}}: what the game said happened (a game started or ended),
//     for readers; playback does not need them.
//   the last line of a finished run: {"f": N, "end": true}, N the run's last frame.
//
// Frame numbers count from 1 (the engine's frameCount). Lines are written with one write(2)
// each as the run goes, so a killed run leaves every frame up to its last line.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/input.hpp"
#include "host/result.hpp"

namespace host {
class Engine;
}

namespace host::replay {

inline constexpr const char* kFormatName = "twinlink-replay";
inline constexpr int kFormatVersion = 1;
// A replay file is read whole; longer ones are refused (about 40 hours of busy play).
inline constexpr std::size_t kMaxReplayBytes = 256u * 1024u * 1024u;

struct Frame {
    int frame = 0;
    std::optional<double> dt;
    std::vector<InputEvent> events;
    std::optional<bool> pause;
    std::optional<double> clockOffsetHours;
    std::optional<bool> offline;
};

struct Replay {
    nlohmann::json header;              // the header line as read
    std::vector<Frame> frames;          // frame lines with something to apply, in frame order
    std::vector<nlohmann::json> notes;  // the note objects, in order
    int lastFrame = 0;                  // the highest frame number of any line
    bool finished = false;              // the run's end line is there
};

// Reads a replay's text. `program` is the program line this build writes ("twinlink X.Y.Z"): a
// replay of another format version or program version is refused, as is a damaged line (not
// JSON, a key of the wrong kind, frames out of order); the message names the line.
Result<Replay> Parse(std::string_view text, std::string_view program);

// Key names as the format writes them ("Back", "Up", ...).
const char* KeyName(Key key);
std::optional<Key> KeyFromName(std::string_view name);

// The store's contents as the header's "store" object, and back into the current store.
nlohmann::json CaptureStore();
void RestoreStore(const nlohmann::json& store);

// The recording of the current run. One at a time, process-wide.
class Recorder {
public:
    // Opens `path` for writing (replacing it; never through a symbolic link) and writes the
    // header, or says why the file cannot be written.
    static Status Start(const std::filesystem::path& path, nlohmann::json header);
    static bool Active();
    static const std::filesystem::path& Path();
    // Called by the engine once a frame's input is taken.
    static void RecordFrame(Engine& engine);
    // A note line at the current frame (the game's own events). During a playback the note is
    // kept by the player instead (Player::PlayedNotes).
    static void Note(const nlohmann::json& note);
    // Writes the end line and closes the file.
    static void Finish(int lastFrame);
    // Closes the file without the end line.
    static void Stop();
    // Makes what was written durable (fsync), as the store's saves do.
    static void Sync();
    // Copies the replay written so far to `target` (never through a symbolic link), closed with an
    // end line at the frame under way. False when it could not be written.
    static bool CopyTo(const std::filesystem::path& target);

    // For the crash handler (host/crash_report.hpp), which may call nothing that allocates or
    // locks: both are async-signal-safe. Whether a replay is being recorded, and its copy into
    // `fd`: the file up to its last whole line (a line cut short by the crash is left out), then
    // a line for the frame under way, so that the copy plays as far as the run went. The copy has
    // no end line: it plays back as a run cut short. False when the file could not be read or
    // `fd` written.
    static bool CanCopyForCrash();
    static bool CopyForCrash(int fd);
};

// The playback of a replay in place of the backend's input and clock.
class Player {
public:
    static void Start(Replay replay);
    static void Stop();
    static bool Active();
    // The frame time of `frame`, recorded or the fixed step the header names.
    static double FrameSeconds(int frame);
    // Called by the engine after the backend's input was polled: replaces the frame's events by
    // the recorded ones (scaled to this screen) and applies a recorded pause, clock or network
    // change.
    static void ApplyFrame(Engine& engine);
    static const Replay& Current();
    // What the game reported as the replay played (Recorder::Note during the playback), in order:
    // a faithful playback reports what the recorded run did (Current().notes).
    static const std::vector<nlohmann::json>& PlayedNotes();
};

}  // namespace host::replay
