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
// Three rules keep the mix clean. A clip the holder started less than kRepeatSeconds ago is not
// started again: two copies at once would only double its peak (the start of a new game asks
// for the deal-in sound twice in one frame). The match sound climbs: a match that follows the
// previous one within kMatchChainSeconds plays the next clip of getScoreRising, a step higher
// each time; after the top step the chain goes round again from getScore (it never sits on
// its highest note), and a slower match starts it again at getScore. And the level-complete
// sound waits for a match sound still sounding to end, so the two are heard one after the
// other; a pause of the app drops a sound still waiting (as the audio model drops the
// one-shots sounding then).
class SoundBase : public host::Component, public IGameSounds {
public:
    static constexpr double kRepeatSeconds = 0.05;
    static constexpr double kMatchChainSeconds = 4.0;

    // The holder, or nullptr before the home scene has created it (or after it was destroyed).
    static SoundBase* Instance();

    // Clips set by the designer.
    host::AudioClipPtr click;
    host::AudioClipPtr getScore;
    host::AudioClipPtr coins;
    host::AudioClipPtr levelComplete;
    host::AudioClipPtr lose;
    host::AudioClipPtr win;
    host::AudioClipPtr deal;  // a new board dealing in
    // The match sound a step higher per quick match, the first step first (may be empty).
    std::vector<host::AudioClipPtr> getScoreRising;

    // The audio source on the holder's object, or nullptr when it has none.
    host::AudioSource* source() const;

    // Plays `clip` once through the holder's source at `pan` (-1 left .. 1 right); nothing when
    // the clip or source is missing, or when this holder started the same clip less than
    // kRepeatSeconds ago (unscaled time).
    void PlayOneShot(const host::AudioClipPtr& clip, float pan = 0.0f);

    // Plays one of the holder's clips, e.g. SoundBase::Play(&SoundBase::click); nothing when no
    // holder exists, so screens started without the home scene (tests, tools) stay silent.
    // &SoundBase::getScore plays the match sound at the step its chain has reached;
    // &SoundBase::levelComplete waits for a match sound still sounding. `pan` places the sound
    // where it happens (the board view pans by the tiles' place, a little).
    static void Play(host::AudioClipPtr SoundBase::*clip, float pan = 0.0f);

    // The clip of `sound` played once (levelComplete after a match sound still sounding).
    void PlayGameSound(GameSound sound) override;

    // On creation: when a holder already exists nothing happens; otherwise the source's volume is
    // 1 when "sound_status" is 1 and 0 for any other value, the object survives scene loads and
    // this becomes Instance and the game's sound player.
    void Awake() override;
    // Starts a sound that was waiting once its time has come.
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    // The match sound for a match now: getScore or a step of getScoreRising.
    const host::AudioClipPtr& NextScoreClip();
    // The level-complete sound now, or once the match sound still sounding has ended.
    void PlayLevelComplete();

    std::vector<std::pair<host::AudioClipPtr, double>> lastStarts_;  // clip, unscaled time
    double lastMatch_ = 0.0;
    double matchSoundEnds_ = 0.0;  // unscaled time at which the last match sound ends
    bool matched_ = false;
    std::size_t chain_ = 0;       // matches since the chain began, the first one being 0
    host::AudioClipPtr waiting_;  // a sound to start at waitingUntil_
    double waitingUntil_ = 0.0;
};
