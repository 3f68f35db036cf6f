/*
 * Plays interface sounds through the audio source of one registered holder. The static Play and
 * the interface's PlayGameSound both lead to PlayOneShot, where the repeat guard sits.
 * NextScoreClip records when the match sound will end, and PlayLevelComplete uses that time to
 * play at once or to leave its clip for Update. All timing uses unscaled time.
 */
#include "menu/sound_base.hpp"

#include <algorithm>

#include "host/audio.hpp"
#include "host/game_object.hpp"
#include "host/log.hpp"
#include "host/time.hpp"
#include "menu/pref_handler.hpp"

namespace {
host::Handle<SoundBase> g_sound;
}

SoundBase* SoundBase::Instance() { return g_sound.get(); }

host::AudioSource* SoundBase::source() const { return GetComponent<host::AudioSource>(); }

void SoundBase::PlayOneShot(const host::AudioClipPtr& clip, float pan) {
    if (!clip) return;
    host::AudioSource* s = source();
    if (!s) return;
    const double now = host::Time::unscaledTimeAsDouble();
    auto last = std::find_if(lastStarts_.begin(), lastStarts_.end(), [&](const auto& e) { return e.first == clip; });
    if (last != lastStarts_.end()) {
        // A hair of tolerance: three frames at 60 a second are 50 ms, whatever the rounding.
        if (now - last->second < kRepeatSeconds - 1e-6) return;
        last->second = now;
    } else {
        lastStarts_.emplace_back(clip, now);
    }
    s->PlayOneShot(clip, 1.0f, pan);
}

// Each call advances the chain, so call it once per match. With two rising clips, matches at 10,
// 12, 15 and 18 s give steps 0, 1, 2, 0; one at 23 s comes too late and restarts at 0.
const host::AudioClipPtr& SoundBase::NextScoreClip() {
    const double now = host::Time::unscaledTimeAsDouble();
    // matched_ keeps the very first match from counting as a follower of the initial lastMatch_ of
    // 0.
    chain_ = matched_ && now - lastMatch_ <= kMatchChainSeconds ? chain_ + 1 : 0;
    matched_ = true;
    lastMatch_ = now;
    // getScore, its steps, and round again.
    const std::size_t step = chain_ % (getScoreRising.size() + 1);
    // An empty slot in getScoreRising falls back to getScore, while the chain still counts on.
    const host::AudioClipPtr& next = step == 0 || !getScoreRising[step - 1] ? getScore : getScoreRising[step - 1];
    // The maximum keeps a short clip from hiding a longer one that is still sounding.
    if (next) matchSoundEnds_ = std::max(matchSoundEnds_, now + static_cast<double>(next->length()));
    return next;
}

void SoundBase::PlayLevelComplete() {
    const double now = host::Time::unscaledTimeAsDouble();
    if (matchSoundEnds_ <= now || !levelComplete) {
        PlayOneShot(levelComplete);
        return;
    }
    // There is one waiting slot, and its time is fixed here; later match sounds don't postpone it.
    waiting_ = levelComplete;
    waitingUntil_ = matchSoundEnds_;
}

void SoundBase::Play(host::AudioClipPtr SoundBase::*clip, float pan) {
    SoundBase* holder = Instance();
    if (!holder) return;
    if (clip == &SoundBase::levelComplete) {
        holder->PlayLevelComplete();
        return;
    }
    holder->PlayOneShot(clip == &SoundBase::getScore ? holder->NextScoreClip() : holder->*clip, pan);
}

void SoundBase::PlayGameSound(GameSound sound) {
    switch (sound) {
        case GameSound::click: PlayOneShot(click); return;
        case GameSound::levelComplete: PlayLevelComplete(); return;
        case GameSound::lose: PlayOneShot(lose); return;
        case GameSound::deal: PlayOneShot(deal); return;
        case GameSound::coins: PlayOneShot(coins); return;
    }
}

void SoundBase::Update() {
    if (!waiting_ || host::Time::unscaledTimeAsDouble() < waitingUntil_) return;
    host::AudioClipPtr clip = std::move(waiting_);
    // Emptied before playing, so the next frame can't start the clip again.
    waiting_.reset();
    PlayOneShot(clip);
}

void SoundBase::OnApplicationPause(bool paused) {
    if (paused) waiting_.reset();
}

void SoundBase::Awake() {
    if (Instance() != nullptr) return;
    if (host::AudioSource* s = source()) {
        s->SetVolume(PrefHandler::SoundStatus() == 1 ? 1.0f : 0.0f);
    } else {
        host::Log::Warning("SoundBase: no audio source on \"" + gameObject()->name() + "\"; sounds stay silent");
    }
    gameObject()->DontDestroyOnLoad();
    g_sound = host::Handle<SoundBase>(this);
    IGameSounds::Register(this);
}

void SoundBase::OnDestroy() {
    // A duplicate that Awake turned away must not clear the active holder's handle.
    if (g_sound.get() == this) g_sound.reset();
    IGameSounds::Unregister(this);
}
