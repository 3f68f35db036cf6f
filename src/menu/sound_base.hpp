#pragma once

#include "game/game_sounds.hpp"
#include "host/audio_clip.hpp"
#include "host/component.hpp"

namespace host {
class AudioSource;
}

// The shared holder of the interface sounds: one per process, created by the home scene the
// first time it starts, surviving every later scene load. Its audio source (on the same object)
// plays the effects as one-shot sounds; muting sets that source's volume to 0. It is the player
// of the game's own sounds (IGameSounds) while it is Instance.
class SoundBase : public host::Component, public IGameSounds {
public:
    // The holder, or nullptr before the home scene has created it (or after it was destroyed).
    static SoundBase* Instance();

    // Clips set by the designer.
    host::AudioClipPtr click;
    host::AudioClipPtr getScore;
    host::AudioClipPtr coins;
    host::AudioClipPtr levelComplete;
    host::AudioClipPtr lose;
    host::AudioClipPtr win;

    // The audio source on the holder's object, or nullptr when it has none.
    host::AudioSource* source() const;

    // Plays `clip` once through the holder's source; nothing when the clip or source is missing.
    void PlayOneShot(const host::AudioClipPtr& clip) const;

    // Plays one of the holder's clips, e.g. SoundBase::Play(&SoundBase::click); nothing when no
    // holder exists, so screens started without the home scene (tests, tools) stay silent.
    static void Play(host::AudioClipPtr SoundBase::*clip);

    // The clip of `sound` (click, levelComplete, lose) played once.
    void PlayGameSound(GameSound sound) override;

    // On creation: when a holder already exists nothing happens; otherwise the source's volume is
    // 1 when "sound_status" is 1 and 0 for any other value, the object survives scene loads and
    // this becomes Instance and the game's sound player.
    void Awake() override;
    void OnDestroy() override;
};
