/*
 * Checks a component that plays sound effects by clip name through an audio source it creates in
 * its Initialize routine. The source exists only after an engine step, so tests that play sounds
 * go through the fixture's Initialize first, and one test shows what happens without it. The
 * fixture also keeps a pointer to the null backend, where it counts the voices actually sounding.
 */
#include "framework/sound_controller.hpp"

#include <memory>

#include <gtest/gtest.h>

#include "host/audio.hpp"
#include "host/engine.hpp"
#include "host/log.hpp"
#include "host/null_backend.hpp"

using Kelvra::Core::SoundController;

namespace {

// At a rate of 1000 a clip gets 1000 samples per second, so 0.2 s gives 200 samples, all at the
// same low level.
host::AudioClipPtr Clip(const std::string& name, float seconds) {
    return host::MakeAudioClip(name, std::vector<float>(static_cast<std::size_t>(seconds * 1000), 0.1f), 1000);
}

class SoundControllerTest : public ::testing::Test {
protected:
    SoundControllerTest() {
        auto b = std::make_unique<host::NullBackend>();
        // Taken before the move, which hands ownership to the engine; the pointer is valid as long
        // as the engine lives.
        backend = b.get();
        engine = std::make_unique<host::Engine>(std::move(b));
        holder = host::GameObject::Create("Sounds");
        sounds = holder->AddComponent<SoundController>();
        sounds->audioClips = {Clip("click", 0.2f), Clip("boom", 1.0f)};
    }
    void Initialize() {
        sounds->StartRoutine(sounds->Initialize(nullptr).Walk());
        engine->Step();
        ASSERT_NE(sounds->source, nullptr);
    }
    std::size_t Sounding() const { return backend->audio().voices().size(); }

    host::NullBackend* backend = nullptr;
    std::unique_ptr<host::Engine> engine;
    host::GameObject* holder = nullptr;
    SoundController* sounds = nullptr;
};

TEST_F(SoundControllerTest, InitializeMakesTheSourceChildAfterAFrameAndRunsAgainWhenWalkedAgain) {
    sounds->volume = 0.4f;
    const auto init = sounds->Initialize(nullptr);
    sounds->StartRoutine(init.Walk());
    EXPECT_EQ(sounds->source, nullptr);
    engine->Step();
    ASSERT_NE(sounds->source, nullptr);
    EXPECT_EQ(sounds->go->name(), "SoundAudioSource");
    EXPECT_EQ(sounds->go->parent(), holder);
    EXPECT_FLOAT_EQ(sounds->source->volume(), 0.4f);

    // Walking the same object again starts a new run, which adds a second source child beside the
    // first.
    sounds->StartRoutine(init.Walk());
    engine->Step();
    EXPECT_EQ(holder->children().size(), 2u);
}

TEST_F(SoundControllerTest, EffectsOverlapAndStopSilencesThemAll) {
    Initialize();
    sounds->Play("click");
    sounds->Play("boom");
    sounds->Play("missing");
    engine->Step();
    // Three names were played, but the unknown one adds no voice.
    EXPECT_EQ(Sounding(), 2u);
    EXPECT_EQ(sounds->getAudioClipByName("boom"), sounds->audioClips[1]);
    sounds->Stop();
    engine->Step();
    EXPECT_EQ(Sounding(), 0u);
    EXPECT_FALSE(sounds->source->isPlaying());
}

TEST_F(SoundControllerTest, PlayDelayedWaitsOnlyForAPositiveDelay) {
    Initialize();
    sounds->PlayDelayed("click", 0.0f);
    EXPECT_TRUE(sounds->source->isPlaying());  // in the routine's first step
    // Without this the click could still be playing, and the check at 0.4 s would say nothing
    // about boom.
    sounds->Stop();
    sounds->PlayDelayed("boom", 0.5f);
    engine->StepSeconds(0.4);
    EXPECT_FALSE(sounds->source->isPlaying());
    engine->StepSeconds(0.2);
    EXPECT_TRUE(sounds->source->isPlaying());
}

TEST_F(SoundControllerTest, PlayBeforeInitializeIsRefusedWithAWarning) {
    host::LogCapture log;
    sounds->Play("click");
    // There is no source yet, so Stop has to do without one.
    sounds->Stop();
    EXPECT_TRUE(log.Contains(host::LogLevel::Warning, "before Initialize"));
    EXPECT_FALSE(sounds->IsMuteSound());
}

}  // namespace
