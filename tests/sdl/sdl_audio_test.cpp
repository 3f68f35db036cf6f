// The SDL_mixer device on SDL's dummy audio driver, and the silent path without a device.

#include <SDL.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "host/audio.hpp"
#include "host/audio_clip.hpp"
#include "host/game_object.hpp"
#include "host/log.hpp"
#include "host/sdl/sdl_audio.hpp"
#include "host/sdl/sdl_backend.hpp"
#include "sdl/sdl_test_support.hpp"

namespace {

// Plays generated sine clips through the SDL_mixer device and checks which channel, volume and
// pause state each voice gets, what samples come out, and what happens when no driver opens. The
// caller picks a number for each voice, and the device finds the mixer channel from that number.
// Three tests open a device directly. The last one goes through the engine and its backend, so the
// failed opening is met the way a game would meet it.
host::AudioClipPtr Tone(const std::string& name, float seconds) {
    std::vector<float> s(static_cast<std::size_t>(seconds * 44100.0f));
    for (std::size_t i = 0; i < s.size(); ++i) s[i] = 0.5f * std::sin(static_cast<float>(i) * 0.06f);
    return host::MakeAudioClip(name, std::move(s));
}

class SdlAudioTest : public ::testing::Test {
protected:
    // The test framework builds a new fixture for each test, so this runs before each test body
    // and before a device exists.
    SdlAudioTest() { sdl_test::UseDummyDrivers(); }
};

TEST_F(SdlAudioTest, OverlappingVoicesVolumeStopAndPauseOnTheDummyDriver) {
    host::sdl::SdlAudioDevice device;
    ASSERT_TRUE(device.open()) << SDL_GetError();
    EXPECT_GT(device.frequency(), 0);
    EXPECT_TRUE(device.ReportsEnds());
    const host::AudioClipPtr clip = Tone("tone", 2.0f);
    device.Play(1, clip, 1.0f, false);
    device.Play(2, clip, 0.5f, false);  // the same clip again, overlapping
    device.Play(3, Tone("music", 1.0f), 0.25f, true);
    EXPECT_EQ(device.SoundingVoices(), 3);
    EXPECT_FLOAT_EQ(device.TargetVolumeOf(2), 0.5f);
    EXPECT_EQ(device.convertedClips(), 2u);  // one conversion per clip, not per voice

    device.SetVolume(3, 1.0f);
    EXPECT_FLOAT_EQ(device.TargetVolumeOf(3), 1.0f);
    device.SetPaused(true);
    EXPECT_TRUE(device.paused());
    device.Play(4, clip, 1.0f, false);  // started while paused: waits too
    EXPECT_TRUE(device.Has(4));
    device.SetPaused(false);
    EXPECT_FALSE(device.paused());

    device.Stop(1);
    EXPECT_FLOAT_EQ(device.TargetVolumeOf(1), -1.0f);
    EXPECT_GE(device.TargetVolumeOf(2), 0.0f);
    device.Stop(99);  // unknown: ignored
    EXPECT_EQ(device.SoundingVoices(), 3);
}

// The mix says when a clip has played to its end; a stopped voice ramps out and is never
// reported, and the same clip's next voice is a voice of its own.
TEST_F(SdlAudioTest, AVoiceThatPlayedToItsEndIsReportedOnceAndAStoppedOneNever) {
    host::sdl::SdlAudioDevice device;
    ASSERT_TRUE(device.open());
    const host::AudioClipPtr blip = Tone("blip", 0.25f);
    device.Play(1, blip, 1.0f, false);
    device.Play(2, Tone("long", 2.0f), 1.0f, false);
    device.Stop(2);
    std::vector<host::VoiceId> ended;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (device.Has(1) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_FALSE(device.Has(1)) << "the dummy driver did not play the clip through";
    for (host::VoiceId id : device.TakeEnded()) ended.push_back(id);
    EXPECT_EQ(ended, std::vector<host::VoiceId>{1});
    EXPECT_FALSE(device.Has(2));
    EXPECT_TRUE(device.TakeEnded().empty());
    device.Play(3, blip, 1.0f, false);
    EXPECT_EQ(device.SoundingVoices(), 1);
}

// What SDL's disk driver writes, read back (interleaved float frames).
struct DiskRecording {
    int rate = 0;
    int channels = 0;
    std::vector<float> samples;

    std::size_t At(double seconds) const { return static_cast<std::size_t>(seconds * rate) * channels; }
    float Peak(std::size_t from, double seconds, int channel = -1) const {
        float p = 0.0f;
        const std::size_t to = std::min(samples.size(), from + At(seconds));
        for (std::size_t i = from; i < to; ++i)
            if (channel < 0 || static_cast<int>(i % channels) == channel) p = std::max(p, std::fabs(samples[i]));
        return p;
    }
    // The largest jump between neighbouring samples of one channel.
    float LargestStep() const {
        float step = 0.0f;
        for (std::size_t i = channels; i < samples.size(); ++i)
            step = std::max(step, std::fabs(samples[i] - samples[i - channels]));
        return step;
    }
    std::size_t Onset() const {
        std::size_t onset = 0;
        while (onset < samples.size() && std::fabs(samples[onset]) < 1e-5f) ++onset;
        return onset - onset % channels;
    }
};

// Runs `play` on a device whose output goes to a file, and reads the file back.
template <class Play>
DiskRecording Record(const std::string& what, Play play) {
    const std::string file =
        (std::filesystem::temp_directory_path() / ("twinlink_sdl_" + what + "_" + std::to_string(getpid()) + ".raw"))
            .string();
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    DiskRecording rec;
    {
        host::sdl::SdlAudioDevice device;
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (!device.open()) {
            ADD_FAILURE() << SDL_GetError();
            return rec;
        }
        rec.rate = device.frequency();
        rec.channels = device.channels();
        play(device);
    }
    std::ifstream in(file, std::ios::binary);
    float v;
    while (in.read(reinterpret_cast<char*>(&v), sizeof v)) rec.samples.push_back(v);
    std::filesystem::remove(file);
    return rec;
}

host::AudioClipPtr Steady(float level, float seconds) {
    std::vector<float> s(static_cast<std::size_t>(seconds * 44100.0f));
    for (std::size_t i = 0; i < s.size(); ++i) s[i] = level * std::sin(static_cast<float>(i) * 0.0627f);
    return host::MakeAudioClip("steady", std::move(s));
}

void Sleep(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// The fade-in and the output limiter, heard in what SDL's disk driver writes: a tone that fades
// in from silence, and two loud tones together that never reach full scale.
TEST_F(SdlAudioTest, AFadeRisesFromTheFirstSampleAndTheOutputNeverReachesFullScale) {
    const DiskRecording rec = Record("fade", [](host::sdl::SdlAudioDevice& device) {
        device.Play(1, Steady(0.5f, 1.5f), 1.0f, false, 0.5f);
        Sleep(800);
        const host::AudioClipPtr loud = Steady(0.9f, 0.5f);
        device.Play(2, loud, 1.0f, false);
        device.Play(3, loud, 1.0f, false);  // 0.5 + 0.9 + 0.9 in phase
        Sleep(600);
    });
    ASSERT_GT(rec.samples.size(), rec.At(1.0));
    const std::size_t onset = rec.Onset();
    ASSERT_LT(onset, rec.samples.size());
    EXPECT_LT(rec.Peak(onset, 0.01), 0.015f) << "the fade starts from silence";
    EXPECT_NEAR(rec.Peak(onset + rec.At(0.245), 0.01), 0.25f, 0.04f) << "half-way, half the level";
    EXPECT_NEAR(rec.Peak(onset + rec.At(0.6), 0.1), 0.5f, 0.02f) << "then the tone's own level";
    float all = 0.0f;
    for (float s : rec.samples) all = std::max(all, std::fabs(s));
    EXPECT_GT(all, 0.8f) << "the loud tones were not heard";
    EXPECT_LT(all, 0.99f);
}

// Every change of a voice's gain is a ramp: a volume change, a stop, a mute and the return
// from it, a pause and its end. Over a steady tone, no step of the output is larger than the
// tone's own largest jump between neighbouring samples; the voice with a fade-in comes back
// from silence with its fade. And a panned voice is turned down on the far side only.
TEST_F(SdlAudioTest, EveryChangeOfGainIsARampAndAPannedVoiceKeepsItsNearSide) {
    const float level = 0.5f;
    const float ownJump = level * 0.0627f;
    const struct {
        const char* what;
        void (*play)(host::sdl::SdlAudioDevice&);
        bool comesBackWithFade;  // after the silence in the middle
    } cases[] = {
        {"a volume change and a stop",
         [](host::sdl::SdlAudioDevice& d) {
             d.Play(1, Steady(0.5f, 3.0f), 1.0f, false);
             Sleep(300);
             d.SetVolume(1, 0.2f);
             Sleep(300);
             d.SetVolume(1, 1.0f);
             Sleep(300);
             d.Stop(1);
             Sleep(200);
         },
         false},
        {"a mute and back, with a fade-in",
         [](host::sdl::SdlAudioDevice& d) {
             d.Play(1, Steady(0.5f, 4.0f), 1.0f, true, 0.3f);
             Sleep(600);
             d.SetVolume(1, 0.0f);
             Sleep(400);
             d.SetVolume(1, 1.0f);
             Sleep(700);
         },
         true},
        {"a pause and its end, with a fade-in",
         [](host::sdl::SdlAudioDevice& d) {
             d.Play(1, Steady(0.5f, 4.0f), 1.0f, true, 0.3f);
             Sleep(600);
             d.SetPaused(true);
             Sleep(400);
             d.SetPaused(false);
             Sleep(700);
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const DiskRecording rec = Record("ramps", c.play);
        ASSERT_GT(rec.samples.size(), rec.At(1.0));
        EXPECT_LE(rec.LargestStep(), ownJump * 1.01f);
        if (!c.comesBackWithFade) continue;
        // The silence in the middle, and the first 20 ms after it.
        std::size_t quiet = rec.Onset() + rec.At(0.4);
        while (quiet < rec.samples.size() && std::fabs(rec.samples[quiet]) > 1e-6f) ++quiet;
        std::size_t back = quiet;
        while (back < rec.samples.size() && std::fabs(rec.samples[back]) <= 1e-6f) ++back;
        ASSERT_LT(back, rec.samples.size()) << "it did not come back";
        EXPECT_GT(back - quiet, rec.At(0.3)) << "it did not go quiet";
        EXPECT_LT(rec.Peak(back, 0.02), 0.1f * level) << "back at once, not with its fade";
        EXPECT_GT(rec.Peak(back + rec.At(0.35), 0.1), 0.9f * level);
    }

    const DiskRecording panned = Record("pan", [](host::sdl::SdlAudioDevice& d) {
        d.Play(1, Steady(0.5f, 0.6f), 1.0f, false, 0.0f, 0.4f);  // to the right
        Sleep(700);
    });
    ASSERT_EQ(panned.channels, 2);
    const std::size_t onset = panned.Onset();
    EXPECT_NEAR(panned.Peak(onset + panned.At(0.1), 0.2, 1), level, 0.01f) << "the near side keeps its level";
    EXPECT_NEAR(panned.Peak(onset + panned.At(0.1), 0.2, 0), 0.6f * level, 0.01f) << "the far side is turned down";
}

TEST_F(SdlAudioTest, WithoutADeviceTheGameRunsSilentlyAndSaysSoOnce) {
    // Copied into a string because the setenv below may invalidate the pointer that SDL_getenv
    // returns.
    const std::string saved = SDL_getenv("SDL_AUDIODRIVER") ? SDL_getenv("SDL_AUDIODRIVER") : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    // Declared outside the block so that it also captures what is logged while the engine is built
    // and torn down.
    host::LogCapture log;
    {
        host::sdl::SdlOptions o;
        o.headless = true;
        host::Engine engine(std::make_unique<host::sdl::SdlBackend>(o));
        auto* source = host::GameObject::Create("Sound")->AddComponent<host::AudioSource>();
        source->PlayOneShot(Tone("click", 0.05f));
        engine.StepFrames(10);
        // A second sound in later frames: a notice logged per sound would be counted twice below.
        source->PlayOneShot(Tone("click", 0.05f));
        engine.StepFrames(10);
        EXPECT_FALSE(static_cast<host::sdl::SdlBackend&>(engine.backend()).audioOpen());
    }
    setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    int audioLines = 0;
    for (const auto& line : log.lines())
        if (line.message.find("silent") != std::string::npos) ++audioLines;
    EXPECT_EQ(audioLines, 1);
}

}  // namespace
