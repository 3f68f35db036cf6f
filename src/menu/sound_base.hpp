#pragma once

#include <utility>
#include <vector>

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
//
// Two rules keep the mix clean. A clip the holder started less than kRepeatSeconds ago is not
// started again: two copies at once would only double its peak (the start of a new game asks
// for the level-complete sound twice in one frame). And the match sound climbs: a match that
// follows the previous one within kMatchChainSeconds plays the next clip of getScoreRising, a
// step higher each time (staying on the last), and a slower match starts again at getScore.
class SoundBase : public host::Component, public IGameSounds {
public:
    static constexpr double kRepeatSeconds = 0.05;
    static constexpr double kMatchChainSeconds = 2.0;

    // The holder, or nullptr before the home scene has created it (or after it was destroyed).
    static SoundBase* Instance();

    // Clips set by the designer.
    host::AudioClipPtr click;
    host::AudioClipPtr getScore;
    host::AudioClipPtr coins;
    host::AudioClipPtr levelComplete;
    host::AudioClipPtr lose;
    host::AudioClipPtr win;
    // The match sound a step higher per quick match, the first step first (may be empty).
    std::vector<host::AudioClipPtr> getScoreRising;

    // The audio source on the holder's object, or nullptr when it has none.
    host::AudioSource* source() const;

    // Plays `clip` once through the holder's source; nothing when the clip or source is missing,
    // or when this holder started the same clip less than kRepeatSeconds ago (unscaled time).
    void PlayOneShot(const host::AudioClipPtr& clip);

    // Plays one of the holder's clips, e.g. SoundBase::Play(&SoundBase::click); nothing when no
    // holder exists, so screens started without the home scene (tests, tools) stay silent.
    // &SoundBase::getScore plays the match sound at the step its chain has reached.
    static void Play(host::AudioClipPtr SoundBase::*clip);

    // The clip of `sound` (click, levelComplete, lose) played once.
    void PlayGameSound(GameSound sound) override;

    // On creation: when a holder already exists nothing happens; otherwise the source's volume is
    // 1 when "sound_status" is 1 and 0 for any other value, the object survives scene loads and
    // this becomes Instance and the game's sound player.
    void Awake() override;
    void OnDestroy() override;

private:
    // The match sound for a match now: getScore or a step of getScoreRising.
    const host::AudioClipPtr& NextScoreClip();

    std::vector<std::pair<host::AudioClipPtr, double>> lastStarts_;  // clip, unscaled time
    double lastMatch_ = 0.0;
    bool matched_ = false;
    std::size_t chain_ = 0;  // matches since the chain began, the first one being 0
};
