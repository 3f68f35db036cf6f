#include "menu/sound_base.hpp"

#include "host/audio.hpp"
#include "host/game_object.hpp"
#include "host/log.hpp"
#include "menu/pref_handler.hpp"

namespace {
host::Handle<SoundBase> g_sound;
}

SoundBase* SoundBase::Instance() { return g_sound.get(); }

host::AudioSource* SoundBase::source() const { return GetComponent<host::AudioSource>(); }

void SoundBase::PlayOneShot(const host::AudioClipPtr& clip) const {
    if (!clip) return;
    if (host::AudioSource* s = source()) s->PlayOneShot(clip, 1.0f);
}

void SoundBase::Play(host::AudioClipPtr SoundBase::*clip) {
    if (SoundBase* holder = Instance()) holder->PlayOneShot(holder->*clip);
}

void SoundBase::PlayGameSound(GameSound sound) {
    switch (sound) {
        case GameSound::click: PlayOneShot(click); return;
        case GameSound::levelComplete: PlayOneShot(levelComplete); return;
        case GameSound::lose: PlayOneShot(lose); return;
    }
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
    if (g_sound.get() == this) g_sound.reset();
    IGameSounds::Unregister(this);
}
