// The game's live mix, recorded: the real scenes run on the headless SDL backend while SDL's
// disk audio driver writes everything the mixer puts out to a file, which the test then reads
// back. The frames are held to the wall clock, so the sounds overlap in the recording as they
// would for a player.

#include <SDL.h>
#include <SDL_mixer.h>

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "app/program/ads_setup.hpp"
#include "app/generated/game_assets.hpp"
#include "app/scenes/scenes.hpp"
#include "app/headless/script.hpp"
#include "app/headless/script_runner.hpp"
#include "host/engine.hpp"
#include "host/game_object.hpp"
#include "host/memory_prefs_store.hpp"
#include "host/prefs.hpp"
#include "host/sdl/sdl_backend.hpp"
#include "host/time.hpp"

namespace fs = std::filesystem;

namespace {

// Holds every frame back until the wall clock has caught up with the engine's clock.
class WallClockPacer : public host::Component {
public:
    void Update() override {
        std::this_thread::sleep_until(start_ + std::chrono::duration<double>(host::Time::unscaledTimeAsDouble()));
    }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

struct Recording {
    int frequency = 0;
    int channels = 0;
    std::vector<float> samples;  // interleaved, full scale = 1
};

struct Level {
    float peak = 0.0f;
    long clipped = 0;  // samples at or beyond full scale
};

Level Measure(const std::vector<float>& s, std::size_t from = 0, std::size_t to = SIZE_MAX) {
    Level level;
    for (std::size_t i = from; i < std::min(to, s.size()); ++i) {
        const float a = std::fabs(s[i]);
        level.peak = std::max(level.peak, a);
        if (a >= 32767.0f / 32768.0f) ++level.clipped;
    }
    return level;
}

class MixTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        file_ = fs::path(::testing::TempDir()) /
                ("twinlink_mix_" + std::string(info->name()) + "_" + std::to_string(::getpid()) + ".raw");
        fs::remove(file_);
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", file_.string().c_str(), 1);
        host::Prefs::SetStore(std::make_unique<host::MemoryPrefsStore>());
    }
    void TearDown() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        unsetenv("SDL_DISKAUDIOFILE");
        if (!HasFailure()) fs::remove(file_);
    }

    // Plays `source` (script commands) from the home screen on, in real time, and returns what
    // the mixer put out.
    Recording Play(const std::string& source) {
        Recording rec;
        auto parsed = script::Parse(source);
        if (auto* error = std::get_if<script::ParseError>(&parsed)) {
            ADD_FAILURE() << "line " << error->line << ": " << error->message;
            return rec;
        }
        Uint16 format = 0;
        {
            host::sdl::SdlOptions options;
            options.headless = true;
            options.drawEveryFrame = false;
            host::Engine engine(std::make_unique<host::sdl::SdlBackend>(options));
            if (!static_cast<host::sdl::SdlBackend&>(engine.backend()).audioOpen()) {
                ADD_FAILURE() << "the disk audio driver did not open: " << SDL_GetError();
                return rec;
            }
            if (Mix_QuerySpec(&rec.frequency, &format, &rec.channels) == 0) {
                ADD_FAILURE() << "no mixer format";
                return rec;
            }
            app::generated::ArtOptions art;
            art.emoji = false;
            std::string error;
            if (!game_assets::Register(engine, error, art)) {
                ADD_FAILURE() << error;
                return rec;
            }
            // No ads: nothing comes over the screens the script plays.
            app_ads::AdSetup ads;
            ads.mode = ad_network::SimulationMode::Off;
            app_ads::Configure(std::move(ads));
            app_scenes::RegisterScenes(engine);
            host::GameObject* pacer = host::GameObject::Create("WallClockPacer");
            pacer->AddComponent<WallClockPacer>();
            pacer->DontDestroyOnLoad();
            engine.LoadScene(0);
            ScriptRunner runner(engine);
            if (!runner.WaitForScene(app_scenes::kHomeScene, 10.0)) {
                ADD_FAILURE() << "the home screen did not come up";
                return rec;
            }
            if (auto failure = runner.Run(std::get<std::vector<script::Command>>(parsed))) {
                ADD_FAILURE() << "script line " << failure->line << ": " << failure->message;
                return rec;
            }
            engine.Quit();
        }
        std::ifstream in(file_, std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (SDL_AUDIO_ISFLOAT(format) && SDL_AUDIO_BITSIZE(format) == 32) {
            rec.samples.resize(bytes.size() / 4);
            std::memcpy(rec.samples.data(), bytes.data(), rec.samples.size() * 4);
        } else if (SDL_AUDIO_ISSIGNED(format) && SDL_AUDIO_BITSIZE(format) == 16) {
            rec.samples.resize(bytes.size() / 2);
            for (std::size_t i = 0; i < rec.samples.size(); ++i) {
                std::int16_t v;
                std::memcpy(&v, bytes.data() + 2 * i, 2);
                rec.samples[i] = static_cast<float>(v) / 32768.0f;
            }
        } else {
            ADD_FAILURE() << "unexpected mixer format " << format;
        }
        return rec;
    }

    // The index of the first sample above `level`, or the recording's size.
    static std::size_t FirstAbove(const std::vector<float>& s, float level, std::size_t from = 0) {
        for (std::size_t i = from; i < s.size(); ++i)
            if (std::fabs(s[i]) > level) return i;
        return s.size();
    }

    fs::path file_;
};

// The start of a new game plays the level-complete sound twice in one frame over the music; a
// burst of matches (two taps and the match sound each) follows it in the second case. Nothing
// may reach full scale, and the music comes in without a step from silence.
TEST_F(MixTest, ANewGameAndABurstOfMatchesOverTheMusicNeverReachFullScale) {
    std::string burst = "wait 1\nclick DynamicButton\nwait 1.5\n";
    for (int i = 0; i < 10; ++i) burst += "pair\n";
    burst += "wait 0.5\n";
    const struct {
        const char* what;
        std::string script;
    } cases[] = {
        {"a new game's start", "wait 1\nclick DynamicButton\nwait 2\n"},
        {"a burst of matches", burst},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Recording rec = Play(c.script);
        ASSERT_GT(rec.frequency, 0);
        ASSERT_GT(rec.channels, 0);
        ASSERT_GT(rec.samples.size(), static_cast<std::size_t>(rec.frequency * rec.channels * 3))
            << "the recording is shorter than the run";

        const Level all = Measure(rec.samples);
        std::cout << "mix, " << c.what << ": " << rec.samples.size() / rec.channels / static_cast<double>(rec.frequency)
                  << " s, peak " << all.peak << ", " << all.clipped << " samples at full scale\n";
        EXPECT_EQ(all.clipped, 0) << "peak " << all.peak;
        EXPECT_LT(all.peak, 1.0f);
        EXPECT_GT(all.peak, 0.3f) << "the game was not heard";

        // The music is the first thing heard: over its first 10 ms it stays close to silence.
        const std::size_t onset = FirstAbove(rec.samples, 1e-4f);
        ASSERT_LT(onset, rec.samples.size());
        const std::size_t tenMs = static_cast<std::size_t>(rec.frequency * rec.channels / 100);
        EXPECT_LT(Measure(rec.samples, onset, onset + tenMs).peak, 0.01f);
    }
}

}  // namespace
