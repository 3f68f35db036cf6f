#include "app/program/program.hpp"

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <random>
#include <variant>

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstring>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "app/program/ads_setup.hpp"
#include "app/program/backend_factory.hpp"
#include "app/program/playback.hpp"
#include "app/generated/art_and_sound.hpp"
#include "app/generated/game_assets.hpp"
#include "app/scenes/scenes.hpp"
#include "app/headless/script.hpp"
#include "app/headless/script_runner.hpp"
#include "app/headless/state_dump.hpp"
#include "board/base_util.hpp"
#include "game/game_manager.hpp"
#include "app/program/services.hpp"
#include "host/crash_report.hpp"
#include "host/cxx_compat.hpp"
#include "host/data_dir.hpp"
#include "host/background_work.hpp"
#include "host/engine.hpp"
#include "host/frame_loop.hpp"
#include "host/install_paths.hpp"
#include "host/log.hpp"
#include "host/null_backend.hpp"
#include "host/platform.hpp"
#include "host/prefs.hpp"
#include "host/quit_signals.hpp"
#include "host/resources.hpp"
#include "host/random.hpp"
#include "host/regular_file.hpp"
#include "host/replay.hpp"
#include "host/wall_clock.hpp"
#include "host/web_page.hpp"

namespace program {
namespace {

// How long the start-up (the boot scene, then the home scene) may take before a script runs.
constexpr double kStartupSeconds = 10.0;

// A folder of its own for a playback's store and files, removed with everything in it.
struct TempFolder {
    std::filesystem::path path;
    // A new folder, or why none can be made.
    static host::Result<TempFolder> Make() {
        std::error_code ec;
        std::string pattern = (std::filesystem::temp_directory_path(ec) / "twinlink-replay-XXXXXX").string();
        if (ec) pattern = "/tmp/twinlink-replay-XXXXXX";
        if (!::mkdtemp(pattern.data())) return host::Fail(std::strerror(errno));
        return TempFolder{pattern};
    }
    TempFolder(std::filesystem::path p) : path(std::move(p)) {}
    TempFolder(TempFolder&& other) noexcept : path(std::move(other.path)) { other.path.clear(); }
    TempFolder(const TempFolder&) = delete;
    ~TempFolder() {
        std::error_code ec;
        if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
};

// Records this run to replays/current.tlr in the data folder. The folder is made when missing and
// never followed through a symbolic link; a replay that cannot be written is said once and the run
// goes on without one.
void StartRecording(const std::filesystem::path& dataDir, nlohmann::json header) {
    const std::filesystem::path folder = dataDir / "replays";
    std::error_code ec;
    if (std::filesystem::is_symlink(folder, ec)) {
        host::Log::Warning(folder.string() + " is a symbolic link: this run keeps no replay");
        return;
    }
    std::filesystem::create_directory(folder, ec);
    if (ec) {
        host::Log::Warning("cannot make " + folder.string() + ": " + ec.message() + "; this run keeps no replay");
        return;
    }
    // The previous run's replay stays one run longer (a crashed run's, to be played again). A
    // rename moves a link itself, never what it points to.
    if (std::filesystem::exists(std::filesystem::symlink_status(folder / "current.tlr", ec)))
        std::filesystem::rename(folder / "current.tlr", folder / "previous.tlr", ec);
    if (const host::Status started = host::replay::Recorder::Start(folder / "current.tlr", std::move(header)); !started)
        host::Log::Warning("cannot write the replay " + started.error() + "; this run keeps no replay");
}

// The page's questions for a test that plays by touch (host/web_page.hpp), answered as one line
// of JSON: "dump" the state as `dump` writes it; "pair" where the two cells of the available pair
// are ({"cells": [{"x", "y"}, {"x", "y"}]}); "cell ROW COL" or a control's name where it is
// ({"x": X, "y": Y}, window pixels). What cannot be answered gives {"error": WHY}.
std::string Locate(const std::string& what) {
    nlohmann::json answer;
    auto point = [](const host::Vec2& p) { return nlohmann::json{{"x", p.x}, {"y", p.y}}; };
    int row = 0, col = 0;
    char rest = 0;
    if (what == "dump") {
        answer = state_dump::Capture();
    } else if (what == "pair") {
        const GameManager* game = GameManager::Instance();
        if (!game || game->currentPairCellIds.empty()) {
            answer = {{"error", "no available pair on screen"}};
        } else {
            const auto [firstId, secondId] = *game->currentPairCellIds.begin();
            answer["cells"] = nlohmann::json::array();
            for (const int id : {firstId, secondId}) {
                const Cell cell = BaseUtil::GetCellById(id, 0, game->col);
                const host::Result<host::Vec2> at = ScriptRunner::CellCentre(cell.row, cell.col);
                if (!at) {
                    answer = {{"error", at.error()}};
                    break;
                }
                answer["cells"].push_back(point(*at));
            }
        }
    } else {
        const host::Result<host::Vec2> at = std::sscanf(what.c_str(), "cell %d %d%c", &row, &col, &rest) == 2
                                                ? ScriptRunner::CellCentre(row, col)
                                                : ScriptRunner::ControlCentre(what);
        answer = at ? point(*at) : nlohmann::json{{"error", at.error()}};
    }
    return answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// A running game, from its first frame to its last: the frame loop calls Frame once a frame
// and Finish once after the last (host/frame_loop.hpp).
class Session {
public:
    // `playbackEnd`: where a replay's playback hands its end, instead of printing the state.
    Session(const Options& options, std::ostream& out, std::ostream& err, std::unique_ptr<host::DataDirLock> lock,
            std::unique_ptr<host::Backend> backend, std::vector<script::Command> commands,
            app_playback::End* playbackEnd)
        : options_(options), out_(out), err_(err), folderLock_(std::move(lock)),
          engine_(std::make_unique<host::Engine>(std::move(backend))), commands_(std::move(commands)),
          playbackEnd_(playbackEnd) {
        art_.keepForLaterEngines = false;  // one engine: the pixels are not needed after upload
    }

    // One frame; false when the program is done.
    bool Frame() {
        switch (phase_) {
            case Phase::MakingArt: {
                // Where there are no threads (the browser) the art and sounds are made in slices,
                // a frame's worth at a time, so that the page keeps showing its loading bar;
                // elsewhere RegisterArtAndSound makes them at once, on threads.
                if constexpr (!host::kHasThreads) {
                    double progress = 0;
                    if (!app::generated::PrepareArtAndSound(art_, kArtSlice, &progress)) {
                        host::web_page::ReportProgress(progress);
                        return true;
                    }
                }
                phase_ = Phase::Playing;
                return Start();
            }
            case Phase::Playing: return Play();
            case Phase::Done:
            case Phase::Failed: return false;
        }
        return false;
    }

    void Finish() {
        if (phase_ != Phase::Failed) {
            host::replay::Recorder::Finish(engine_->clock().frameCount);
            // Leaving the program quits the app as the platform would: the game saves itself.
            engine_->Quit();
            host::Prefs::Save();
        }
        engine_.reset();
        // The play screen saves once more when its objects go with the engine. A failed save
        // keeps its changes, so this last one decides whether the session's progress reached
        // the disk.
        if (phase_ != Phase::Failed && !host::Prefs::Save()) {
            err_ << "twinlink: the session's progress was not saved: the store could not be written (see the "
                    "message above); the next start resumes from the last successful save\n";
            if (status_ == kExitOk) status_ = kExitFailure;
        }
        app_services::Stop();
        folderLock_.reset();
        host::web_page::Closed();
    }

    int status() const { return status_; }

private:
    enum class Phase { MakingArt, Playing, Done, Failed };
    // The art made in one frame in the browser: a few steps, at most about this much.
    static constexpr std::chrono::milliseconds kArtSlice{12};

    // The engine's first frame: the data assets, the scenes, the loading screen.
    bool Start() {
        host::Engine& engine = *engine_;
        // The data assets beside the program (installed or in the build folder), unless
        // TWINLINK_ASSET_ROOT names the folder; else the current folder, as before.
        if (!std::getenv("TWINLINK_ASSET_ROOT")) {
            if (const auto root = host::FindDataRoot())
                host::Resources::SetAssetRoot(root->string());
            else
                host::Log::Warning("no assets/ folder beside the program (in ../share/twinlink or its own folder); "
                                   "reading the data assets from the current folder");
        }
        if (const host::Status assets = game_assets::Register(engine, art_); !assets) {
            err_ << "twinlink: " << assets.error() << "\n";
            status_ = kExitFailure;
            phase_ = Phase::Failed;
            return false;
        }
        app_scenes::RegisterScenes(engine);
        engine.LoadScene(0);
        host::web_page::SetLocator([](const std::string& what) { return Locate(what); });
        host::web_page::Ready();
        if (options_.script) {
            // The script starts on the home screen, or with --from-loading on the loading
            // screen's first frame.
            runner_ = std::make_unique<ScriptRunner>(engine, &out_);
            runner_->Begin(std::move(commands_), options_.fromLoading ? std::string() : app_scenes::kHomeScene,
                           kStartupSeconds);
            return ScriptGoesOn();
        }
        return true;
    }

    bool Play() {
        if (host::replay::Player::Active()) return PlayBack();
        if (runner_) {
            engine_->Step();
            runner_->AfterFrame();
            return ScriptGoesOn();
        }
        if (engine_->hasQuit()) {
            if (const int sig = host::quit_signals::Received())
                err_ << "twinlink: quit on " << host::quit_signals::Name(sig) << "\n";
            phase_ = Phase::Done;
            return false;
        }
        engine_->Step();
        return true;
    }

    // A replay played back: one recorded frame a frame up to its last, then the state at its end.
    bool PlayBack() {
        const int last = host::replay::Player::Current().lastFrame;
        if (engine_->clock().frameCount < last && !engine_->hasQuit()) {
            engine_->Step();
            return true;
        }
        if (engine_->clock().frameCount < last) {
            // The game quit before the replay's end: it went otherwise than the recorded run.
            err_ << "twinlink: the replay stopped at frame " << engine_->clock().frameCount << " of " << last << "\n";
            status_ = kExitFailure;
        } else {
            if (!host::replay::Player::Current().finished)
                err_ << "twinlink: the replay has no end line (its run was cut short): played to its last frame, "
                     << last << "\n";
            if (playbackEnd_)
                *playbackEnd_ = app_playback::Capture();
            else
                out_ << state_dump::Capture().dump() << std::endl;
        }
        host::replay::Player::Stop();
        phase_ = Phase::Done;
        return false;
    }

    // After a frame of a script: false once the run is over (and reported).
    bool ScriptGoesOn() {
        if (!runner_->finished()) return true;
        bool ok = true;
        if (!runner_->startedUp()) {
            if (const int sig = host::quit_signals::Received()) {
                err_ << "twinlink: quit on " << host::quit_signals::Name(sig) << " during the start-up\n";
            } else {
                err_ << "twinlink: the home screen did not come up\n";
                status_ = kExitFailure;
                ok = false;
            }
        } else if (const auto& failure = runner_->failure()) {
            err_ << "twinlink: " << *options_.script << ":" << failure->line << ": " << failure->message << "\n";
            status_ = failure->expectation ? kExitExpectation : kExitUsage;
            ok = false;
        } else if (runner_->interruptedLine() != 0) {
            err_ << "twinlink: quit on " << host::quit_signals::Name(host::quit_signals::Received())
                 << "; the script stopped at its line " << runner_->interruptedLine() << "\n";
        }
        host::web_page::ScriptEnded(ok);
        const bool quit = runner_->quit() || engine_->hasQuit();
        runner_.reset();
        // In the browser's page a script that did not quit leaves the game to the player;
        // a headless run ends with its script.
        if (host::web_page::kInBrowser && !quit) return true;
        phase_ = Phase::Done;
        return false;
    }

    const Options options_;
    std::ostream& out_;
    std::ostream& err_;
    std::unique_ptr<host::DataDirLock> folderLock_;
    std::unique_ptr<host::Engine> engine_;
    std::vector<script::Command> commands_;
    std::unique_ptr<ScriptRunner> runner_;
    app::generated::ArtOptions art_;
    app_playback::End* playbackEnd_;
    Phase phase_ = Phase::MakingArt;
    int status_ = kExitOk;
};

// The steps of Run, in its order. A step that can fail says why in its Result; Run writes the
// message and gives the exit status that the step's failure means.

// Writes "twinlink: MESSAGE" and gives `status` back.
int Refuse(std::ostream& err, int status, const std::string& message) {
    err << "twinlink: " << message << "\n";
    return status;
}

void SetUpLog(const Options& options) {
    app_backend::RouteLog();
    host::Log::SetThreshold(options.verbose ? host::LogLevel::Debug
                            : options.quiet ? host::LogLevel::Error
                                            : host::LogLevel::Warning);
}

// The commands of --script (none without one), read and checked before anything starts, so that
// a typo costs nothing.
host::Result<std::vector<script::Command>> ReadScript(const Options& options) {
    if (!options.script) return std::vector<script::Command>{};
    const host::Result<std::string> source = host::ReadRegularFile(*options.script, kMaxScriptBytes);
    if (!source) return host::Fail("cannot read the script " + *options.script + ": " + source.error());
    host::Result<std::vector<script::Command>, script::ParseError> parsed = script::Parse(*source);
    if (!parsed)
        return host::Fail(*options.script + ":" + std::to_string(parsed.error().line) + ": " + parsed.error().message);
    return std::move(parsed).value();
}

// A replay played back (--replay): everything the run starts from comes from it, and its store
// and files live in a folder of their own, removed when the run ends.
struct Playback {
    host::replay::Replay replay;
    TempFolder folder;
};

// The run's seed: the replay's, --seed's, or one from the system. A run is seeded even without
// --seed, so that its replay knows its seed.
std::uint64_t RunSeed(const Options& options, const Playback* playback) {
    if (playback) return playback->replay.header["seed"].get<std::uint64_t>();
    return options.seed ? *options.seed : std::uint64_t{std::random_device{}()};
}

// The ads: the network's mode and seed, and the configuration record, from --ad-config or from
// the replay (written into the playback's folder and read as the file was). A bad record stops
// here. Gives the text of --ad-config, which the run's replay keeps.
host::Result<std::optional<std::string>> ConfigureAds(const Options& options, const Playback* playback,
                                                      std::uint64_t seed) {
    const nlohmann::json* replayHeader = playback ? &playback->replay.header : nullptr;
    const std::string adsMode = replayHeader ? (*replayHeader)["ads"].get<std::string>() : options.ads;
    app_ads::AdSetup ads;
    ads.mode = ad_network::ParseSimulationMode(adsMode).value_or(ad_network::SimulationMode::Realistic);
    ads.seed = seed;
    std::optional<std::string> adConfigText;
    std::optional<std::string> adConfigPath = options.adConfig;
    if (replayHeader && replayHeader->contains("adConfig") && (*replayHeader)["adConfig"].is_string()) {
        adConfigPath = (playback->folder.path / "ad_configs.json").string();
        std::ofstream(*adConfigPath, std::ios::binary) << (*replayHeader)["adConfig"].get<std::string>();
    }
    if (adConfigPath) {
        host::Result<Ad_Configs> configs = app_ads::ReadConfigFile(*adConfigPath);
        if (!configs) return host::Fail(configs.error());
        ads.configs = std::move(configs).value();
        if (!replayHeader) {
            if (host::Result<std::string> text = host::ReadRegularFile(*adConfigPath, app_ads::kMaxAdConfigBytes))
                adConfigText = std::move(text).value();
        }
    }
    app_ads::Configure(std::move(ads));
    return adConfigText;
}

// The data folder and its lock, held until the program ends: one game per data folder, as two
// would overwrite each other's saves. (In the browser the page holds the same promise for the
// browser's storage: one game a browser.)
struct DataFolder {
    std::filesystem::path path;
    std::unique_ptr<host::DataDirLock> lock;
};

// The folder of --data-dir, of the playback, or the platform's, made when missing, and locked.
host::Result<DataFolder> OpenDataFolder(const Options& options, const Playback* playback) {
    std::optional<std::filesystem::path> given;
    if (options.dataDir) given = std::filesystem::path(*options.dataDir);
    if (playback) given = playback->folder.path;
    const host::Result<std::filesystem::path> path = host::PrepareDataDir(given, app_backend::PreferencePath());
    if (!path) return host::Fail(path.error());
    host::Result<std::unique_ptr<host::DataDirLock>> lock = host::DataDirLock::Acquire(*path);
    if (!lock) return host::Fail(lock.error());
    return DataFolder{*path, std::move(lock).value()};
}

// The run's settings, from the options or the replay: the store in the data folder (the replay's
// contents in it for a playback), the seed, the clock, the network, the developer pages, the
// addresses opened, and the services (stopped by the session's end). Gives the store as the run
// starts from it, for the run's replay.
nlohmann::json StartSession(const Options& options, const DataFolder& folder, const Playback* playback,
                            std::uint64_t seed, std::ostream& err) {
    host::Prefs::OpenStore(folder.path);
    host::Random::Seed(seed);
    if (options.clockOffsetHours) host::WallClock::SetOffsetHours(*options.clockOffsetHours);
    host::SetNetworkForcedOffline(options.offline);
    app_scenes::SetDeveloperPages(playback ? playback->replay.header.value("developer", false) : options.developer);
    nlohmann::json startingStore;
    if (playback)
        host::replay::RestoreStore(playback->replay.header["store"]);
    else
        startingStore = host::replay::CaptureStore();
    // A headless run, or a script played in the browser's page, opens no address: the addresses
    // it would open go to the log.
    host::SetOpenUrlLogOnly(options.headless || options.script.has_value());
    host::CrashReports::SetProgramVersion(VersionLine());
    app_services::Start(folder.path, err);
    return startingStore;
}

// The backend: the null one for a playback that hands its end to a caller (nothing is drawn),
// else the one the options ask for.
host::Result<std::unique_ptr<host::Backend>> MakeBackend(const Options& options, bool drawsNothing) {
    if (drawsNothing) return std::unique_ptr<host::Backend>(std::make_unique<host::NullBackend>());
    return app_backend::Create(options.headless, options.script.has_value());
}

// The replay: the playback's, played in place of the backend's input and clock, or this run's,
// recorded from its starting point.
void StartReplay(const Options& options, std::optional<Playback>& playback, const host::Backend& backend,
                 const std::filesystem::path& dataDir, std::uint64_t seed, const std::optional<std::string>& adConfig,
                 nlohmann::json startingStore) {
    if (playback) {
        host::replay::Player::Start(std::move(playback->replay));
        return;
    }
    nlohmann::json header;
    header["program"] = VersionLine();
    header["seed"] = seed;
    header["screen"] = {backend.WindowSize().x, backend.WindowSize().y};
    header["fixedStep"] = 1.0 / 60.0;
    header["ads"] = options.ads;
    header["developer"] = options.developer;
    header["adConfig"] = adConfig ? nlohmann::json(*adConfig) : nlohmann::json();
    header["store"] = std::move(startingStore);
    StartRecording(dataDir, std::move(header));
}

// The game's frames, from the first to the last, and the exit status they end with. A playback
// hands its end to `playbackEnd` when given.
int Play(const Options& options, std::ostream& out, std::ostream& err, std::unique_ptr<host::DataDirLock> lock,
         std::unique_ptr<host::Backend> backend, std::vector<script::Command> commands,
         app_playback::End* playbackEnd) {
    // SIGHUP, SIGQUIT and the others quit as the app does, saving; SIGPIPE is ignored.
    host::quit_signals::Install();
    auto session = std::make_shared<Session>(options, out, err, std::move(lock), std::move(backend),
                                             std::move(commands), playbackEnd);
    host::RunFrameLoop([session] { return session->Frame(); }, [session] { session->Finish(); });
    // In the browser the frames go on after this returns (host/frame_loop.hpp).
    return host::kFrameLoopReturnsAtOnce ? kExitOk : session->status();
}

}  // namespace

const char* Usage() {
    return "usage: twinlink [--headless --script FILE [--from-loading]] [--seed N] [--data-dir DIR]\n"
           "                [--clock-offset HOURS] [--offline] [--ads MODE] [--ad-config FILE]\n"
           "                [--developer] [--quiet | --verbose]\n"
           "       twinlink --replay FILE [--headless] [--quiet | --verbose]\n"
           "       twinlink --help | --version\n"
           "\n"
           "Plays Twinlink in a window, or a scripted session without one.\n"
           "\n"
           "options:\n"
           "  --headless        run without a window (needs --script)\n"
           "  --script FILE     play the commands of FILE (see README.md)\n"
           "  --seed N          seed the random generator: a seeded run is reproducible\n"
           "  --data-dir DIR    keep the saved games and settings in DIR\n"
           "  --clock-offset HOURS  shift the wall clock the game reads (gifts, reminders) by HOURS\n"
           "  --offline         report the network as unreachable\n"
           "  --ads MODE        the test ad network: realistic (default), fill, nofill or off\n"
           "  --ad-config FILE  use this ad configuration record instead of the shipped one\n"
           "  --from-loading    start the script on the loading screen, not the home screen\n"
           "  --developer       offer the developer pages (Settings: Ads demo)\n"
           "  --replay FILE     play a replay (replays/*.tlr) back and print the state at its end\n"
           "  -q, --quiet       log errors only\n"
           "  -v, --verbose     log everything, routine events too (debug lines)\n"
           "  -h, --help        show this text and exit\n"
           "  --version         show the version and exit\n"
           "By default only warnings and errors are logged, to standard error.\n"
           "\n"
           "keys (in the window):\n"
           "  mouse or touch    play; Escape is the back key; F11 toggles full screen\n"
           "  arrows            show and move the board's cursor on a play screen\n"
           "  Enter, Space      press the focused control, else select the cursor's tile\n"
           "  Tab               move the focus ring to the next control\n"
           "  H, S, P           hint, shuffle, pause\n"
           "\n"
           "files in the data folder:\n"
           "  prefs.sqlite3     saved games, best scores, settings, the window's size\n"
           "  analytics.jsonl   one JSON line per analytics event\n"
           "  notifications.json  the reminder schedule, replaced at every start\n"
           "  crash-*.txt       crash reports (see README.md for reading them)\n"
           "  crash-*.tlr       the replay of the run a crash report tells of (twinlink --replay FILE)\n"
           "  replays/current.tlr  the replay of the run under way (format in README.md)\n"
           "\n"
           "exit status:\n"
           "  0  the game ran; a script ran to its end, to quit or to a quit signal\n"
           "  1  the game could not start (no window, no data folder, the data folder in use\n"
           "     by another game), or it could not save its progress when it quit\n"
           "  2  bad options, or a script line that could not be carried out\n"
           "  3  a script's expect found another value\n"
           "\n"
           "environment:\n"
           "  XDG_DATA_HOME     the data folder is $XDG_DATA_HOME/twinlink (without --data-dir; absolute only)\n"
           "  HOME              else ~/.local/share/twinlink\n"
           "  SDL_VIDEODRIVER   SDL's video driver (e.g. x11, wayland)\n"
           "  SDL_RENDER_DRIVER SDL's renderer (e.g. opengl, software), taken as it is\n"
           "  SDL_AUDIODRIVER   SDL's audio driver (dummy: silent)\n"
           "  TWINLINK_ASSET_ROOT  the folder that holds assets/ (else beside the program)\n";
}

std::string VersionLine() { return std::string("twinlink ") + TWINLINK_VERSION; }

host::Result<Options> ParseArguments(const std::vector<std::string>& args) {
    Options options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        std::optional<std::string> inlineValue;
        if (arg.rfind("--", 0) == 0) {
            if (const std::size_t eq = arg.find('='); eq != std::string::npos) {
                inlineValue = arg.substr(eq + 1);
                arg = arg.substr(0, eq);
            }
        }
        auto value = [&](std::string& out) -> bool {
            if (inlineValue) {
                out = *inlineValue;
                return true;
            }
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (arg == "--headless" && !inlineValue) {
            options.headless = true;
        } else if ((arg == "--help" || arg == "-h") && !inlineValue) {
            options.help = true;
        } else if (arg == "--version" && !inlineValue) {
            options.version = true;
        } else if ((arg == "--quiet" || arg == "-q") && !inlineValue) {
            options.quiet = true;
        } else if ((arg == "--verbose" || arg == "-v") && !inlineValue) {
            options.verbose = true;
        } else if (arg == "--script") {
            if (!value(v) || v.empty()) return host::Fail("--script needs a file name");
            options.script = v;
        } else if (arg == "--data-dir") {
            if (!value(v) || v.empty()) return host::Fail("--data-dir needs a directory");
            options.dataDir = v;
        } else if (arg == "--clock-offset") {
            double hours = 0;
            if (!value(v)) return host::Fail("--clock-offset needs a number of hours");
            if (!host::ParseFloating(v, hours) || !std::isfinite(hours) ||
                std::fabs(hours) > host::WallClock::kMaxOffsetHours)
                return host::Fail("--clock-offset needs a number of hours from -87600 to 87600, not \"" + v + "\"");
            options.clockOffsetHours = hours;
        } else if (arg == "--offline" && !inlineValue) {
            options.offline = true;
        } else if (arg == "--developer" && !inlineValue) {
            options.developer = true;
        } else if (arg == "--seed") {
            if (!value(v)) return host::Fail("--seed needs a number");
            std::uint64_t seed = 0;
            auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), seed);
            if (v.empty() || ec != std::errc() || p != v.data() + v.size())
                return host::Fail("--seed needs a whole number from 0 to 18446744073709551615, not \"" + v + "\"");
            options.seed = seed;
        } else if (arg == "--ads") {
            if (!value(v)) return host::Fail("--ads needs a mode: realistic, fill, nofill or off");
            if (!ad_network::ParseSimulationMode(v))
                return host::Fail("--ads needs a mode: realistic, fill, nofill or off, not \"" + v + "\"");
            options.ads = v;
        } else if (arg == "--ad-config") {
            if (!value(v) || v.empty()) return host::Fail("--ad-config needs a file name");
            options.adConfig = v;
        } else if (arg == "--replay") {
            if (!value(v) || v.empty()) return host::Fail("--replay needs a file name");
            options.replay = v;
        } else if (arg == "--from-loading" && !inlineValue) {
            options.fromLoading = true;
        } else {
            return host::Fail("unknown option \"" + args[i] + "\"");
        }
    }
    if (!options.help && !options.version) {
        if (options.quiet && options.verbose) return host::Fail("--quiet and --verbose cannot go together");
        if (options.replay) {
            // Everything a run starts from is in the replay; a second source would contradict it.
            if (options.script) return host::Fail("--replay and --script cannot go together");
            if (options.seed || options.dataDir || options.clockOffsetHours || options.offline || options.adConfig ||
                options.ads != "realistic" || options.fromLoading || options.developer)
                return host::Fail(
                    "--replay takes the seed, the data, the clock, the network, the ads and the developer "
                    "pages from the replay: "
                    "give only --headless, --quiet or --verbose with it");
        }
        if (options.headless && !options.script && !options.replay)
            return host::Fail("--headless needs --script FILE or --replay FILE (nothing would happen)");
        // In the browser a script plays in the page's canvas (index.html?script=URL).
        if (options.script && !options.headless && !host::web_page::kInBrowser)
            return host::Fail("--script runs headless: add --headless");
        if (options.fromLoading && !options.script)
            return host::Fail("--from-loading is for a script: add --script FILE");
    }
    return options;
}

namespace {

// Run, with a replay's playback handing its end to `playbackEnd` (when given) on the null backend.
int RunProgram(const Options& options, std::ostream& out, std::ostream& err, app_playback::End* playbackEnd) {
    if (options.help || options.version) {
        out << (options.help ? std::string(Usage()) : VersionLine() + "\n");
        return kExitOk;
    }
    SetUpLog(options);
    // Outside input first: the script, the replay, the ad configuration.
    host::Result<std::vector<script::Command>> commands = ReadScript(options);
    if (!commands) return Refuse(err, kExitUsage, commands.error());
    std::optional<Playback> playback;
    if (options.replay) {
        host::Result<host::replay::Replay> replay = app_playback::Read(*options.replay, VersionLine());
        if (!replay)
            return Refuse(err, kExitUsage, "cannot play the replay " + *options.replay + ": " + replay.error());
        host::Result<TempFolder> folder = TempFolder::Make();
        if (!folder) return Refuse(err, kExitFailure, "cannot play the replay: no temporary folder: " + folder.error());
        playback.emplace(Playback{std::move(replay).value(), std::move(folder).value()});
    }
    const Playback* played = playback ? &*playback : nullptr;
    const std::uint64_t seed = RunSeed(options, played);
    const host::Result<std::optional<std::string>> adConfig = ConfigureAds(options, played, seed);
    if (!adConfig) return Refuse(err, kExitUsage, adConfig.error());
    // The options hold: the sounds are made from now on, beside the data folder, the window and
    // the art, so the home screen does not wait for the music.
    app::generated::StartSoundSynthesis();
    host::Result<DataFolder> folder = OpenDataFolder(options, played);
    if (!folder) return Refuse(err, kExitFailure, folder.error());
    nlohmann::json startingStore = StartSession(options, *folder, played, seed, err);
    host::Result<std::unique_ptr<host::Backend>> backend = MakeBackend(options, playbackEnd != nullptr);
    if (!backend) {
        app_services::Stop();
        return Refuse(err, kExitFailure, backend.error());
    }
    app_backend::SetUpAddressOpening(options.headless);
    StartReplay(options, playback, **backend, folder->path, seed, *adConfig, std::move(startingStore));
    return Play(options, out, err, std::move(folder->lock), std::move(backend).value(), std::move(commands).value(),
                playbackEnd);
}

}  // namespace

int Run(const Options& options, std::ostream& out, std::ostream& err) { return RunProgram(options, out, err, nullptr); }

int PlayBack(const std::string& file, app_playback::End& end, std::ostream& err) {
    Options options;
    options.replay = file;
    options.headless = true;
    std::ostream none(nullptr);
    return RunProgram(options, none, err, &end);
}

int Main(int argc, char** argv) {
    std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    const host::Result<Options> parsed = ParseArguments(args);
    if (!parsed) {
        // The error and where to look, not the whole help over the error.
        std::cerr << "twinlink: " << parsed.error() << "\nTry 'twinlink --help'\n";
        return kExitUsage;
    }
    return Run(*parsed, std::cout, std::cerr);
}

}  // namespace program
