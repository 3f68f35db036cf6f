/*
 * Drives a music controller frame by frame on a null backend. The fixture hands it two short clips
 * and runs its Initialize routine, after which the audio source exists for the tests to inspect.
 * Play and Stop change the controller's isPlaying flag at once, whereas a clip that runs out, or
 * StopAsync, is only noticed by the controller's check on a later frame.
 */
#include "framework/music_controller.hpp"

#include <memory>

#include <gtest/gtest.h>

#include "host/audio.hpp"
#include "host/engine.hpp"
#include "host/log.hpp"
#include "host/null_backend.hpp"

using Kelvra::Core::MusicController;

namespace {

// Builds a constant signal at 1000 samples per second, so the length follows from the sample
// count: 0.5 s gives 500 samples.
host::AudioClipPtr Clip(const std::string& name, float seconds) {
    return host::MakeAudioClip(name, std::vector<float>(static_cast<std::size_t>(seconds * 1000), 0.1f), 1000);
}

class MusicControllerTest : public ::testing::Test {
protected:
    MusicControllerTest() {
        auto* holder = host::GameObject::Create("Music");
        music = holder->AddComponent<MusicController>();
        music->audioClips = {Clip("theme", 0.5f), Clip("jingle", 0.1f)};
        music->StartRoutine(music->Initialize(nullptr));
        engine.Step();
    }
    host::Engine engine{std::make_unique<host::NullBackend>()};
    MusicController* music = nullptr;
};

TEST_F(MusicControllerTest, PlayReplacesTheClipAndUnknownNamesChangeNothing) {
    ASSERT_NE(music->source, nullptr);
    EXPECT_EQ(music->go->name(), "MusicAudioSource");
    // Written straight to the field, so the source learns of it only when Play applies it.
    music->volume = 0.8f;
    music->Play("theme", true, 0.0f);
    EXPECT_TRUE(music->isPlaying);
    EXPECT_EQ(music->source->clip()->name, "theme");
    EXPECT_TRUE(music->source->loop());
    EXPECT_FLOAT_EQ(music->source->volume(), 0.8f);

    // An unknown name neither swaps the clip nor interrupts the one that is playing.
    music->Play("nope", false, 0.0f);
    EXPECT_EQ(music->source->clip()->name, "theme");
    EXPECT_TRUE(music->source->isPlaying());
    music->Stop();
    EXPECT_FALSE(music->isPlaying);
    EXPECT_FALSE(music->source->isPlaying());
}

TEST_F(MusicControllerTest, SetVolumeClampsMutesAtZeroAndAppliesOnlyWhilePlaying) {
    // The volume is held between 0 and 1: 2 becomes 1 and -1 becomes 0, and reaching 0 also mutes
    // the source.
    music->SetVolume(2.0f);
    EXPECT_EQ(music->GetVolume(), 1.0f);
    music->SetVolume(-1.0f);
    EXPECT_EQ(music->GetVolume(), 0.0f);
    EXPECT_TRUE(music->source->mute());

    music->SetVolume(0.3f);  // nothing plays: the source keeps its volume
    EXPECT_FALSE(music->source->mute());
    EXPECT_FLOAT_EQ(music->source->volume(), 1.0f);

    music->Play("theme", true, 0.0f);
    host::LogCapture log;
    music->SetVolume(0.5f);
    EXPECT_FLOAT_EQ(music->source->volume(), 0.5f);
    EXPECT_TRUE(log.Contains(host::LogLevel::Info, "Volumn 0.5"));
    music->SetVolume(0.0f);
    EXPECT_TRUE(music->source->mute());
    music->SetVolume(0.5f);
    EXPECT_FALSE(music->source->mute());
}

TEST_F(MusicControllerTest, FadeInRisesEveryFrameAndStopsWithTheMusic) {
    music->shouldFadeIn = true;
    music->fadeTime = 3.0f;
    music->Play("theme", true, 0.0f);
    EXPECT_EQ(music->source->volume(), 0.0f);
    float last = 0.0f;
    for (int i = 0; i < 5; ++i) {
        engine.Step();
        // Each frame covers 3/60 = 0.05 of the distance still left to full volume: 0.05 after the
        // first frame, 0.0975 after the second, about 0.226 after the fifth. The steps shrink, so
        // the volume is still below 1 after the loop.
        const float expected = host::Lerp(last, 1.0f, 3.0f / 60.0f);
        EXPECT_NEAR(music->currentVolume, expected, 1e-4);
        EXPECT_FLOAT_EQ(music->source->volume(), music->currentVolume);
        EXPECT_GT(music->currentVolume, last);
        last = music->currentVolume;
    }
    EXPECT_LT(last, 1.0f);
    music->Stop();
    // Stop also ends the fade: five more frames leave the volume where it was.
    engine.StepFrames(5);
    EXPECT_EQ(music->currentVolume, last);
    EXPECT_FLOAT_EQ(music->source->volume(), last);
}

TEST_F(MusicControllerTest, ClipWithoutLoopEndsThePlayingState) {
    music->Play("jingle", false, 0.0f);
    // The source may need a few more frames to run out, so the loop steps until it reports the
    // end. The controller's flag then lags by one frame.
    engine.StepSeconds(0.1);
    while (music->source->isPlaying()) engine.Step();
    EXPECT_TRUE(music->isPlaying);  // not yet seen stopped
    engine.Step();
    EXPECT_FALSE(music->isPlaying);
}

TEST_F(MusicControllerTest, AsyncPlayAndStop) {
    music->StartRoutine(music->PlayAsync("theme", false, 0.25f));
    EXPECT_FALSE(music->isPlaying);
    // Passes the 0.25 s delay while staying well inside the 0.5 s clip, so the source is still
    // playing when it is checked.
    engine.StepSeconds(0.3);
    EXPECT_TRUE(music->isPlaying);
    EXPECT_TRUE(music->source->isPlaying());

    music->StartRoutine(music->StopAsync());
    // The source is silent without a frame step, since StopAsync stops it as soon as the routine
    // is started.
    EXPECT_FALSE(music->source->isPlaying());
    EXPECT_TRUE(music->isPlaying);  // left for the next frame's check
    engine.Step();
    EXPECT_FALSE(music->isPlaying);
}

}  // namespace
