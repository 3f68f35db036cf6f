/*
 * Starts a named clip on its own game object and reports whether the latest one is running.
 */
#include "play/animation.hpp"

#include "host/game_object.hpp"

bool Animation::Play(const std::string& name) {
    auto it = clips_.find(name);
    if (it == clips_.end() || !it->second) return false;
    playing_ = it->second(gameObject());
    return true;
}

bool Animation::isPlaying() const { return playing_.valid() && !playing_.done(); }
