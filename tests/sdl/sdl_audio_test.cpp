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
    const host::AudioClipPtr clip = Tone("tone", 2.0f);
    device.Play(1, clip, 1.0f, false);
    device.Play(2, clip, 0.5f, false);  // the same clip again, overlapping
    device.Play(3, Tone("music", 1.0f), 0.25f, true);
    EXPECT_EQ(device.SoundingVoices(), 3);
    EXPECT_NE(device.ChannelOf(1), device.ChannelOf(2));
    // The mixer's full volume is 128, so 0.5 gives 64.
    EXPECT_EQ(device.MixerVolumeOf(2), 64);
    EXPECT_EQ(device.convertedClips(), 2u);  // one conversion per clip, not per voice

    device.SetVolume(3, 1.0f);
    EXPECT_EQ(device.MixerVolumeOf(3), 128);
    device.SetPaused(true);
    EXPECT_TRUE(Mix_Paused(device.ChannelOf(1)));
    device.Play(4, clip, 1.0f, false);  // started while paused: waits too
    EXPECT_TRUE(Mix_Paused(device.ChannelOf(4)));
    device.SetPaused(false);
    EXPECT_FALSE(Mix_Paused(device.ChannelOf(4)));

    device.Stop(1);
    EXPECT_EQ(device.ChannelOf(1), -1);
    EXPECT_GE(device.ChannelOf(2), 0);
    device.Stop(99);  // unknown: ignored
    // Voices 1 to 4 were started and only 1 was stopped, so 2, 3 and 4 remain.
    EXPECT_EQ(device.SoundingVoices(), 3);
}

// A voice that ended by itself leaves its channel to the next sound; stopping the old voice
// afterwards (the audio model does that for every voice) must not cut the new one.
TEST_F(SdlAudioTest, StoppingAnEndedVoiceLeavesTheChannelsNextSoundAlone) {
    host::sdl::SdlAudioDevice device;
    ASSERT_TRUE(device.open());
    device.Play(1, Tone("blip", 0.25f), 1.0f, false);
    // Read while the voice still sounds: the wait below polls this mixer channel, and the later
    // checks compare against it.
    const int channel = device.ChannelOf(1);
    ASSERT_GE(channel, 0);
    // The limit turns a driver that never consumes the audio into a failed assertion instead of an
    // endless loop.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (Mix_Playing(channel) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_FALSE(Mix_Playing(channel)) << "the dummy driver did not play the clip through";
    device.Play(2, Tone("long", 2.0f), 1.0f, false);
    // Without the same channel, stopping voice 1 could not touch voice 2, and the checks below
    // would prove nothing.
    ASSERT_EQ(device.ChannelOf(2), channel);  // the mixer hands out the free channel again
    device.Stop(1);
    EXPECT_EQ(device.ChannelOf(2), channel);
    EXPECT_TRUE(Mix_Playing(channel));
}

// The fade-in and the output limiter, heard in what SDL's disk driver writes: a tone that fades
// in from silence, and two loud tones together that never reach full scale.
TEST_F(SdlAudioTest, AFadeRisesFromTheFirstSampleAndTheOutputNeverReachesFullScale) {
    // The process id keeps test processes running at the same time from writing to one file.
    const std::string file = (std::filesystem::temp_directory_path() /
                              ("twinlink_sdl_fade_" + std::to_string(getpid()) + ".raw")).string();
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    int rate = 0, channels = 0;
    {
        host::sdl::SdlAudioDevice device;
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_TRUE(device.open()) << SDL_GetError();
        rate = device.frequency();
        channels = device.channels();
        auto steady = [](float level, float seconds) {
            std::vector<float> s(static_cast<std::size_t>(seconds * 44100.0f));
            for (std::size_t i = 0; i < s.size(); ++i) s[i] = level * std::sin(static_cast<float>(i) * 0.0627f);
            return host::MakeAudioClip("steady", std::move(s));
        };
        device.Play(1, steady(0.5f, 1.5f), 1.0f, false, 0.5f);
        // Long enough for the 0.5 s fade to end and leave a stretch of steady tone before the loud
        // clips start.
        std::this_thread::sleep_for(std::chrono::milliseconds(800));
        const host::AudioClipPtr loud = steady(0.9f, 0.5f);
        device.Play(2, loud, 1.0f, false);
        device.Play(3, loud, 1.0f, false);  // 0.5 + 0.9 + 0.9 in phase
        std::this_thread::sleep_for(std::chrono::milliseconds(600));
    }
    std::ifstream in(file, std::ios::binary);
    std::vector<float> out;
    // The file is read as bare 32-bit floats with the channels interleaved, so indices into out
    // count single samples, not frames.
    float v;
    while (in.read(reinterpret_cast<char*>(&v), sizeof v)) out.push_back(v);
    std::filesystem::remove(file);
    ASSERT_GT(out.size(), static_cast<std::size_t>(rate * channels));
    // Largest absolute sample in a window that starts at an index and lasts some seconds, over all
    // channels together. The end is clamped to the data.
    auto peak = [&](std::size_t from, double seconds) {
        float p = 0.0f;
        const std::size_t to = std::min(out.size(), from + static_cast<std::size_t>(seconds * rate) * channels);
        for (std::size_t i = from; i < to; ++i) p = std::max(p, std::fabs(out[i]));
        return p;
    };
    // Skips the silence written before the first voice, so later positions count from the start of
    // the tone.
    std::size_t onset = 0;
    while (onset < out.size() && std::fabs(out[onset]) < 1e-5f) ++onset;
    ASSERT_LT(onset, out.size());
    const std::size_t second = static_cast<std::size_t>(rate) * channels;
    // A straight 0.5 s ramp would reach 0.5 * 0.01 / 0.5 = 0.01 after 10 ms, so this bound asks
    // for a curve that starts flatter.
    EXPECT_LT(peak(onset, 0.01), 0.002f) << "the fade starts from silence";
    // The window runs from 0.245 s to 0.255 s, centred on the middle of the fade.
    EXPECT_NEAR(peak(onset + second / 4 - second / 200, 0.01), 0.25f, 0.04f) << "half-way, half the level";
    EXPECT_NEAR(peak(onset + second * 6 / 10, 0.1), 0.5f, 0.02f) << "then the tone's own level";
    float all = 0.0f;
    for (float s : out) all = std::max(all, std::fabs(s));
    EXPECT_GT(all, 0.8f) << "the loud tones were not heard";
    // Unlimited, the three voices could add up to 0.5 + 0.9 + 0.9 = 2.3.
    EXPECT_LT(all, 0.99f);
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
