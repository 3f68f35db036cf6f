#pragma once

#include <functional>
#include <map>
#include <string>

#include "host/component.hpp"
#include "host/tween.hpp"

namespace host {
class GameObject;
}

// Named animation clips of an object (a dialog's "OpenBuyDialog" and "CloseBuyDialog"): each
// clip starts tweens on the object and returns the one that ends last. While a clip plays,
// isPlaying() is true.
class Animation : public host::Component {
public:
    using Clip = std::function<host::TweenRef(host::GameObject* target)>;

    void AddClip(const std::string& name, Clip clip) { clips_[name] = std::move(clip); }
    bool HasClip(const std::string& name) const { return clips_.count(name) != 0; }

    // Plays the clip `name`; false (nothing played) for an unknown name.
    bool Play(const std::string& name);
    bool isPlaying() const;

private:
    std::map<std::string, Clip> clips_;
    host::TweenRef playing_;
};
