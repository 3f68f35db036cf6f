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
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "app/generated/art_and_sound.hpp"
#include "app/generated/game_assets.hpp"
#include "app/headless/script.hpp"
#include "app/headless/script_runner.hpp"
#include "app/program/ads_setup.hpp"
#include "app/scenes/scenes.hpp"
#include "host/audio_clip.hpp"
#include "host/engine.hpp"
#include "host/game_object.hpp"
#include "host/memory_prefs_store.hpp"
#include "host/prefs.hpp"
#include "host/random.hpp"
#include "host/resources.hpp"
#include "host/sdl/sdl_backend.hpp"
#include "host/time.hpp"

namespace fs = std::filesystem;

namespace {

// The headless SDL backend with every frame held back until the wall clock has caught up with
// the engine's clock. The pacing sits in the backend, not in a scene's component, so that it
// goes on while a full-screen ad holds the scenes.
class WallClockBackend : public host::sdl::SdlBackend {
public:
    using SdlBackend::SdlBackend;
    void PollInput(host::InputEvents& events) override {
        const auto engineTime = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double>(host::Time::unscaledTimeAsDouble()));
        // The clocks are matched at the first frame, not when the backend is made: the art and
        // sound are generated in between, and frames run then must not race to catch up.
        if (!started_) {
            start_ = std::chrono::steady_clock::now() - engineTime;
            started_ = true;
        }
        std::this_thread::sleep_until(start_ + engineTime);
        SdlBackend::PollInput(events);
    }

private:
    bool started_ = false;
    std::chrono::steady_clock::time_point start_;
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

    // What a recorded run plays: a script from the home screen on, with the ads of `ads`, and
    // the clips named in `silenced` replaced by silence of the same length (so that what is
    // left, the music say, can be measured alone).
    struct Session {
        std::string script;
        ad_network::SimulationMode ads = ad_network::SimulationMode::Off;
        std::vector<std::string> silenced;
        std::uint64_t seed = 7;
    };

    // Plays `source` (script commands) from the home screen on, in real time, and returns what
    // the mixer put out.
    Recording Play(const std::string& source) { return Play(Session{source, ad_network::SimulationMode::Off, {}}); }

    Recording Play(const Session& session) {
        Recording rec;
        auto parsed = script::Parse(session.script);
        if (!parsed) {
            ADD_FAILURE() << "line " << parsed.error().line << ": " << parsed.error().message;
            return rec;
        }
        Uint16 format = 0;
        {
            host::sdl::SdlOptions options;
            options.headless = true;
            options.drawEveryFrame = false;
            host::Engine engine(std::make_unique<WallClockBackend>(options));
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
            if (const host::Status assets = game_assets::Register(engine, art); !assets) {
                ADD_FAILURE() << assets.error();
                return rec;
            }
            for (const std::string& path : app::generated::ClipPaths())
                if (host::AudioClipPtr clip = host::Resources::LoadAudioClip(path))
                    clips_[path.substr(path.rfind('/') + 1)] = clip;
            for (const std::string& name : session.silenced) {
                const std::string path = "sounds/" + name;
                host::AudioClipPtr clip = host::Resources::LoadAudioClip(path);
                if (!clip) {
                    ADD_FAILURE() << "no clip " << path << " to silence";
                    return rec;
                }
                host::Resources::RegisterAudioClip(
                    path, host::MakeAudioClip(name, std::vector<float>(clip->samples.size(), 0.0f), clip->sampleRate));
            }
            if (host::AudioClipPtr music = host::Resources::LoadAudioClip("sounds/music"))
                musicJump_ = LargestJump(*music);
            // A returning player (no welcome gift over the home screen); ads only where asked.
            if (session.ads != ad_network::SimulationMode::Off) host::Prefs::SetInt("SessionCount", 1);
            app_ads::AdSetup ads;
            ads.mode = session.ads;
            app_ads::Configure(std::move(ads));
            // One board for every run: where the pairs lie decides where the chimes sit.
            host::Random::Seed(session.seed);
            app_scenes::RegisterScenes(engine);
            engine.LoadScene(0);
            ScriptRunner runner(engine);
            if (!runner.WaitForScene(app_scenes::kHomeScene, 10.0)) {
                ADD_FAILURE() << "the home screen did not come up";
                return rec;
            }
            if (auto failure = runner.Run(*parsed)) {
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

    // The largest jump between neighbouring samples of a looping mono clip (its end runs into
    // its start).
    static float LargestJump(const host::AudioClip& clip) {
        const std::vector<float>& s = clip.samples;
        float jump = s.empty() ? 0.0f : std::fabs(s.front() - s.back());
        for (std::size_t i = 1; i < s.size(); ++i) jump = std::max(jump, std::fabs(s[i] - s[i - 1]));
        return jump;
    }

    // The largest jump between neighbouring samples of one channel over [from, to) (indices into
    // the interleaved samples), and where it is.
    struct Step {
        float size = 0.0f;
        std::size_t at = 0;
    };
    static Step LargestStep(const Recording& rec, std::size_t from = 0, std::size_t to = SIZE_MAX) {
        Step step;
        const std::size_t n = static_cast<std::size_t>(rec.channels);
        to = std::min(to, rec.samples.size());
        for (std::size_t i = std::max(from, n); i < to; ++i) {
            const float d = std::fabs(rec.samples[i] - rec.samples[i - n]);
            if (d > step.size) step = {d, i};
        }
        return step;
    }

    // The silent stretches (every sample below `level`) of at least `seconds`, as [begin, end)
    // index ranges, the recording's own silent start left out.
    static std::vector<std::pair<std::size_t, std::size_t>> Gaps(const Recording& rec, double seconds,
                                                                 float level = 1e-4f) {
        std::vector<std::pair<std::size_t, std::size_t>> gaps;
        const std::size_t least = static_cast<std::size_t>(seconds * rec.frequency * rec.channels);
        std::size_t i = FirstAbove(rec.samples, level);
        while (i < rec.samples.size()) {
            std::size_t begin = i;
            while (begin < rec.samples.size() && std::fabs(rec.samples[begin]) > level) ++begin;
            std::size_t end = begin;
            while (end < rec.samples.size() && std::fabs(rec.samples[end]) <= level) ++end;
            if (end - begin >= least) gaps.emplace_back(begin, end);
            i = end;
        }
        return gaps;
    }

    std::size_t Samples(const Recording& rec, double seconds) const {
        return static_cast<std::size_t>(seconds * rec.frequency) * static_cast<std::size_t>(rec.channels);
    }

    fs::path file_;
    float musicJump_ = 0.0f;
    std::map<std::string, host::AudioClipPtr> clips_;  // the game's own clips, by name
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

// Every effect's clip, to be silenced where the music is measured alone.
std::vector<std::string> Effects() {
    std::vector<std::string> names;
    for (const std::string& path : app::generated::ClipPaths()) {
        const std::string name = path.substr(path.rfind('/') + 1);
        if (name != "music") names.push_back(name);
    }
    return names;
}

// Every change of what the music does (its switch, the app's pause and resume, a full-screen
// ad) ramps: with the effects silenced, no step anywhere in the recording is larger than the
// music's own largest jump between neighbouring samples, and the music comes back from each
// silence with a fade instead of at full level in the middle of a phrase.
TEST_F(MixTest, SwitchesPausesAndAdsRampTheMusicAndItComesBackWithAFade) {
    std::string level = "click DynamicButton\nwait 1.5\n";
    for (int i = 0; i < 25; ++i) level += "pair\n";
    const struct {
        const char* what;
        std::string script;
        ad_network::SimulationMode ads;
    } cases[] = {
        {"the music switch",
         "wait 1.5\nclick SettingsButton\nwait 0.8\nclick MusicButton\nwait 1\nclick MusicButton\nwait 3.2\n",
         ad_network::SimulationMode::Off},
        {"the app's pause and resume", "wait 1.5\nfocus out\nwait 1\nfocus in\nwait 3.2\n",
         ad_network::SimulationMode::Off},
        {"an interstitial at a level's end", level + "wait 3\nclick InterstitialCloseButton\nwait 3.2\n",
         ad_network::SimulationMode::Fill},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Recording rec = Play(Session{c.script, c.ads, Effects()});
        ASSERT_GT(rec.samples.size(), Samples(rec, 4.0)) << "the recording is shorter than the run";
        ASSERT_GT(musicJump_, 0.0f);
        const auto gaps = Gaps(rec, 0.3);
        ASSERT_EQ(gaps.size(), 1u) << "the music did not go quiet once and come back";
        const std::size_t around = Samples(rec, 0.03);
        for (std::size_t edge : {gaps[0].first, gaps[0].second}) {
            const Step step = LargestStep(rec, edge > around ? edge - around : 0, edge + around);
            std::cout << "mix, " << c.what << (edge == gaps[0].first ? ", going quiet" : ", coming back")
                      << ": largest step " << step.size << " against the music's own " << musicJump_ << "\n";
        }
        // The music sits in the middle: both sides the same, sample for sample.
        ASSERT_EQ(rec.channels, 2);
        std::size_t offCentre = 0;
        for (std::size_t i = 0; i + 1 < rec.samples.size(); i += 2) offCentre += rec.samples[i] != rec.samples[i + 1];
        EXPECT_EQ(offCentre, 0u);
        const Step largest = LargestStep(rec);
        EXPECT_LE(largest.size, musicJump_ * 1.01f)
            << "a step at " << largest.at / rec.channels / static_cast<double>(rec.frequency) << " s";
        // Out with a ramp: the last 5 ms before the silence well below the 30 ms before them.
        const std::size_t quiet = gaps[0].first;
        EXPECT_LT(Measure(rec.samples, quiet - Samples(rec, 0.005), quiet).peak,
                  0.5f * Measure(rec.samples, quiet - Samples(rec, 0.035), quiet - Samples(rec, 0.005)).peak);
        // Back with a fade: quiet over its first 50 ms, at its own level a few seconds later.
        const std::size_t back = gaps[0].second;
        EXPECT_LT(Measure(rec.samples, back, back + Samples(rec, 0.05)).peak, 0.02f);
        EXPECT_GT(Measure(rec.samples, back + Samples(rec, 2.6), back + Samples(rec, 3.1)).peak, 0.05f);
    }
}

// The sounds of a run, one at a time: [begin, end) index ranges of the recording between
// silences (every sample at most `level`) of at least `seconds`.
std::vector<std::pair<std::size_t, std::size_t>> Sounds(const std::vector<float>& s, int channels, int rate,
                                                        double seconds = 0.05, float level = 1e-4f) {
    std::vector<std::pair<std::size_t, std::size_t>> sounds;
    const std::size_t least = static_cast<std::size_t>(seconds * rate) * static_cast<std::size_t>(channels);
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && std::fabs(s[i]) <= level) ++i;
        if (i == s.size()) break;
        const std::size_t begin = i;
        std::size_t last = i;  // the last loud sample so far
        while (i < s.size() && i - last < least) {
            if (std::fabs(s[i]) > level) last = i;
            ++i;
        }
        sounds.emplace_back(begin, last + 1);
    }
    return sounds;
}

// A one-shot ends when the mixer has played it out, not when the frames have counted its
// length: each click of the buttons and the level-complete sound is heard whole, as long as
// the clip itself is audible (everything else silenced).
TEST_F(MixTest, EveryOneShotIsHeardToItsEnd) {
    std::string level = "click DynamicButton\nwait 1.5\n";
    for (int i = 0; i < 25; ++i) level += "pair\nwait 0.15\n";
    level += "wait 2\n";
    const struct {
        const char* what;
        const char* clip;
        std::string script;
        std::size_t atLeast;  // sounds
    } cases[] = {
        {"the clicks of the home screen's buttons", "click",
         "wait 1\nclick SettingsButton\nwait 0.7\nclick SettingsCloseButton\nwait 0.7\nclick ModesButton\nwait 0.7\n"
         "click ModeCloseButton\nwait 0.7\nclick SettingsButton\nwait 0.7\nclick SettingsCloseButton\nwait 0.7\n",
         6},
        {"the level-complete sound at a level's end", "levelComplete", level, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> silenced = Effects();
        silenced.push_back("music");
        silenced.erase(std::find(silenced.begin(), silenced.end(), c.clip));
        const Recording rec = Play(Session{c.script, ad_network::SimulationMode::Off, silenced});
        ASSERT_GT(rec.samples.size(), Samples(rec, 2.0));
        const host::AudioClipPtr clip = clips_[c.clip];
        ASSERT_TRUE(clip);
        // The clip's own audible stretch, in the recording's interleaved samples.
        const auto own = Sounds(clip->samples, 1, clip->sampleRate);
        ASSERT_EQ(own.size(), 1u);
        const std::size_t whole = (own[0].second - own[0].first) * static_cast<std::size_t>(rec.channels);
        const auto heard = Sounds(rec.samples, rec.channels, rec.frequency);
        EXPECT_GE(heard.size(), c.atLeast);
        int cut = 0;
        for (const auto& [begin, end] : heard)
            if (end - begin + Samples(rec, 0.001) < whole) ++cut;
        std::cout << "mix, " << c.what << ": " << cut << " of " << heard.size() << " cut short\n";
        EXPECT_EQ(cut, 0);
    }
}

// A full-screen ad at a level's end fades out the level-complete sound that is still sounding
// and drops it: nothing of it comes back after the ad (the music and the other effects
// silenced, so that the level-complete sound is all there is to hear). Its fade is no step.
TEST_F(MixTest, AnInterstitialDropsTheSoundThatWasPlayingWithAFade) {
    std::string script = "click DynamicButton\nwait 1.5\n";
    for (int i = 0; i < 25; ++i) script += "pair\n";
    script += "wait 3\nclick InterstitialCloseButton\nwait 2\n";
    std::vector<std::string> silenced = Effects();
    silenced.push_back("music");
    silenced.erase(std::find(silenced.begin(), silenced.end(), "levelComplete"));
    const Recording rec = Play(Session{script, ad_network::SimulationMode::Fill, silenced});
    ASSERT_GT(rec.samples.size(), Samples(rec, 4.0));
    const host::AudioClipPtr clip = clips_["levelComplete"];
    ASSERT_TRUE(clip);
    // Sounds a second of silence apart: the level-complete sound, and nothing after the ad.
    const auto heard = Sounds(rec.samples, rec.channels, rec.frequency, 1.0);
    ASSERT_GE(heard.size(), 1u) << "the level-complete sound was not heard";
    EXPECT_EQ(heard.size(), 1u) << "a sound came back after the ad";
    const std::size_t own = (heard[0].second - heard[0].first) / static_cast<std::size_t>(rec.channels);
    std::cout << "mix, the level-complete sound under an interstitial: " << own / static_cast<double>(rec.frequency)
              << " s of its " << clip->length() << " s heard, " << heard.size() - 1 << " sounds after the ad\n";
    EXPECT_LT(own, clip->samples.size()) << "the ad did not cut it";
    Recording clipAlone;
    clipAlone.channels = 1;
    clipAlone.samples = clip->samples;
    EXPECT_LE(LargestStep(rec).size, LargestStep(clipAlone).size * 1.01f);
}

// The match chime sits where the pair is: a little to the left or right by the pair's place
// across the board (its far side turned down, never below two thirds of its near side), while
// the recording holds nothing but chimes.
TEST_F(MixTest, EachChimeSitsWhereItsPairIs) {
    std::string script = "click DynamicButton\nwait 1.5\n";
    for (int i = 0; i < 12; ++i) script += "pair\nwait 0.4\n";
    std::vector<std::string> silenced = Effects();
    silenced.push_back("music");
    for (const char* chime : {"getScore", "getScore1", "getScore2", "getScore3", "getScore4"})
        silenced.erase(std::find(silenced.begin(), silenced.end(), chime));
    const Recording rec = Play(Session{script, ad_network::SimulationMode::Off, silenced});
    ASSERT_EQ(rec.channels, 2);
    const auto heard = Sounds(rec.samples, rec.channels, rec.frequency, 0.1);
    ASSERT_GE(heard.size(), 8u);
    int placed = 0;
    for (const auto& [begin, end] : heard) {
        float left = 0.0f, right = 0.0f;
        for (std::size_t i = begin - begin % 2; i + 1 < end; i += 2) {
            left = std::max(left, std::fabs(rec.samples[i]));
            right = std::max(right, std::fabs(rec.samples[i + 1]));
        }
        const float far = std::min(left, right), near = std::max(left, right);
        EXPECT_GT(far, 0.6f * near) << "more than a gentle pan";
        if (far < 0.95f * near) ++placed;
    }
    std::cout << "mix, chimes: " << placed << " of " << heard.size() << " off the middle\n";
    EXPECT_GE(placed, static_cast<int>(heard.size()) / 2) << "the chimes all sit in the middle";
}

}  // namespace
