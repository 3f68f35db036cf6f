#pragma once
// The pieces the retention pop-ups are built from besides their frame (dialogs/dialog_builder.hpp):
// pictures that keep their proportions and the kit's colours.

#include <string>

#include "dialogs/ui_kit.hpp"
#include "host/game_object.hpp"
#include "host/handle.hpp"
#include "host/math.hpp"

class AdManager;

namespace host {
class Button;
class Image;
}  // namespace host

namespace popup_kit {

inline constexpr host::Vec2 kCentre{0.5f, 0.5f};
inline constexpr host::Vec2 kTop{0.5f, 1.0f};
inline const host::Color kGreen = host::Color::FromBytes(67, 160, 71);
inline const host::Color kGold = host::Color::FromBytes(255, 193, 7);

template <class T>
host::Handle<T> H(T* p) {
    return host::Handle<T>(p);
}

// The orchestrator built just before, in the same scene build (it registers itself as the
// instance only when the build is done).
AdManager* Orchestrator();

// An image of `sprite` centred at `offset` in `parent`, drawn with its own proportions.
host::Image* Picture(host::GameObject* parent, const std::string& name, const std::string& sprite, host::Vec2 offset,
                     host::Vec2 size, host::Color tint = host::Color::White(), bool raycast = false);

}  // namespace popup_kit
