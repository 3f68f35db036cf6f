// The audio model on the null backend: what sounds, for how long, at what volume.

#include <gtest/gtest.h>

#include "host/audio.hpp"
#include "host/log.hpp"
#include "models_test_support.hpp"

namespace {

using models_test::ModelsTest;

class AudioTest : public ModelsTest {
protected:
    // A clip of `frames` frames at 60 frames a second (silence; only the length matters).
    static host::AudioClipPtr Clip(const std::string& name, int frames) {
        return host::MakeAudioClip(name, std::vector<float>(static_cast<std::size_t>(frames) * 735, 0.0f), 44100);
    }
    host::AudioSource* source = host::GameObject::Create("sound")->AddComponent<host::AudioSource>();
    host::NullAudioDevice& device() { return backend->audio(); }
};

TEST_F(AudioTest, OneShotsOverlapAndEndWithTheirClips) {
    auto click = Clip("click", 6);      // 0.1 s
    auto score = Clip("getScore", 30);  // 0.5 s
    source->PlayOneShot(click);
    source->PlayOneShot(click, 0.5f);
    source->PlayOneShot(score);
    EXPECT_EQ(device().PlayCount("click"), 2);
    EXPECT_EQ(device().voices().size(), 3u);
    EXPECT_TRUE(source->isPlaying());
    // Volumes: the source's volume times the one-shot's scale.
    std::vector<float> volumes;
    for (const auto& [id, v] : device().voices()) volumes.push_back(v.volume);
    EXPECT_EQ(volumes, (std::vector<float>{1.0f, 0.5f, 1.0f}));

    // Played before the first frame: the clicks end after 6 frames, the score after 30.
    engine->StepFrames(5);
    EXPECT_TRUE(device().IsSounding("click"));
    engine->StepFrames(1);
    EXPECT_FALSE(device().IsSounding("click"));
    EXPECT_TRUE(source->isPlaying());
    engine->StepFrames(23);
    EXPECT_TRUE(source->isPlaying());
    engine->StepFrames(1);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(device().voices().empty());
    EXPECT_EQ(device().PlayCount("getScore"), 1);

    // The game's time scale does not slow sound down.
    host::Time::SetTimeScale(0.0f);
    source->PlayOneShot(click);
    engine->StepFrames(6);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, ClipPlaysDelayedLoopsAndStopsWithEverythingElse) {
    auto music = Clip("music", 12);
    source->SetClip(music);
    source->PlayDelayed(0.1f);  // 6 frames
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(device().PlayCount("music"), 0);
    engine->StepFrames(5);
    EXPECT_EQ(device().PlayCount("music"), 0);
    engine->StepFrames(1);
    EXPECT_EQ(device().PlayCount("music"), 1);
    engine->StepFrames(11);
    EXPECT_TRUE(source->isPlaying());
    engine->StepFrames(1);
    EXPECT_FALSE(source->isPlaying());

    // Play restarts the clip instead of adding a second copy; a loop never ends by itself.
    source->SetLoop(true);
    source->Play();
    source->Play();
    EXPECT_EQ(device().voices().size(), 1u);
    source->PlayOneShot(Clip("click", 6));
    engine->StepFrames(125);
    EXPECT_TRUE(device().IsSounding("music"));
    EXPECT_NEAR(source->time(), 5.0f / 60.0f, 1e-4f);  // 10 whole loops and 5 frames
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(device().voices().empty());

    // Deactivating the object stops it too; so does destroying it.
    source->Play();
    source->gameObject()->SetActive(false);
    EXPECT_TRUE(device().voices().empty());
    source->gameObject()->SetActive(true);
    source->Play();
    host::Destroy(source->gameObject());
    engine->Step();
    EXPECT_TRUE(device().voices().empty());
}

TEST_F(AudioTest, MuteVolumeAndListenerReachTheDevice) {
    source->SetClip(Clip("music", 600));
    source->SetLoop(true);
    source->SetVolume(0.8f);
    source->Play();
    auto voice = device().voices().begin()->first;
    auto vol = [&] { return device().voices().at(voice).volume; };
    EXPECT_FLOAT_EQ(vol(), 0.8f);
    source->SetMute(true);
    EXPECT_FLOAT_EQ(vol(), 0.0f);
    EXPECT_TRUE(source->isPlaying());  // muted is still playing
    source->SetMute(false);
    EXPECT_FLOAT_EQ(vol(), 0.8f);
    source->SetVolume(2.0f);
    EXPECT_FLOAT_EQ(source->volume(), 1.0f);
    host::AudioListener::SetVolume(0.5f);
    EXPECT_FLOAT_EQ(vol(), 0.5f);
    // A one-shot started while muted is silent at once.
    source->SetMute(true);
    source->PlayOneShot(Clip("click", 6));
    EXPECT_FLOAT_EQ(device().calls().back().volume, 0.0f);

    // A pause (the listener's, or the app's under a full-screen ad) holds time and the music;
    // the one-shots that were sounding are dropped and so is one asked for meanwhile: nothing
    // of them is heard after the pause.
    source->SetMute(false);
    const struct {
        const char* what;
        void (*pause)();
    } pauses[] = {
        {"the listener's pause", [] { host::AudioListener::SetPause(true); }},
        {"the app's pause", [] { host::Engine::Current()->SetPaused(true); }},
    };
    for (const auto& p : pauses) {
        SCOPED_TRACE(p.what);
        source->PlayOneShot(Clip("click", 60));
        p.pause();
        engine->StepFrames(1);
        EXPECT_TRUE(device().paused());
        EXPECT_FALSE(device().IsSounding("click"));
        EXPECT_TRUE(device().IsSounding("music"));
        source->PlayOneShot(Clip("late", 6));
        engine->StepFrames(30);
        host::AudioListener::SetPause(false);
        engine->SetPaused(false);
        engine->StepFrames(1);
        EXPECT_FALSE(device().paused());
        EXPECT_EQ(device().PlayCount("late"), 0);
        EXPECT_TRUE(device().IsSounding("music"));
    }
}

// A device whose output runs behind the frames says when a clip has been heard to its end: a
// one-shot lasts until then, not for its length in frame time (which would cut its end off),
// and one the device never reports is let go a second after its length. The pan goes along.
TEST_F(AudioTest, WithADeviceThatReportsEndsAVoiceLastsUntilItsEndIsHeard) {
    device().SetReportsEnds(true);
    source->PlayOneShot(Clip("click", 6), 1.0f, -0.3f);
    EXPECT_FLOAT_EQ(device().calls().back().pan, -0.3f);
    const host::VoiceId click = device().calls().back().voice;
    engine->StepFrames(10);
    EXPECT_TRUE(source->isPlaying()) << "ended by frame time, before the device heard it out";
    device().End(click);
    engine->StepFrames(1);
    EXPECT_FALSE(source->isPlaying());

    source->PlayOneShot(Clip("stalled", 6));
    engine->StepFrames(6 + 59);
    EXPECT_TRUE(source->isPlaying());
    engine->StepFrames(2);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FALSE(device().IsSounding("stalled"));
}

TEST_F(AudioTest, TheSourcesFadeInGoesToTheDeviceWithEachStartOfItsClipOnly) {
    source->SetClip(Clip("music", 600));
    source->SetLoop(true);
    source->SetVolume(0.8f);
    source->SetFadeInSeconds(0.5f);
    source->PlayDelayed(0.1f);
    engine->StepFrames(6);
    ASSERT_EQ(device().PlayCount("music"), 1);
    EXPECT_FLOAT_EQ(device().calls().back().fadeIn, 0.5f) << "also after a delay";
    EXPECT_FLOAT_EQ(device().calls().back().volume, 0.8f) << "the device fades; the volume stays the source's";
    source->PlayOneShot(Clip("click", 6));
    EXPECT_FLOAT_EQ(device().calls().back().fadeIn, 0.0f);
    source->Play();
    EXPECT_FLOAT_EQ(device().calls().back().fadeIn, 0.5f) << "every start fades in";
    source->SetFadeInSeconds(-1.0f);
    EXPECT_FLOAT_EQ(source->fadeInSeconds(), 0.0f);
    source->Play();
    EXPECT_FLOAT_EQ(device().calls().back().fadeIn, 0.0f);
}

TEST(AudioWithoutDeviceTest, RunsSilentlyAndSaysSoOnce) {
    host::LogCapture log;
    auto b = std::make_unique<host::NullBackend>();
    b->SetAudioEnabled(false);
    host::Engine engine(std::move(b));
    auto* source = host::GameObject::Create("s")->AddComponent<host::AudioSource>();
    auto clip = host::MakeAudioClip("c", std::vector<float>(4410, 0.0f), 44100);  // 0.1 s
    source->PlayOneShot(clip);
    source->PlayOneShot(clip);
    EXPECT_TRUE(source->isPlaying());
    engine.StepFrames(6);
    EXPECT_FALSE(source->isPlaying());
    int said = 0;
    for (const auto& l : log.lines()) said += l.message.find("No audio device") != std::string::npos;
    EXPECT_EQ(said, 1);
}

}  // namespace
