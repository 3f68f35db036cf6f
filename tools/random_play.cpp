// twinlink-random-play: seeded random play of the real game, headless, for a given wall-clock time.
//
// Each session starts the game on one data folder as the program does, waits for the home
// screen and then plays commands of the script language chosen at random from what the screen
// offers: a click on a control that takes presses now (controls never clicked before first), a
// tap on a board cell, `pair`, `key back`, a tap anywhere, waits, `dump` and `screenshot`. A
// session ends with `quit`, when the game quits by itself (the home screen's back key) or after
// a few hundred commands; the next one resumes from what the last one saved. Now and then the
// data folder is wiped, and sometimes it starts with saved Survival games rich enough to buy.
//
// It fails (exit status 1) on an error line of the game's log or a state dump out of shape, 3 on
// a command that runs longer than --hang-seconds, 4 when --flat-rss is given and the resident
// memory grew; the sanitizers end it on their own reports. The commands of the session under
// way are written to session.txt in the working folder; the play depends only on --seed, so a
// finding recurs with the same seed (and --commands to stop there).

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/program/backend_factory.hpp"
#include "app/generated/game_assets.hpp"
#include "app/scenes/scenes.hpp"
#include "app/headless/script.hpp"
#include "app/headless/script_runner.hpp"
#include "app/headless/state_dump.hpp"
#include "board/core_game.hpp"
#include "board/random_source.hpp"
#include "game/settings.hpp"
#include "host/engine.hpp"
#include "host/game_object.hpp"
#include "host/install_paths.hpp"
#include "host/log.hpp"
#include "host/platform.hpp"
#include "host/prefs.hpp"
#include "host/quit_signals.hpp"
#include "host/random.hpp"
#include "host/resources.hpp"
#include "host/scene.hpp"
#include "host/ui/button.hpp"
#include "host/ui/event_system.hpp"
#include "host/ui/rect_transform.hpp"
#include "play/map_ui.hpp"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

Clock::duration Seconds(double s) {
    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(s));
}

namespace {

constexpr const char* kUsage =
    "usage: twinlink-random-play [--seed N] [--seconds S] [--dir DIR] [--flat-rss] [--sample-seconds S]\n"
    "                            [--hang-seconds S] [--commands N]\n"
    "  --seed N            the seed of the whole run (default 1)\n"
    "  --seconds S         wall-clock time to play (default 60)\n"
    "  --dir DIR           working folder: data/, the session script and its data copy (default a new\n"
    "                      folder under /tmp)\n"
    "  --flat-rss          sample the resident memory and fail when it grew after the warm-up\n"
    "  --sample-seconds S  seconds between samples of the resident memory (default 10)\n"
    "  --hang-seconds S    a command running longer than this is a hang (default 120)\n"
    "  --commands N        stop after N commands: with the seed of a run that found something, the\n"
    "                      run again up to its finding (the play depends only on the seed)\n";

struct Options {
    std::uint64_t seed = 1;
    double seconds = 60;
    std::optional<fs::path> dir;
    bool flatRss = false;
    double sampleSeconds = 10;
    double hangSeconds = 120;
    std::uint64_t commands = 0;  // stop after this many commands (0: no limit)
};

template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, out);
    return !text.empty() && ec == std::errc() && p == end;
}

std::optional<Options> ParseOptions(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto next = [&]() -> std::optional<std::string> {
            if (i + 1 >= argc) return std::nullopt;
            return std::string(argv[++i]);
        };
        std::optional<std::string> v;
        if (arg == "--flat-rss") {
            o.flatRss = true;
        } else if (arg == "--seed" && (v = next()) && ParseNumber(*v, o.seed)) {
        } else if (arg == "--seconds" && (v = next()) && ParseNumber(*v, o.seconds) && o.seconds > 0) {
        } else if (arg == "--sample-seconds" && (v = next()) && ParseNumber(*v, o.sampleSeconds) &&
                   o.sampleSeconds > 0) {
        } else if (arg == "--hang-seconds" && (v = next()) && ParseNumber(*v, o.hangSeconds) && o.hangSeconds > 0) {
        } else if (arg == "--commands" && (v = next()) && ParseNumber(*v, o.commands)) {
        } else if (arg == "--dir" && (v = next()) && !v->empty()) {
            o.dir = fs::path(*v);
        } else {
            std::cerr << "twinlink-random-play: bad option \"" << arg << "\"\n" << kUsage;
            return std::nullopt;
        }
    }
    return o;
}

double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    if (!(statm >> pages >> resident)) return 0.0;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// OpenURL is recorded instead of starting a browser; Quit quits the engine as on the desktop.
class PlayPlatform final : public host::IPlatform {
public:
    bool OpenURL(const std::string& url) override { return host::IsOpenableUrl(url); }
    void Quit() override {
        if (host::Engine* e = host::Engine::Current()) e->RequestQuit();
    }
    std::string ApplicationIdentifier() const override { return "com.twinlink.randomplay"; }
    bool InternetReachable() const override { return false; }
    void SetSleepTimeout(int value) override { sleep_ = value; }
    int sleepTimeout() const override { return sleep_; }
    void SetFullScreen(bool on) override { fullScreen_ = on; }
    bool FullScreen() const override { return fullScreen_; }

private:
    int sleep_ = host::SleepTimeout::SystemSetting;
    bool fullScreen_ = false;
};

// Error lines of the game's log: each is a finding. Information lines are dropped, warnings
// counted.
struct LogWatch {
    std::mutex lock;
    std::vector<std::string> errors;
    std::uint64_t warnings = 0;
};

// The watchdog's view of the command under way.
struct Heartbeat {
    std::atomic<std::uint64_t> beats{0};
    std::mutex lock;
    std::string command;
};

// Saved Survival games on both boards (areas 6 and 7) with points enough for every buy dialog.
void SaveRichSurvivalGames(std::uint64_t seed) {
    for (int difficulty : {0, 1}) {
        Settings::SetSaveMode(6 + difficulty);
        SeededRandom random(seed + static_cast<std::uint64_t>(difficulty));
        BoardMatrix board =
            difficulty == 0 ? CoreGame::CreateMatrix(7, 12, random) : CoreGame::CreateMatrix(12, 10, random);
        for (int r = 0; r < board.rows(); ++r)
            for (int c = 0; c < board.cols(); ++c)
                if (board(r, c) > 18) board(r, c) -= 18;
        Settings::SetMatrix(board.values());
        Settings::SetGameMode(3);
        Settings::SetDifficultLevel(difficulty);
        Settings::SetLevel(1);
        Settings::SetScore(50000);
        Settings::SetRemainTime(400);
        Settings::SetSearchNum(1);
        Settings::SetShuffeNum(1);
        Settings::SetPairNum(difficulty == 0 ? 25 : 40);
        Settings::SetHasSave(1);
    }
    Settings::SetSaveMode(0);
    host::Prefs::Save();
}

class RandomPlay {
public:
    RandomPlay(const Options& options, fs::path dir, LogWatch& log, Heartbeat& heart)
        : options_(options), dir_(std::move(dir)), log_(log), heart_(heart), rng_(options.seed) {}

    // Plays sessions until the time is up or a finding; returns the exit status.
    int Run() {
        const auto start = Clock::now();
        const auto until = start + Seconds(options_.seconds);
        auto nextSample = start;
        while (Clock::now() < until && status_ == 0 && host::quit_signals::Received() == 0 && !CommandsDone()) {
            if (Clock::now() >= nextSample) {
                Sample(start);
                nextSample += Seconds(options_.sampleSeconds);
            }
            Session(until, start, nextSample);
        }
        Sample(start);
        Report();
        if (status_ == 0 && options_.flatRss && !RssFlat()) status_ = 4;
        return status_;
    }

private:
    std::uint64_t Below(std::uint64_t n) { return std::uniform_int_distribution<std::uint64_t>(0, n - 1)(rng_); }
    bool Chance(double p) { return std::uniform_real_distribution<double>(0.0, 1.0)(rng_) < p; }
    double Uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng_); }

    bool CommandsDone() const { return options_.commands != 0 && commands_ >= options_.commands; }

    void Sample(Clock::time_point start) {
        const double t = std::chrono::duration<double>(Clock::now() - start).count();
        const double rss = ResidentMegabytes();
        samples_.push_back({t, rss});
        std::cerr << "random-play: " << static_cast<int>(t) << " s, resident " << static_cast<int>(rss) << " MB, "
                  << sessions_ << " sessions, " << commands_ << " commands\n";
    }

    // The resident memory of the last half of the samples after the warm-up (the first fifth of
    // the run) is, in its median, within max(24 MB, 10 %) of the first half's median.
    bool RssFlat() const {
        const double total = samples_.empty() ? 0.0 : samples_.back().first;
        std::vector<double> early, late;
        for (const auto& [t, rss] : samples_) {
            if (t < total * 0.2) continue;
            (t < total * 0.6 ? early : late).push_back(rss);
        }
        if (early.size() < 2 || late.size() < 2) {
            std::cerr << "random-play: too few samples of the resident memory to judge it (" << samples_.size()
                      << "); a longer run or shorter --sample-seconds\n";
            return false;
        }
        auto median = [](std::vector<double> v) {
            std::sort(v.begin(), v.end());
            return v[v.size() / 2];
        };
        const double a = median(early), b = median(late);
        const bool flat = b - a <= std::max(24.0, a * 0.10);
        std::cerr << "random-play: resident memory " << (flat ? "flat" : "GREW") << ": median " << static_cast<int>(a)
                  << " MB after the warm-up, " << static_cast<int>(b) << " MB at the end\n";
        return flat;
    }

    void Report() {
        std::cerr << "random-play: seed " << options_.seed << ": " << sessions_ << " sessions, " << commands_
                  << " commands (" << refused_ << " refused by the game, as random input is), " << log_.warnings
                  << " warnings\n";
        std::cerr << "random-play: controls clicked (" << clicked_.size() << "):";
        for (const auto& [name, n] : clicked_) std::cerr << " " << name << "=" << n;
        std::cerr << "\nrandom-play: boards played (" << boards_.size() << " of 8 mode and board pairs):";
        for (const auto& [name, n] : boards_) std::cerr << " " << name << "=" << n;
        std::cerr << "\n";
        std::lock_guard<std::mutex> hold(log_.lock);
        for (const std::string& e : log_.errors) std::cerr << "random-play: FINDING: game log error: " << e << "\n";
        if (!log_.errors.empty() && status_ == 0) status_ = 1;
    }

    void Finding(const std::string& what) {
        std::cerr << "random-play: FINDING in session " << sessions_ << " at command " << commands_ << ": " << what
                  << " (again with --seed " << options_.seed << " --commands " << commands_ << ")\n";
        status_ = 1;
    }

    // One game from start to quit; stops early at the time limit.
    void Session(Clock::time_point until, Clock::time_point start, Clock::time_point& nextSample) {
        ++sessions_;
        const fs::path data = dir_ / "data";
        if (sessions_ == 1 || Chance(0.08)) {
            fs::remove_all(data);
            fs::create_directories(data);
            if (Chance(0.35)) {
                host::Prefs::OpenStore(data);
                SaveRichSurvivalGames(rng_());
                host::Prefs::SetStore(nullptr);
            }
        }
        // The commands of the session as they run, for a look after a finding.
        const std::uint64_t gameSeed = rng_();
        script_.close();
        script_.open(dir_ / "session.txt", std::ios::trunc);
        script_ << "# random play of seed " << options_.seed << ", session " << sessions_ << " (game seed " << gameSeed
                << "), from command " << commands_ + 1 << "\n"
                << std::flush;

        host::Prefs::OpenStore(data);
        host::Random::Seed(gameSeed);
        host::Result<std::unique_ptr<host::Backend>> backend = app_backend::Create(true);
        if (!backend) {
            Finding("no backend: " + backend.error());
            return;
        }
        {
            host::Engine engine(std::move(backend).value());
            // The data assets beside the program, as the game finds them.
            if (!std::getenv("TWINLINK_ASSET_ROOT"))
                if (const auto root = host::FindDataRoot()) host::Resources::SetAssetRoot(root->string());
            if (const host::Status assets = game_assets::Register(engine); !assets) {
                Finding("the assets: " + assets.error());
                return;
            }
            app_scenes::RegisterScenes(engine);
            engine.LoadScene(0);
            ScriptRunner runner(engine);
            if (!runner.WaitForScene(app_scenes::kHomeScene, 10.0)) {
                Finding("the home screen did not come up");
                return;
            }
            const std::uint64_t length = 100 + Below(500);
            for (std::uint64_t i = 0; i < length && !engine.hasQuit() && status_ == 0; ++i) {
                if (Clock::now() >= until || CommandsDone()) break;
                if (Clock::now() >= nextSample) {
                    Sample(start);
                    nextSample += Seconds(options_.sampleSeconds);
                }
                const std::string line = i + 1 == length || Chance(0.002) ? "quit" : NextCommand(engine);
                Play(runner, line);
                if (runner.quit()) break;
            }
            if (!runner.quit()) {
                engine.Quit();
                host::Prefs::Save();
            }
        }
        host::Prefs::Save();
        host::Prefs::SetStore(nullptr);
        Settings::SetSaveMode(0);
    }

    void Play(ScriptRunner& runner, const std::string& line) {
        script_ << line << "\n" << std::flush;
        {
            std::lock_guard<std::mutex> hold(heart_.lock);
            heart_.command =
                "command " + std::to_string(commands_ + 1) + " (session " + std::to_string(sessions_) + "): " + line;
        }
        auto parsed = script::Parse(line);
        if (!parsed) {
            Finding("the generator wrote \"" + line + "\", which does not parse: " + parsed.error().message);
            return;
        }
        const auto failure = runner.Run(*parsed);
        ++commands_;
        heart_.beats.fetch_add(1);
        if (failure) {
            ++refused_;
            script_ << "#   refused: " << failure->message << "\n";
        } else if (line.rfind("click ", 0) == 0) {
            ++clicked_[line.substr(6)];
        }
        CheckState();
    }

    // The dump has its keys and a board of the shape of its difficulty.
    void CheckState() {
        const nlohmann::json d = state_dump::Capture();
        for (const char* key : {"scene", "state", "mode", "difficulty", "score", "matrix", "popups", "saveMode"})
            if (!d.contains(key)) return Finding(std::string("the dump has no \"") + key + "\"");
        clockMode_ = d["mode"] == "Challenge" || d["mode"] == "Survival";
        if (!d["mode"].is_string() || !d["difficulty"].is_string() || !d["matrix"].is_array() || d["matrix"].empty())
            return;
        const std::string difficulty = d["difficulty"].get<std::string>();
        const std::size_t rows = difficulty == "Hard" ? 12 : 7, cols = difficulty == "Hard" ? 10 : 12;
        if (d["matrix"].size() != rows || d["matrix"][0].size() != cols)
            return Finding("a " + difficulty + " board of " + std::to_string(d["matrix"].size()) + " rows");
        if (d["score"].get<long long>() < 0) return Finding("a negative score");
        ++boards_[d["mode"].get<std::string>() + "/" + difficulty];
    }

    // The controls that take a press at their centre now.
    std::vector<std::string> Controls(host::Engine& engine) {
        std::vector<std::string> names;
        for (host::GameObject* object : engine.objects()) {
            if (object->isTemplate() || object->destroyRequested() || !object->activeInHierarchy()) continue;
            const auto* button = object->GetComponent<host::Button>();
            const auto* rect = object->GetComponent<host::RectTransform>();
            if (!button || !rect || !button->interactable() || object->name().empty()) continue;
            const host::Rect r = rect->ScreenRect();
            if (!(r.w > 0.5f && r.h > 0.5f)) continue;
            host::GameObject* hit = host::EventSystem::RaycastTop(r.center());
            bool mine = false;
            for (const host::GameObject* o = hit; o && !mine; o = o->parent()) mine = o == object;
            if (mine) names.push_back(object->name());
        }
        std::sort(names.begin(), names.end());
        names.erase(std::unique(names.begin(), names.end()), names.end());
        return names;
    }

    std::string AnyObjectName(host::Engine& engine) {
        std::vector<std::string> names;
        for (host::GameObject* object : engine.objects())
            if (!object->isTemplate() && !object->name().empty() && object->GetComponent<host::RectTransform>())
                names.push_back(object->name());
        return names.empty() ? "Nothing" : names[Below(names.size())];
    }

    std::string Number(double v) {
        std::ostringstream out;
        out.precision(3);
        out << std::fixed << v;
        return out.str();
    }

    std::string NextCommand(host::Engine& engine) {
        const MapUI* board = host::FindObjectOfType<MapUI>();
        const bool onBoard = board && !board->cellsPos.empty() && board->rowNum > 0 && board->colNum > 0;
        double r = Uniform(0.0, 1.0);
        // Each choice takes its share of [0, 1); the board's shares only while a board is shown.
        auto take = [&r](double share, bool allowed = true) {
            if (!allowed) return false;
            r -= share;
            return r < 0.0;
        };
        if (take(0.40)) {
            const std::vector<std::string> controls = Controls(engine);
            if (!controls.empty()) {
                std::vector<std::string> fresh;
                for (const std::string& c : controls)
                    if (!clicked_.count(c)) fresh.push_back(c);
                const auto& from = !fresh.empty() && Chance(0.6) ? fresh : controls;
                return "click " + from[Below(from.size())];
            }
            return "wait 0.2";
        }
        if (take(0.02)) return "click " + AnyObjectName(engine);
        // Enough pairs in a row to clear boards and reach the level-complete panel.
        if (take(0.25, onBoard)) return "pair";
        if (take(0.08, onBoard))
            return "tap-cell " + std::to_string(Below(static_cast<std::uint64_t>(board->rowNum))) + " " +
                   std::to_string(Below(static_cast<std::uint64_t>(board->colNum)));
        if (take(0.02)) {
            const host::Vec2 size = engine.backend().WindowSize();
            return "tap " + Number(Uniform(-10.0, size.x + 10.0)) + " " + Number(Uniform(-10.0, size.y + 10.0));
        }
        if (take(0.03)) return "key back";
        // Now and then long enough for a clock to run out, and in the modes with a clock (now and
        // then) long enough for the game to be lost by it.
        if (take(0.01, onBoard)) return "wait " + Number(Uniform(20.0, 90.0));
        if (take(0.004, onBoard && clockMode_)) return "wait " + Number(Uniform(240.0, 420.0));
        if (take(0.02)) return "dump " + (dir_ / "state.json").string();
        if (take(0.01)) return "screenshot " + (dir_ / "frame.png").string();
        if (take(0.05)) return "frames " + std::to_string(1 + Below(20));
        return "wait " + Number(Uniform(0.0, 1.5));
    }

    const Options& options_;
    fs::path dir_;
    LogWatch& log_;
    Heartbeat& heart_;
    std::mt19937_64 rng_;
    std::ofstream script_;
    int status_ = 0;
    bool clockMode_ = false;  // the game on screen is a Challenge or Survival game
    std::uint64_t sessions_ = 0;
    std::uint64_t commands_ = 0;
    std::uint64_t refused_ = 0;
    std::map<std::string, std::uint64_t> clicked_;
    std::map<std::string, std::uint64_t> boards_;
    std::vector<std::pair<double, double>> samples_;
};

}  // namespace

int main(int argc, char** argv) {
    const std::optional<Options> options = ParseOptions(argc, argv);
    if (!options) return 2;
    fs::path dir;
    if (options->dir) {
        dir = *options->dir;
    } else {
        char name[] = "/tmp/twinlink-random-play-XXXXXX";
        if (!mkdtemp(name)) {
            std::perror("twinlink-random-play: mkdtemp");
            return 2;
        }
        dir = name;
    }
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (!fs::is_directory(dir)) {
        std::cerr << "twinlink-random-play: cannot make the folder " << dir.string() << "\n";
        return 2;
    }
    std::cerr << "random-play: seed " << options->seed << ", " << options->seconds << " s, in " << dir.string() << "\n";

    LogWatch log;
    host::Log::SetSink([&log](host::LogLevel level, std::string_view message) {
        if (level == host::LogLevel::Info) return;
        std::lock_guard<std::mutex> hold(log.lock);
        if (level == host::LogLevel::Warning) {
            ++log.warnings;
        } else if (log.errors.size() < 50) {
            log.errors.emplace_back(message);
        }
    });
    host::SetPlatform(std::make_unique<PlayPlatform>());
    host::quit_signals::Install();

    Heartbeat heart;
    std::atomic<bool> done{false};
    std::thread watchdog([&] {
        std::uint64_t seen = heart.beats.load();
        auto since = Clock::now();
        while (!done.load()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            const std::uint64_t now = heart.beats.load();
            if (now != seen) {
                seen = now;
                since = Clock::now();
            } else if (Clock::now() - since > std::chrono::duration<double>(options->hangSeconds)) {
                std::lock_guard<std::mutex> hold(heart.lock);
                std::cerr << "random-play: FINDING: a hang: no command finished for " << options->hangSeconds
                          << " s; the last one began was \"" << heart.command
                          << "\" (script: " << (dir / "session.txt").string() << ")\n";
                std::_Exit(3);
            }
        }
    });

    RandomPlay play(*options, dir, log, heart);
    const int status = play.Run();
    done = true;
    watchdog.join();
    host::Log::SetSink({});
    host::SetPlatform(nullptr);
    if (status == 0 && !options->dir) fs::remove_all(dir, ec);
    std::cerr << "random-play: " << (status == 0 ? "nothing found" : "FAILED") << "\n";
    return status;
}
