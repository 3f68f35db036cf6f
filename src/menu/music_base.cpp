/*
 * Keeps one music player across scene loads: the first to wake sets its volume from the stored
 * switch and claims g_music.
 */
#include "menu/music_base.hpp"

#include "host/audio.hpp"
#include "host/game_object.hpp"
#include "host/log.hpp"
#include "menu/pref_handler.hpp"

namespace {
host::Handle<MusicBase> g_music;
}

MusicBase* MusicBase::Instance() { return g_music.get(); }

host::AudioSource* MusicBase::source() const { return GetComponent<host::AudioSource>(); }

void MusicBase::Awake() {
    // A later copy stops here, so it stays an ordinary object of its scene.
    if (Instance() != nullptr) return;
    if (host::AudioSource* s = source()) {
        s->SetVolume(PrefHandler::MusicStatus() == 1 ? 1.0f : 0.0f);
    } else {
        host::Log::Warning("MusicBase: no audio source on \"" + gameObject()->name() + "\"; music stays silent");
    }
    gameObject()->DontDestroyOnLoad();
    g_music = host::Handle<MusicBase>(this);
}

void MusicBase::OnDestroy() {
    // A copy being destroyed must not release the holder's claim.
    if (g_music.get() == this) g_music.reset();
}
