#pragma once

#include "host/component.hpp"

namespace host {
class AudioSource;
}

// The shared music holder: one per process, created by the home scene, surviving scene loads.
// Its audio source (on the same object, clip and looping set by the designer) plays the music.
class MusicBase : public host::Component {
public:
    static MusicBase* Instance();

    host::AudioSource* source() const;

    // On creation: when a holder already exists nothing happens; otherwise the source's volume is
    // 1 when "music_status" is 1 and 0 for any other value, the object survives scene loads and
    // this becomes Instance.
    void Awake() override;
    void OnDestroy() override;
};
