// twinlink-sdl-demo: the SDL backend on its own. Shows a test scene shaped like the Hard play
// screen with the generated art and sound (a window, or headless with a screenshot), writes
// the generated atlas as PNG, or runs the game's real scenes drawing every frame (headless too,
// unlike twinlink, which draws headless frames only for screenshots).
//
//   twinlink-sdl-demo [--headless] [--frames N] [--screenshot FILE] [--theme fruit|animals|symbols] [--popup]
//   twinlink-sdl-demo --dump-art FILE
//   twinlink-sdl-demo --game [--headless --script FILE] [--data-dir DIR] [--seed N]

#include <SDL_image.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>

#include "app/generated/game_assets.hpp"
#include "app/generated/art_and_sound.hpp"
#include "app/program/program.hpp"
#include "app/scenes/scenes.hpp"
#include "app/headless/script.hpp"
#include "app/headless/script_runner.hpp"
#include "host/audio.hpp"
#include "host/data_dir.hpp"
#include "host/engine.hpp"
#include "host/input.hpp"
#include "host/log.hpp"
#include "host/null_backend.hpp"
#include "host/prefs.hpp"
#include "host/random.hpp"
#include "host/regular_file.hpp"
#include "host/render/textures.hpp"
#include "host/resources.hpp"
#include "host/sdl/sdl_backend.hpp"
#include "host/time.hpp"
#include "sdl_demo_scene.hpp"

namespace {

// Each mode reads only its own fields: RunDemo ignores dataDir, script and seed, and RunGame
// ignores theme, popup, frames and screenshot. Giving an option of another mode is no error.
struct Args {
    bool headless = false;
    bool popup = false;
    bool game = false;
    long frames = -1;  // -1: until the window closes (windowed) / 3 frames (headless)
    std::string screenshot;
    std::string theme = "fruit";
    std::string dumpArt;
    std::string script;
    std::string dataDir;
    // A negative seed means none was given, and RunGame then does not call Random::Seed; 0 is a
    // seed like any other.
    long long seed = -1;
};

// Expects rgba to hold w * h * 4 bytes, rows packed without padding: a width of 100 gives a pitch
// of 400 bytes. The surface borrows these pixels instead of copying them, so the vector must
// outlive it. The const_cast is there because SDL takes a plain pointer; saving only reads through
// it.
bool WritePng(const std::string& path, const std::vector<std::uint8_t>& rgba, int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), w, h, 32, w * 4,
                                                        SDL_PIXELFORMAT_RGBA32);
    // A surface that could not be made counts as a failed write, and the && keeps IMG_SavePNG from
    // being called with null.
    const bool ok = s && IMG_SavePNG(s, path.c_str()) == 0;
    if (s) SDL_FreeSurface(s);
    return ok;
}

// Registers the art on a backend without a window and reads the textures' pixels back from its
// render device, so no display is needed. Returns 1 when a texture is not found or a file cannot
// be written; the files written before that stay.
int DumpArt(const std::string& path) {
    auto backend = std::make_unique<host::NullBackend>();
    // The engine takes ownership of the backend in the next statement, so the plain pointer is
    // taken first. It may be used only while the engine lives.
    host::NullBackend* null = backend.get();
    host::Engine engine(std::move(backend));
    const auto report = app::generated::RegisterArtAndSound(engine);
    std::cout << "sprites " << report.sprites << ", clips " << report.clips << ", textures " << report.textures
              << (report.emojiThemes ? ", emoji themes" : ", symbol faces in the emoji themes") << "\n";
    for (int i = 0; i < report.textures; ++i) {
        const host::TextureInfo* info = host::Textures::FindByName("generated/atlas" + std::to_string(i));
        const host::NullRenderDevice::Texture* t = info ? null->render().Find(info->id) : nullptr;
        if (!t) return 1;
        // The first atlas goes to the path as given and later ones get their index appended: with
        // "art.png", the second is written to "art.png.1.png".
        const std::string file = i == 0 ? path : path + "." + std::to_string(i) + ".png";
        if (!WritePng(file, t->rgba, t->width, t->height)) {
            std::cerr << "cannot write " << file << "\n";
            return 1;
        }
        std::cout << file << ": " << t->width << " x " << t->height << "\n";
    }
    return 0;
}

// The script is read and parsed in full before the data folder is prepared, so a mistake in it
// ends the run with the store untouched. Returns 2 for a script that cannot be read or parsed or
// has a failing command, and 1 when the folder, the assets or the home screen fail.
int RunGame(const Args& args) {
    std::vector<script::Command> commands;
    if (!args.script.empty()) {
        const host::Result<std::string> text = host::ReadRegularFile(args.script, program::kMaxScriptBytes);
        if (!text) {
            std::cerr << "cannot read the script " << args.script << ": " << text.error() << "\n";
            return 2;
        }
        auto parsed = script::Parse(*text);
        if (!parsed) {
            std::cerr << args.script << ":" << parsed.error().line << ": " << parsed.error().message << "\n";
            return 2;
        }
        commands = std::move(parsed).value();
    }
    // Left empty without --data-dir, which leaves the choice of folder to PrepareDataDir.
    std::optional<std::filesystem::path> given;
    if (!args.dataDir.empty()) given = args.dataDir;
    const host::Result<std::filesystem::path> dataDir = host::PrepareDataDir(given);
    if (!dataDir) {
        std::cerr << dataDir.error() << "\n";
        return 1;
    }
    // The demo plays the game's scenes on the game's store: it takes the folder as the game does.
    const host::Result<std::unique_ptr<host::DataDirLock>> folderLock = host::DataDirLock::Acquire(*dataDir);
    // The lock object is a local of the whole function, so it outlives the engine's block below
    // and the last save of the preferences.
    if (!folderLock) {
        std::cerr << folderLock.error() << "\n";
        return 1;
    }
    host::Prefs::OpenStore(*dataDir);
    // Seeded before the engine exists and the first scene loads, so that random numbers drawn
    // while loading already follow the seed.
    if (args.seed >= 0) host::Random::Seed(static_cast<std::uint64_t>(args.seed));
    host::sdl::SdlOptions options;
    options.headless = args.headless;
    options.drawEveryFrame = true;
    int status = 0;
    {
        host::Engine engine(std::make_unique<host::sdl::SdlBackend>(options));
        if (const host::Status assets = game_assets::Register(engine); !assets) {
            std::cerr << assets.error() << "\n";
            return 1;
        }
        app_scenes::RegisterScenes(engine);
        engine.LoadScene(0);
        // Only the headless branch plays the commands. Without a script the list is empty, and the
        // run ends once the home screen has come up. A window instead steps until the engine
        // quits.
        if (args.headless) {
            ScriptRunner runner(engine);
            if (!runner.WaitForScene(app_scenes::kHomeScene, 10.0)) {
                std::cerr << "the home screen did not come up\n";
                status = 1;
            } else if (auto failure = runner.Run(commands)) {
                std::cerr << args.script << ":" << failure->line << ": " << failure->message << "\n";
                status = 2;
            }
        } else {
            while (!engine.hasQuit()) engine.Step();
        }
        // Reached after a failed command or a missing home screen too, so those runs also quit the
        // engine and save.
        engine.Quit();
        host::Prefs::Save();
    }
    // The engine is destroyed at the end of the block above; this second save keeps preferences
    // set during that teardown.
    host::Prefs::Save();
    return status;
}

int RunDemo(const Args& args) {
    // Taken before the backend is created, so the time reported for the first frame includes
    // starting SDL and generating the art and sound.
    const auto started = std::chrono::steady_clock::now();
    host::sdl::SdlOptions options;
    options.headless = args.headless;
    auto backend = std::make_unique<host::sdl::SdlBackend>(options);
    host::sdl::SdlBackend* sdl = backend.get();
    host::Engine engine(std::move(backend));
    host::Time::SetTargetFrameRate(60);
    const auto report = app::generated::RegisterArtAndSound(engine);
    sdl_demo::DemoScene scene = sdl_demo::BuildDemoScene(args.theme, args.popup);
    auto* sounds = host::GameObject::Create("Sounds")->AddComponent<host::AudioSource>();
    auto* music = host::GameObject::Create("Music")->AddComponent<host::AudioSource>();
    music->SetClip(host::Resources::LoadAudioClip("sounds/music"));
    music->SetLoop(true);
    music->SetVolume(0.6f);
    music->Play();
    const host::AudioClipPtr click = host::Resources::LoadAudioClip("sounds/click");

    // An explicit --frames wins in both modes, and 0 steps no frame at all. Otherwise headless
    // stops after 3, and -1 lets a window run until it is closed.
    const long frames = args.frames >= 0 ? args.frames : (args.headless ? 3 : -1);
    long frame = 0;
    double slowest = 0.0, total = 0.0;
    while (!engine.hasQuit() && (frames < 0 || frame < frames)) {
        sdl_demo::AnimateDemoScene(scene, static_cast<int>(frame));
        const auto t0 = std::chrono::steady_clock::now();
        engine.Step();
        if (frame == 0) {
            const double first = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
            std::cout << "first frame after " << first * 1000.0 << " ms (" << sdl->rendererName() << " on "
                      << sdl->videoDriver() << ", " << report.sprites << " sprites, "
                      << (report.emojiThemes ? "emoji" : "no emoji: " + report.emojiProblem) << ")\n";
        }
        if (host::Input::GetMouseButtonDown(0)) sounds->PlayOneShot(click);
        const double dt = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        // The first frame is kept out of the timings, as its start-up work would distort the mean
        // and the slowest.
        if (frame > 0) {
            slowest = std::max(slowest, dt);
            total += dt;
        }
        ++frame;
    }
    // The total covers one frame fewer than were run: after 3 frames it is divided by 2. The test
    // also avoids dividing by zero after a single frame.
    if (frame > 1)
        std::cout << frame << " frames, " << sdl->lastDrawCalls() << " draw calls a frame, mean frame "
                  << total / static_cast<double>(frame - 1) * 1000.0 << " ms (pacing included), slowest "
                  << slowest * 1000.0 << " ms\n";
    // Taken after the loop, when the last step is done; a failure gives exit status 1.
    if (!args.screenshot.empty() && !sdl->Screenshot(args.screenshot)) return 1;
    return 0;
}

}  // namespace

// The mode is chosen after all arguments are read, so their order does not matter: --dump-art goes
// before --game, and with neither the demo scene runs. A repeated option keeps its last value.
int main(int argc, char** argv) {
    Args args;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Moves i onto the value, so that the loop does not then read it as an option.
        auto next = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
        if (a == "--headless")
            args.headless = true;
        else if (a == "--popup")
            args.popup = true;
        else if (a == "--game")
            args.game = true;
        else if (a == "--frames")
            args.frames = std::atol(next().c_str());
        else if (a == "--screenshot")
            args.screenshot = next();
        else if (a == "--theme")
            args.theme = next();
        else if (a == "--dump-art")
            args.dumpArt = next();
        else if (a == "--script")
            args.script = next();
        else if (a == "--data-dir")
            args.dataDir = next();
        else if (a == "--seed")
            args.seed = std::atoll(next().c_str());
        else {
            std::cerr
                << "usage: twinlink-sdl-demo [--headless] [--frames N] [--screenshot FILE] [--theme KEY] "
                   "[--popup] | --dump-art FILE | --game [--headless --script FILE] [--data-dir DIR] [--seed N]\n";
            return 2;
        }
    }
    // An exception from any mode has unwound that mode's engine by the time it is caught, and
    // becomes a message and exit status 1.
    try {
        if (!args.dumpArt.empty()) return DumpArt(args.dumpArt);
        if (args.game) return RunGame(args);
        return RunDemo(args);
    } catch (const std::exception& e) {
        std::cerr << "twinlink-sdl-demo: " << e.what() << "\n";
        return 1;
    }
}
