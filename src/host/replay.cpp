/*
 * Records a run as lines of JSON and feeds such a recording back into the engine. The first line
 * is a header with the starting conditions; later lines name a frame and hold what changed in it,
 * a note, or the end mark. Recorder keeps its state in g_rec and mirrors into g_crash what a crash
 * handler needs to copy the file. Parse checks a whole file before Player takes it, so Player
 * reads header fields without checking them again. During playback, FrameSeconds and ApplyFrame
 * move through the same frame entries with separate cursors, both forwards only.
 */
#include "host/replay.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstring>

#include "host/cached_prefs_store.hpp"
#include "host/engine.hpp"
#include "host/log.hpp"
#include "host/platform.hpp"
#include "host/prefs.hpp"
#include "host/wall_clock.hpp"

namespace host::replay {
namespace {

// Indexed by the numeric value of Key, so the order must follow that enum. The names are written
// into replay files: renaming one makes Parse refuse older recordings that use it.
constexpr std::array<const char*, kKeyCount> kKeyNames = {"Back",  "Up",  "Down", "Left", "Right", "Enter",
                                                          "Space", "Tab", "H",    "S",    "P"};
// A progress line every this many frames, so a killed run plays back close to where it died.
constexpr int kProgressFrames = 60;

// write may take only part of the text, so the loop drops what was taken and goes on with the
// rest; a call interrupted by a signal is repeated. On false, errno still holds the reason and
// part of the text may already be in the file.
bool WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Opens a data-folder file for writing from the start, never through a symbolic link.
// The descriptor of `path`, opened to be written from its start, or why it cannot be.
Result<int> OpenForWriting(const std::filesystem::path& path) {
    // An existing file is emptied. O_NOFOLLOW makes the open fail when the last part of the path
    // is a symbolic link, and O_CLOEXEC keeps the descriptor from programs started later.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) return Fail(path.string() + ": " + std::strerror(errno));
    return fd;
}

// The last... fields hold the values a player would have in force after the lines so far, so
// RecordFrame need write only differences. An fd of -1 means nothing is being recorded.
struct RecorderState {
    int fd = -1;
    std::filesystem::path path;
    double lastDt = 0.0;
    bool lastPause = false;
    double lastOffset = 0.0;
    bool lastOffline = false;
    int lastLineFrame = 0;
    // The frame last passed to RecordFrame. CopyTo ends its copy there, and Note uses it when
    // there is no engine.
    int frame = 0;
    // Set by the first failed write and cleared by the next Start; until then WriteLine drops
    // every line.
    bool failed = false;
};
RecorderState g_rec;

// What the crash handler reads of the recording (Recorder::CopyForCrash), kept up to date as the
// lines are written: plain values it reads without locks or allocation.
struct CrashView {
    char path[4096] = {};               // the replay's file; empty while nothing records
    std::atomic<long long> bytes{0};    // its length up to the end of its last whole line
    std::atomic<int> lastLineFrame{0};  // the highest frame number its lines name
    std::atomic<int> frame{0};          // the frame under way
};
CrashView g_crash;

// Writes the decimal digits of `n` (not negative) and returns the end of them.
char* FormatWhole(int n, char* out) {
    // Digits come out lowest first and are then copied in reverse: 305 is held as 5, 0, 3. The
    // largest int has 10 digits, so 12 bytes are enough.
    char digits[12];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + n % 10);
        n /= 10;
    } while (n > 0 && count < 11);
    while (count > 0) *out++ = digits[--count];
    return out;
}

// Writes one object as one line. After a failure nothing more is appended, so a partly written
// line can only be the last one, which Parse tolerates once it has a header.
void WriteLine(const nlohmann::json& line) {
    if (g_rec.fd < 0 || g_rec.failed) return;
    // An indent of -1 keeps the object on a single line, as Parse splits the file at newlines.
    // Invalid UTF-8 is replaced, where the default handler would throw.
    const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    if (!WriteAll(g_rec.fd, text)) {
        g_rec.failed = true;
        Log::Warning("the replay " + g_rec.path.string() + " could not be written: " + std::strerror(errno) +
                     "; this run's replay stops here");
        return;
    }
    // The header has no "f" and leaves the number alone. Taking the maximum keeps it from falling
    // if a line names an earlier frame.
    if (const auto f = line.find("f"); f != line.end() && f->is_number_integer())
        g_crash.lastLineFrame.store(std::max(g_crash.lastLineFrame.load(), f->get<int>()));
    // Counted only after the whole line is written, so CopyForCrash never copies a partial one.
    g_crash.bytes.fetch_add(static_cast<long long>(text.size()));
}

// Two cursors run over replay.frames: `next` for ApplyFrame and `dtNext` for FrameSeconds. They
// are separate so that looking up a frame's duration does not use up its input.
struct PlayerState {
    bool active = false;
    Replay replay;
    std::size_t next = 0;  // the next frame entry to apply
    double fixedStep = 1.0 / 60.0;
    double dt = 1.0 / 60.0;  // the frame time in force
    int dtFrame = 0;         // the frame `dt` was last looked up for
    std::size_t dtNext = 0;
    float scaleX = 1.0f, scaleY = 1.0f;
    double clockAdjustHours = 0.0;  // recorded real time minus this run's real time
    std::vector<nlohmann::json> playedNotes;
};
PlayerState g_play;

// Takes the game's own clock shift out again. With an offset of 2 hours, 7200 seconds are
// subtracted.
double RealUnixSeconds() {
    const double now = std::chrono::duration<double>(WallClock::Now().time_since_epoch()).count();
    return now - WallClock::OffsetHours() * 3600.0;
}

// The kind comes first, followed by a position or a key name, for example ["down", 120, 45] or
// ["keyup", "Space"]. EventFromJson reads the same shapes and must change together with this.
nlohmann::json EventJson(const InputEvent& e) {
    using T = InputEvent::Type;
    switch (e.type) {
        case T::PointerDown: return nlohmann::json::array({"down", e.position.x, e.position.y});
        case T::PointerUp: return nlohmann::json::array({"up", e.position.x, e.position.y});
        case T::PointerMove: return nlohmann::json::array({"move", e.position.x, e.position.y});
        case T::KeyDown: return nlohmann::json::array({"keydown", KeyName(e.key)});
        case T::KeyUp: return nlohmann::json::array({"keyup", KeyName(e.key)});
    }
    return nullptr;
}

// Each type and length is checked before the value is read, since get on a wrong type throws.
// Anything unexpected, an unknown key name included, gives nullopt, and Parse then refuses the
// file.
std::optional<InputEvent> EventFromJson(const nlohmann::json& j) {
    if (!j.is_array() || j.empty() || !j[0].is_string()) return std::nullopt;
    const std::string kind = j[0].get<std::string>();
    InputEvent e;
    if (kind == "down" || kind == "up" || kind == "move") {
        if (j.size() != 3 || !j[1].is_number() || !j[2].is_number()) return std::nullopt;
        const double x = j[1].get<double>(), y = j[2].get<double>();
        if (!std::isfinite(x) || !std::isfinite(y)) return std::nullopt;
        e.type = kind == "down" ? InputEvent::Type::PointerDown
                 : kind == "up" ? InputEvent::Type::PointerUp
                                : InputEvent::Type::PointerMove;
        e.position = {static_cast<float>(x), static_cast<float>(y)};
        return e;
    }
    if (kind == "keydown" || kind == "keyup") {
        if (j.size() != 2 || !j[1].is_string()) return std::nullopt;
        const auto key = KeyFromName(j[1].get<std::string>());
        if (!key) return std::nullopt;
        e.type = kind == "keydown" ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
        e.key = *key;
        return e;
    }
    return std::nullopt;
}

Failure LineError(std::size_t line, const std::string& what) {
    return Fail("line " + std::to_string(line) + ": " + what);
}

}  // namespace

// A value outside the table gives "Back", so the result is never null.
const char* KeyName(Key key) {
    const int i = static_cast<int>(key);
    return i >= 0 && i < kKeyCount ? kKeyNames[static_cast<std::size_t>(i)] : "Back";
}

// The match is exact, including upper and lower case.
std::optional<Key> KeyFromName(std::string_view name) {
    for (int i = 0; i < kKeyCount; ++i)
        if (name == kKeyNames[static_cast<std::size_t>(i)]) return static_cast<Key>(i);
    return std::nullopt;
}

// Reads the header from the first line that is not blank, then the frame lines in order. Apart
// from a cut last line, the first fault ends the parse with an error, so a returned replay has
// passed every check here.
Result<Replay> Parse(std::string_view text, std::string_view program) {
    Replay out;
    std::size_t lineNo = 0;
    int lastFrame = 0;
    bool haveHeader = false;
    while (!text.empty()) {
        const std::size_t nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        // Without a newline the line is the whole remaining text, so all of it is removed and the
        // loop ends after this pass.
        text.remove_prefix(nl == std::string_view::npos ? text.size() : nl + 1);
        ++lineNo;
        // Blank lines are skipped but still counted, so the numbers in error messages match the
        // file.
        if (line.empty()) continue;
        // With exceptions turned off, bad JSON comes back as a discarded value.
        nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
        if (j.is_discarded() || !j.is_object()) {
            // A run killed in the middle of a write leaves a cut last line: everything before it
            // plays. A damaged line anywhere else is damage.
            if (text.empty() && haveHeader && nl == std::string_view::npos) break;
            return LineError(lineNo, "not a JSON object");
        }
        if (!haveHeader) {
            if (!j.contains("format") || j["format"] != kFormatName)
                return LineError(lineNo, "not a Twinlink replay (no \"format\": \"twinlink-replay\")");
            if (!j.contains("version") || !j["version"].is_number_integer())
                return LineError(lineNo, "the replay has no format version");
            // Version and program must match exactly. They are checked before the remaining
            // fields, so a recording from another version is reported as that and not as a damaged
            // header.
            if (j["version"].get<std::int64_t>() != kFormatVersion)
                return Fail("the replay's format is version " + j["version"].dump() + "; this program plays version " +
                            std::to_string(kFormatVersion));
            if (!j.contains("program") || !j["program"].is_string())
                return LineError(lineNo, "the replay does not name the program that recorded it");
            if (j["program"].get<std::string>() != program)
                return Fail("the replay was recorded by " + j["program"].get<std::string>() + "; this is " +
                            std::string(program) + ", which may play it differently");
            // value() gives null for an absent key, so the type test rejects a missing field and a
            // wrong one alike. The checks below use the same trick.
            const auto& screen = j.value("screen", nlohmann::json());
            if (!screen.is_array() || screen.size() != 2 || !screen[0].is_number() || !screen[1].is_number() ||
                !(screen[0].get<double>() > 0) || !(screen[1].get<double>() > 0))
                return LineError(lineNo, "\"screen\" must be [width, height]");
            if (!j.contains("seed") || !j["seed"].is_number_unsigned())
                return LineError(lineNo, "\"seed\" must be a whole number");
            if (!j.value("fixedStep", nlohmann::json()).is_number() || !(j["fixedStep"].get<double>() > 0))
                return LineError(lineNo, "\"fixedStep\" must be a positive number");
            if (!j.value("realTime", nlohmann::json()).is_number())
                return LineError(lineNo, "\"realTime\" must be a number");
            if (!j.value("clockOffsetHours", nlohmann::json()).is_number())
                return LineError(lineNo, "\"clockOffsetHours\" must be a number");
            if (!j.value("offline", nlohmann::json()).is_boolean())
                return LineError(lineNo, "\"offline\" must be true or false");
            if (!j.value("ads", nlohmann::json()).is_string()) return LineError(lineNo, "\"ads\" must be a text");
            if (j.contains("developer") && !j["developer"].is_boolean())
                return LineError(lineNo, "\"developer\" must be true or false");
            if (j.contains("adConfig") && !j["adConfig"].is_null() && !j["adConfig"].is_string())
                return LineError(lineNo, "\"adConfig\" must be a text or null");
            if (!j.value("store", nlohmann::json()).is_object())
                return LineError(lineNo, "\"store\" must be an object");
            // Every entry must hold exactly one type tag with a matching value, such as {"int":
            // 5}; RestoreStore picks the setter by that tag.
            for (const auto& [key, value] : j["store"].items()) {
                const bool ok = value.is_object() && value.size() == 1 &&
                                ((value.contains("int") && value["int"].is_number_integer()) ||
                                 (value.contains("float") && value["float"].is_number()) ||
                                 (value.contains("text") && value["text"].is_string()));
                if (!ok) return LineError(lineNo, "the store entry \"" + key + "\" is damaged");
            }
            out.header = std::move(j);
            haveHeader = true;
            continue;
        }
        // Only blank lines may follow the end mark; even a note there is an error.
        if (out.finished) return LineError(lineNo, "a line after the end line");
        if (!j.contains("f") || !j["f"].is_number_integer()) return LineError(lineNo, "no frame number \"f\"");
        // Read as 64 bits so that the range is checked before the number is narrowed to int;
        // 2147483647 is the largest value a 32-bit int holds.
        const std::int64_t f = j["f"].get<std::int64_t>();
        if (f < 1 || f > 2147483647) return LineError(lineNo, "frame number out of range");
        // An equal number is allowed because a note shares its frame with that frame's entry: 7,
        // 7, 8 passes, while 7, 6 does not.
        if (f < lastFrame)
            return LineError(lineNo, "frame " + std::to_string(f) + " comes after frame " + std::to_string(lastFrame));
        // Every kind of line moves this on, so lastFrame in the result also covers progress lines,
        // notes and the end mark.
        lastFrame = static_cast<int>(f);
        if (j.contains("end")) {
            if (j["end"] != true) return LineError(lineNo, "\"end\" must be true");
            out.finished = true;
            continue;
        }
        if (j.contains("note")) {
            // Only the note's content is kept, in file order; its frame number is not.
            out.notes.push_back(j["note"]);
            continue;
        }
        Frame frame;
        frame.frame = lastFrame;
        // A key unknown to this loop fails the whole file, so a new kind of change must be added
        // here as well as in RecordFrame.
        for (const auto& [key, value] : j.items()) {
            if (key == "f") continue;
            if (key == "dt") {
                if (!value.is_number() || !(value.get<double>() >= 0) || !std::isfinite(value.get<double>()))
                    return LineError(lineNo, "\"dt\" must be a number of seconds");
                frame.dt = value.get<double>();
            } else if (key == "in") {
                if (!value.is_array()) return LineError(lineNo, "\"in\" must be a list of events");
                for (const auto& ev : value) {
                    auto e = EventFromJson(ev);
                    if (!e) return LineError(lineNo, "a damaged input event " + ev.dump());
                    frame.events.push_back(*e);
                }
            } else if (key == "pause" || key == "offline") {
                if (!value.is_boolean()) return LineError(lineNo, "\"" + key + "\" must be true or false");
                (key == "pause" ? frame.pause : frame.offline) = value.get<bool>();
            } else if (key == "clockOffsetHours") {
                if (!value.is_number()) return LineError(lineNo, "\"clockOffsetHours\" must be a number");
                frame.clockOffsetHours = value.get<double>();
            } else {
                return LineError(lineNo, "an unknown key \"" + key + "\"");
            }
        }
        // Entries must have rising, distinct frame numbers, since ApplyFrame applies one entry per
        // frame and would skip a second.
        if (!out.frames.empty() && out.frames.back().frame == frame.frame)
            return LineError(lineNo, "frame " + std::to_string(frame.frame) + " twice");
        // A progress line carries nothing but "f" and adds no entry; it has already done its work
        // through lastFrame.
        if (frame.dt || !frame.events.empty() || frame.pause || frame.clockOffsetHours || frame.offline)
            out.frames.push_back(std::move(frame));
    }
    if (!haveHeader) return Fail("the file is empty");
    out.lastFrame = lastFrame;
    return out;
}

// Gives each value a tag for its type, so that an int and a float with the same digits go back
// through the right setter. A store of any other class than CachedPrefsStore yields an empty
// object.
nlohmann::json CaptureStore() {
    nlohmann::json store = nlohmann::json::object();
    const auto* cached = dynamic_cast<const CachedPrefsStore*>(&Prefs::Store());
    if (!cached) return store;
    for (const auto& [key, value] : cached->values()) {
        if (const auto* i = std::get_if<std::int32_t>(&value))
            store[key] = {{"int", *i}};
        else if (const auto* f = std::get_if<float>(&value))
            store[key] = {{"float", static_cast<double>(*f)}};
        else
            store[key] = {{"text", std::get<std::string>(value)}};
    }
    return store;
}

// Writes over entries with the same keys and removes none itself, so keys missing from the
// recording keep their values. Saves once, after the last entry.
void RestoreStore(const nlohmann::json& store) {
    for (const auto& [key, value] : store.items()) {
        if (value.contains("int"))
            Prefs::SetInt(key, value["int"].get<std::int32_t>());
        else if (value.contains("float"))
            Prefs::SetFloat(key, value["float"].get<float>());
        else if (value.contains("text"))
            Prefs::SetString(key, value["text"].get<std::string>());
    }
    Prefs::Save();
}

// Ends any recording under way, then opens the file and writes the header. Format and version are
// always set here, while the clock and network fields are filled in only when the caller gave
// none.
Status Recorder::Start(const std::filesystem::path& path, nlohmann::json header) {
    Stop();
    const Result<int> fd = OpenForWriting(path);
    if (!fd) return Fail(fd.error());
    g_rec = RecorderState{};
    g_rec.fd = *fd;
    g_rec.path = path;
    // The byte count is zeroed before the path is filled in. CopyForCrash refuses a count of 0, so
    // a crash before the header is written copies nothing.
    g_crash.bytes = 0;
    g_crash.lastLineFrame = 0;
    g_crash.frame = 0;
    // A path too long for the crash handler's copy leaves the crash reports without a replay.
    if (const std::string text = path.string(); text.size() < sizeof g_crash.path) {
        std::memcpy(g_crash.path, text.c_str(), text.size() + 1);
    }
    header["format"] = kFormatName;
    header["version"] = kFormatVersion;
    if (!header.contains("realTime")) header["realTime"] = RealUnixSeconds();
    if (!header.contains("clockOffsetHours")) header["clockOffsetHours"] = WallClock::OffsetHours();
    if (!header.contains("offline")) header["offline"] = NetworkForcedOffline();
    // Comparison starts from the header's own values, just as Player does, so a first frame that
    // matches them needs no line.
    g_rec.lastDt = header.value("fixedStep", 1.0 / 60.0);
    g_rec.lastOffset = header["clockOffsetHours"].get<double>();
    g_rec.lastOffline = header["offline"].get<bool>();
    WriteLine(header);
    // WriteLine has said why in the log.
    if (g_rec.failed) return Fail(path.string() + ": the header could not be written");
    return Ok();
}

bool Recorder::Active() { return g_rec.fd >= 0; }
const std::filesystem::path& Recorder::Path() { return g_rec.path; }

// Writes a line only for a frame that changed something or when progress is due. The frame count
// must already be that of the frame being recorded, as ApplyFrame looks entries up by the same
// counter.
void Recorder::RecordFrame(Engine& engine) {
    if (g_rec.fd < 0) return;
    const Clock& clock = engine.clock();
    g_rec.frame = clock.frameCount;
    g_crash.frame.store(clock.frameCount);
    nlohmann::json line = nlohmann::json::object();
    line["f"] = clock.frameCount;
    bool any = false;
    // An exact comparison is intended: any difference is written, and the value then holds until
    // the next "dt".
    if (clock.unscaledDeltaTime != g_rec.lastDt) {
        line["dt"] = clock.unscaledDeltaTime;
        g_rec.lastDt = clock.unscaledDeltaTime;
        any = true;
    }
    const auto& events = engine.input().frameEvents();
    if (!events.empty()) {
        nlohmann::json in = nlohmann::json::array();
        for (const InputEvent& e : events) in.push_back(EventJson(e));
        line["in"] = std::move(in);
        any = true;
    }
    // lastPause starts as false, so a run that is already paused gets its "pause" on the first
    // recorded frame.
    if (engine.paused() != g_rec.lastPause) {
        g_rec.lastPause = engine.paused();
        line["pause"] = g_rec.lastPause;
        any = true;
    }
    if (WallClock::OffsetHours() != g_rec.lastOffset) {
        g_rec.lastOffset = WallClock::OffsetHours();
        line["clockOffsetHours"] = g_rec.lastOffset;
        any = true;
    }
    if (NetworkForcedOffline() != g_rec.lastOffline) {
        g_rec.lastOffline = NetworkForcedOffline();
        line["offline"] = g_rec.lastOffline;
        any = true;
    }
    // With the last line at frame 120, an uneventful run writes its next one at frame 180, holding
    // only "f".
    if (any || clock.frameCount - g_rec.lastLineFrame >= kProgressFrames) {
        WriteLine(line);
        g_rec.lastLineFrame = clock.frameCount;
    }
}

// During playback the note is also collected for PlayedNotes, whether or not a recording is
// running.
void Recorder::Note(const nlohmann::json& note) {
    if (g_play.active) g_play.playedNotes.push_back(note);
    if (g_rec.fd < 0) return;
    const Engine* engine = Engine::Current();
    const int frame = engine ? engine->clock().frameCount : g_rec.frame;
    // Parse refuses frames below 1, so a note made before the first frame is filed under frame 1.
    WriteLine({{"f", frame < 1 ? 1 : frame}, {"note", note}});
}

// The end mark must be written and synced while the file is still open, so Stop comes last. A
// recording closed by Stop alone has no end mark, and Parse leaves `finished` false for it.
void Recorder::Finish(int lastFrame) {
    if (g_rec.fd < 0) return;
    WriteLine({{"f", lastFrame < 1 ? 1 : lastFrame}, {"end", true}});
    Sync();
    Stop();
}

void Recorder::Stop() {
    // Cleared before the descriptor is closed, so the crash handler stops seeing a recording
    // first. g_rec.path is kept, and CopyTo can still find the file after Stop.
    g_crash.path[0] = '\0';
    if (g_rec.fd >= 0) ::close(g_rec.fd);
    g_rec.fd = -1;
}

void Recorder::Sync() {
    if (g_rec.fd >= 0) ::fsync(g_rec.fd);
}

// Reads through a descriptor of its own, so the recorder's write position does not move. On
// failure the target is removed and a warning logged.
bool Recorder::CopyTo(const std::filesystem::path& target) {
    if (g_rec.path.empty()) return false;
    const int in = ::open(g_rec.path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (in < 0) return false;
    const Result<int> opened = OpenForWriting(target);
    const int out = opened ? *opened : -1;
    const std::string error = opened ? std::string() : opened.error();
    bool ok = out >= 0;
    char buffer[65536];
    while (ok) {
        const ssize_t n = ::read(in, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        // Zero is the end of the file and counts as success; a negative result is a read error.
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        ok = WriteAll(out, std::string_view(buffer, static_cast<std::size_t>(n)));
    }
    // The copy is a finished replay: it ends at the frame under way.
    if (ok) {
        const nlohmann::json end = {{"f", g_rec.frame < 1 ? 1 : g_rec.frame}, {"end", true}};
        ok = WriteAll(out, end.dump() + "\n");
    }
    if (ok) ok = ::fsync(out) == 0;
    ::close(in);
    if (out >= 0) ::close(out);
    if (!ok) {
        std::error_code ec;
        // The error_code form does not throw, so failing to remove the file does not hide the
        // first failure.
        std::filesystem::remove(target, ec);
        Log::Warning("the replay could not be kept as " + target.string() + (error.empty() ? "" : ": " + error));
    }
    return ok;
}

bool Recorder::CanCopyForCrash() { return g_crash.path[0] != '\0'; }

// Copies the counted whole lines to `fd`, which stays open for the caller. It uses stack buffers
// and plain system calls only; keep allocation, locks and logging out of it. No end mark is added,
// so the copy parses as an unfinished replay.
bool Recorder::CopyForCrash(int fd) {
    if (g_crash.path[0] == '\0' || g_crash.bytes.load() == 0) return false;
    const int in = ::open(g_crash.path, O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (in < 0) return false;
    long long left = g_crash.bytes.load();
    bool ok = true;
    char buffer[8192];
    while (ok && left > 0) {
        // Never asks for more than is left of the counted bytes, which keeps a line still being
        // written out of the copy.
        const ssize_t n = ::read(in, buffer, left < static_cast<long long>(sizeof buffer) ? left : sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        // Reaching the end here means the file is shorter than the count, so this is a failure,
        // unlike in CopyTo.
        if (n <= 0) {
            ok = false;
            break;
        }
        ok = WriteAll(fd, std::string_view(buffer, static_cast<std::size_t>(n)));
        left -= n;
    }
    ::close(in);
    // The frame under way, when no line names it yet (one frame number a line).
    const int frame = g_crash.frame.load();
    // With the last line at frame 120 and a crash in frame 137, this adds {"f":137}, and the
    // parsed replay then runs to 137. The line needs at most 17 bytes of the 32.
    if (ok && frame > g_crash.lastLineFrame.load()) {
        char line[32] = "{\"f\":";
        char* end = FormatWhole(frame, line + std::strlen(line));
        *end++ = '}';
        *end++ = '\n';
        ok = WriteAll(fd, std::string_view(line, static_cast<std::size_t>(end - line)));
    }
    return ok;
}

// Expects a replay that passed Parse. Besides loading it, this changes the wall clock offset and
// the forced offline state for the whole program.
void Player::Start(Replay replay) {
    g_play = PlayerState{};
    g_play.active = true;
    g_play.fixedStep = replay.header["fixedStep"].get<double>();
    g_play.dt = g_play.fixedStep;
    g_play.replay = std::move(replay);
    // The wall clock reads as it read in the recorded run, moving on from there.
    g_play.clockAdjustHours = (g_play.replay.header["realTime"].get<double>() - RealUnixSeconds()) / 3600.0;
    // If the recording was made 10 hours ago with an offset of 2, the adjustment is -10 and the
    // offset set is -8, which reads as the recorded time plus 2 hours.
    WallClock::SetOffsetHours(g_play.clockAdjustHours + g_play.replay.header["clockOffsetHours"].get<double>());
    SetNetworkForcedOffline(g_play.replay.header["offline"].get<bool>());
}

// Only the flag changes: the replay and the played notes stay readable until the next Start, and
// the clock offset and offline state are not put back.
void Player::Stop() { g_play.active = false; }
bool Player::Active() { return g_play.active; }
const Replay& Player::Current() { return g_play.replay; }
const std::vector<nlohmann::json>& Player::PlayedNotes() { return g_play.playedNotes; }

// With "dt" 0.02 at frame 5 and 0.016 at frame 9, frames 1 to 4 get the fixed step, 5 to 8 get
// 0.02, and later ones 0.016. The cursor does not go back, so asking again for an earlier frame
// gives the latest value reached.
double Player::FrameSeconds(int frame) {
    // Frames come in order; the last recorded "dt" at or before `frame` holds.
    const auto& frames = g_play.replay.frames;
    while (g_play.dtNext < frames.size() && frames[g_play.dtNext].frame <= frame) {
        if (frames[g_play.dtNext].dt) g_play.dt = *frames[g_play.dtNext].dt;
        ++g_play.dtNext;
    }
    return g_play.dt;
}

// Replaces the frame's input with the recorded events and applies the recorded changes of clock,
// network and pause. When no replay is active it returns before touching the live input.
void Player::ApplyFrame(Engine& engine) {
    if (!g_play.active) return;
    // The scale is worked out until the first entry is used, and then stays fixed. A recording 800
    // wide played in a window 1200 wide has a scale of 1.5, so x 100 becomes 150.
    if (g_play.next == 0) {
        const auto& screen = g_play.replay.header["screen"];
        const Vec2 size = engine.backend().WindowSize();
        g_play.scaleX = size.x > 0 ? size.x / screen[0].get<float>() : 1.0f;
        g_play.scaleY = size.y > 0 ? size.y / screen[1].get<float>() : 1.0f;
    }
    InputEvents& events = engine.inputEvents();
    // Live input is dropped even on frames without an entry, so nothing but recorded events
    // reaches the game.
    events.Clear();
    const int frame = engine.clock().frameCount;
    auto& frames = g_play.replay.frames;
    while (g_play.next < frames.size() && frames[g_play.next].frame < frame) ++g_play.next;
    if (g_play.next >= frames.size() || frames[g_play.next].frame != frame) return;
    const Frame& f = frames[g_play.next++];
    // Recorded offsets are relative to the recorded run's real time, so the adjustment from Start
    // is added each time.
    if (f.clockOffsetHours) WallClock::SetOffsetHours(g_play.clockAdjustHours + *f.clockOffsetHours);
    if (f.offline) SetNetworkForcedOffline(*f.offline);
    if (f.pause) engine.SetPaused(*f.pause);
    // Each event is copied, which leaves the positions in the replay unscaled.
    for (InputEvent e : f.events) {
        e.position = {e.position.x * g_play.scaleX, e.position.y * g_play.scaleY};
        events.events.push_back(e);
    }
}

}  // namespace host::replay
