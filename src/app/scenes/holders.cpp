/*
 * Provides the recipes for the shared sound and music holders. Each template wraps a function that
 * creates the object under the given parent, adds its audio source, loads its clips and returns
 * it, so the loading happens when that function runs and not when the template is made.
 */
#include "app/scenes/holders.hpp"

#include <string>

#include "host/audio.hpp"
#include "host/game_object.hpp"
#include "menu/music_base.hpp"
#include "menu/sound_base.hpp"

namespace holders {

namespace {
constexpr float kMusicFadeInSeconds = 2.5f;
}

host::Template SoundBaseTemplate() {
    return host::Template([](host::GameObject* parent) {
        auto* object = host::GameObject::Create("SoundBase", parent);
        // No clip is assigned to this source here, so it has nothing to play at creation, unlike
        // the music source below.
        object->AddComponent<host::AudioSource>()->SetPlayOnAwake(false);
        auto* sounds = object->AddComponent<SoundBase>();
        sounds->click = host::Resources::LoadAudioClip("sounds/click");
        sounds->getScore = host::Resources::LoadAudioClip("sounds/getScore");
        // A missing step is skipped, not stored as null, so the list has no gaps but may be
        // shorter than four: without getScore3 it holds steps 1, 2 and 4, and index 2 is step 4.
        // Go by its size.
        for (int step = 1; step <= 4; ++step)
            if (auto clip = host::Resources::LoadAudioClip("sounds/getScore" + std::to_string(step)))
                sounds->getScoreRising.push_back(std::move(clip));
        sounds->coins = host::Resources::LoadAudioClip("sounds/coins");
        sounds->levelComplete = host::Resources::LoadAudioClip("sounds/levelComplete");
        sounds->lose = host::Resources::LoadAudioClip("sounds/lose");
        sounds->win = host::Resources::LoadAudioClip("sounds/win");
        sounds->deal = host::Resources::LoadAudioClip("sounds/deal");
        return object;
    });
}

host::Template MusicBaseTemplate() {
    return host::Template([](host::GameObject* parent) {
        auto* object = host::GameObject::Create("MusicBase", parent);
        auto* source = object->AddComponent<host::AudioSource>();
        source->SetClip(host::Resources::LoadAudioClip("sounds/music"));
        source->SetLoop(true);
        // The loop's first sample carries the notes ringing over from its end: fade it in.
        source->SetFadeInSeconds(kMusicFadeInSeconds);
        // Set after the clip, loop and fade, so playback that starts by itself already has all
        // three.
        source->SetPlayOnAwake(true);
        object->AddComponent<MusicBase>();
        return object;
    });
}

}  // namespace holders
