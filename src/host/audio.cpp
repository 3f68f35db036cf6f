#include "host/audio.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "host/engine.hpp"
#include "host/log.hpp"

namespace host {

namespace {

// Clips end and delays run out this much early at most, so that a length that is a whole
// number of frames ends on that frame despite rounding in the summed frame times.
constexpr double kEndTolerance = 1e-6;
// With a device that reports ends, a voice it has not reported this long after its clip's
// length (in the model's time) is taken as ended all the same: the output runs behind the
// frames by a buffer or two, never by this much, unless it has stalled.
constexpr double kUnreportedEndSeconds = 1.0;

struct Voice {
    VoiceId id = 0;
    const AudioSource* source = nullptr;  // identity; `alive` tells whether it still exists
    Handle<AudioSource> alive;
    AudioClipPtr clip;
    float scale = 1.0f;
    bool loop = false;
    bool main = false;  // the source's own clip (not a one-shot)
    bool started = false;
    double delay = 0.0;
    double elapsed = 0.0;
    float fadeIn = 0.0f;  // seconds from silence to full gain, done by the device; 0 = none
    float pan = 0.0f;
};

struct AudioSystem {
    std::vector<Voice> voices;
    VoiceId nextId = 1;
    float listenerVolume = 1.0f;
    bool listenerPaused = false;
    bool devicePaused = false;
    bool warnedNoDevice = false;
    bool shutDown = false;
    Engine* engine = nullptr;

    IAudioDevice* Device() {
        if (shutDown || !engine) return nullptr;
        IAudioDevice* d = engine->backend().audioDevice();
        if (!d && !warnedNoDevice) {
            warnedNoDevice = true;
            Log::Info("No audio device: the game runs silently");
        }
        return d;
    }

    // Muting gives a gain of zero instead of stopping the voice, so its time runs on and unmuting
    // resumes at the right place.
    float Gain(const Voice& v) const {
        const AudioSource* s = v.alive.get();
        if (!s || s->mute()) return 0.0f;
        return s->volume() * v.scale * listenerVolume;
    }

    void StartOnDevice(Voice& v) {
        v.started = true;
        if (IAudioDevice* d = Device()) d->Play(v.id, v.clip, Gain(v), v.loop, v.fadeIn, v.pan);
    }

    void StopOnDevice(const Voice& v) {
        if (!v.started) return;
        if (IAudioDevice* d = Device()) d->Stop(v.id);
    }

    // Takes the matching voices out of the list before the device is told, and keeps the others in
    // starting order. Voices still waiting are dropped without a device call.
    template <class Pred>
    void StopWhere(Pred pred) {
        auto it = std::stable_partition(voices.begin(), voices.end(), [&](const Voice& v) { return !pred(v); });
        std::vector<Voice> stopped(std::make_move_iterator(it), std::make_move_iterator(voices.end()));
        voices.erase(it, voices.end());
        for (const Voice& v : stopped) StopOnDevice(v);
    }

    void Start(const AudioSource& source, AudioClipPtr clip, float scale, bool loop, bool main, double delay,
               float fadeIn, float pan) {
        // A one-shot asked for while paused has nothing to belong to once the pause ends.
        if (!main && devicePaused) return;
        if (main) StopWhere([&](const Voice& v) { return v.source == &source && v.main; });
        Voice v;
        v.id = nextId++;
        v.source = &source;
        v.alive = Handle<AudioSource>(const_cast<AudioSource*>(&source));
        v.clip = std::move(clip);
        v.scale = scale;
        v.loop = loop;
        v.main = main;
        v.delay = delay;
        v.fadeIn = fadeIn;
        v.pan = std::clamp(pan, -1.0f, 1.0f);
        voices.push_back(std::move(v));
        if (delay <= 0.0 && !devicePaused) StartOnDevice(voices.back());
    }

    // A null `only` means every source. The device is looked up at the first voice that needs it,
    // and waiting voices are skipped because StartOnDevice computes their gain afresh.
    void RefreshVolumes(const AudioSource* only) {
        IAudioDevice* d = nullptr;
        bool looked = false;
        for (const Voice& v : voices) {
            if (!v.started || (only && v.source != only)) continue;
            if (!looked) {
                d = Device();
                looked = true;
            }
            if (d) d->SetVolume(v.id, Gain(v));
        }
    }

    // A pause fades the output out and drops the one-shots that were sounding (the end of a
    // sound heard after an ad, or on coming back to the app, belongs to nothing on screen); the
    // sources' own clips hold their place and come back after it.
    void SyncPause(bool appPaused) {
        bool paused = listenerPaused || appPaused;
        if (paused != devicePaused) {
            devicePaused = paused;
            if (IAudioDevice* d = Device()) d->SetPaused(paused);
            if (paused) StopWhere([](const Voice& v) { return !v.main; });
        }
    }

    // Sources' clips asked for while paused start on the device once the pause ends.
    void Advance(double dt, bool appPaused) {
        SyncPause(appPaused);
        if (devicePaused) return;
        StopWhere([](const Voice& v) { return !v.alive; });  // sources gone without OnDestroy
        IAudioDevice* device = Device();
        const bool reported = device && device->ReportsEnds();
        std::vector<VoiceId> ended = reported ? device->TakeEnded() : std::vector<VoiceId>{};
        for (Voice& v : voices) {
            if (!v.started) {
                v.delay -= dt;
                if (v.delay > kEndTolerance) continue;
                v.elapsed = std::max(0.0, -v.delay);  // the part of this frame after the delay ran out
                StartOnDevice(v);
            } else {
                v.elapsed += dt;
            }
            // A device that reports ends says when the clip has been heard to its end.
            const double end = static_cast<double>(v.clip->length()) + (reported ? kUnreportedEndSeconds : 0.0);
            if (!v.loop && v.elapsed >= end - kEndTolerance) ended.push_back(v.id);
        }
        if (!ended.empty())
            StopWhere([&](const Voice& v) { return std::find(ended.begin(), ended.end(), v.id) != ended.end(); });
    }
};

// A disabled or inactive source plays nothing; asking it to is worth a warning.
bool Playable(const AudioSource& source) {
    if (source.isActiveAndEnabled()) return true;
    Log::Warning("AudioSource on \"" + source.name() + "\": cannot play while disabled or inactive");
    return false;
}

// Returns nullptr when no engine is current, so callers must check it. The engine pointer is
// refreshed here because Device() needs it.
AudioSystem* System() {
    Engine* e = Engine::Current();
    if (!e) return nullptr;
    AudioSystem& s = e->Service<AudioSystem>();
    s.engine = e;
    return &s;
}

}  // namespace

void AudioSource::SetVolume(float volume) {
    volume_ = Clamp01(volume);
    if (AudioSystem* s = System()) s->RefreshVolumes(this);
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    if (AudioSystem* s = System()) s->RefreshVolumes(this);
}

void AudioSource::Play() { PlayDelayed(0.0f); }

void AudioSource::PlayDelayed(float seconds) {
    if (!clip_) return;
    if (!Playable(*this)) return;
    if (AudioSystem* s = System())
        s->Start(*this, clip_, 1.0f, loop_, true, std::max(0.0, double(seconds)), fadeInSeconds_, panStereo_);
}

void AudioSource::PlayOneShot(const AudioClipPtr& clip, float volumeScale, float pan) {
    if (!clip) return;
    if (!Playable(*this)) return;
    if (AudioSystem* s = System()) s->Start(*this, clip, std::max(0.0f, volumeScale), false, false, 0.0, 0.0f, pan);
}

void AudioSource::Stop() {
    // Matching by address needs no live handle, so this also serves OnDestroy.
    if (AudioSystem* s = System()) s->StopWhere([this](const Voice& v) { return v.source == this; });
}

bool AudioSource::isPlaying() const {
    AudioSystem* s = System();
    if (!s) return false;
    return std::any_of(s->voices.begin(), s->voices.end(), [this](const Voice& v) { return v.source == this; });
}

float AudioSource::time() const {
    AudioSystem* s = System();
    if (!s) return 0.0f;
    for (const Voice& v : s->voices) {
        if (v.source != this || !v.main || !v.started) continue;
        double len = v.clip->length();
        // A looping 3 s clip with 7.5 s elapsed reports 1.5; a non-looping one is capped at its
        // length.
        double t = (v.loop && len > 0.0) ? std::fmod(v.elapsed, len) : std::min(v.elapsed, len);
        return static_cast<float>(t);
    }
    return 0.0f;
}

void AudioSource::OnEnable() {
    if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

float AudioListener::volume() {
    AudioSystem* s = System();
    return s ? s->listenerVolume : 1.0f;
}

void AudioListener::SetVolume(float volume) {
    if (AudioSystem* s = System()) {
        s->listenerVolume = Clamp01(volume);
        s->RefreshVolumes(nullptr);
    }
}

bool AudioListener::pause() {
    AudioSystem* s = System();
    return s && s->listenerPaused;
}

void AudioListener::SetPause(bool paused) {
    if (AudioSystem* s = System()) {
        s->listenerPaused = paused;
        // Tells the device at once instead of at the next frame, and keeps it paused if the
        // application still is.
        s->SyncPause(s->engine->paused());
    }
}

void AdvanceAudio(Engine& engine) {
    AudioSystem& s = engine.Service<AudioSystem>();
    s.engine = &engine;
    s.Advance(engine.clock().unscaledDeltaTime, engine.paused());
}

void ShutdownAudio(Engine& engine) {
    AudioSystem& s = engine.Service<AudioSystem>();
    s.engine = &engine;
    // Must come before shutDown is set: after that Device() returns nullptr and the voices would
    // not be stopped on the device.
    s.StopWhere([](const Voice&) { return true; });
    s.shutDown = true;
}

}  // namespace host
