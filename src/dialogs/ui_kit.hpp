#pragma once
// The dialog kit: small builders for the screens' UI (canvases, panels, labels, buttons) placed
// on the 720 x 1280 reference canvas. Positions are canvas units from the parent's anchor point,
// y up. Every screen builds with it; dialogs themselves come from dialogs/dialog_builder.hpp.

#include <functional>
#include <optional>
#include <string>

#include "game/game_sounds.hpp"
#include "host/component.hpp"
#include "host/math.hpp"
#include "host/render/draw_list.hpp"

namespace host {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace host

namespace ui_kit {

// The palette of the placeholder look.
namespace colors {
inline constexpr host::Color kBackground = host::Color::FromBytes(30, 44, 70);
inline constexpr host::Color kBar = host::Color::FromBytes(20, 30, 50, 230);
inline constexpr host::Color kPanel = host::Color::FromBytes(245, 240, 228);
inline constexpr host::Color kButton = host::Color::FromBytes(64, 132, 214);
inline constexpr host::Color kAccent = host::Color::FromBytes(240, 170, 40);
inline constexpr host::Color kDanger = host::Color::FromBytes(205, 70, 60);
inline constexpr host::Color kText = host::Color::FromBytes(40, 40, 48);
inline constexpr host::Color kLight = host::Color::FromBytes(250, 250, 250);
inline constexpr host::Color kDim{0.0f, 0.0f, 0.0f, 0.55f};  // what dims the screen behind a dialog
}  // namespace colors

// The root of a screen: a canvas at the reference resolution.
host::GameObject* Canvas(const std::string& name, int sortingOrder = 0);

// An element at `anchor` (a fraction of the parent) with its centre `offset` away, of `size`.
host::RectTransform* Place(host::GameObject* object, host::Vec2 anchor, host::Vec2 offset, host::Vec2 size);
// An element filling its parent.
host::RectTransform* Fill(host::GameObject* object);

// A plain coloured rectangle; raycastTarget decides whether it takes presses.
host::Image* Panel(host::GameObject* parent, const std::string& name, host::Vec2 anchor, host::Vec2 offset,
                   host::Vec2 size, host::Color color, bool raycastTarget = true);

host::Text* Label(host::GameObject* parent, const std::string& name, const std::string& text, int fontSize,
                  host::Vec2 anchor, host::Vec2 offset, host::Vec2 size, host::Color color = colors::kLight,
                  host::TextAnchor alignment = host::TextAnchor::MiddleCenter, bool bold = false);

// The sound a control answers each press with (a click, a tap of the pointer or the keyboard's
// Enter alike), played through the game's sounds before the control's own action, so that a
// control whose action closes its screen is still heard. Every control a player can reach has
// one; `sound` empty: the action itself answers (a claim's coins).
class PressSound : public host::Component {
public:
    std::optional<GameSound> sound = GameSound::click;
};

// Gives `button` a PressSound playing `sound` (or changes the one it has).
void SetPressSound(host::Button* button, std::optional<GameSound> sound);

// A button with a centred caption; `onClick` runs on every click, after the button's press
// sound (the click; SetPressSound changes it). The caption is the child "Label" (it takes no
// presses of its own).
host::Button* MakeButton(host::GameObject* parent, const std::string& name, const std::string& caption,
                         host::Vec2 anchor, host::Vec2 offset, host::Vec2 size, std::function<void()> onClick,
                         host::Color color = colors::kButton, int fontSize = 30);

// The caption of a button made by MakeButton.
host::Text* CaptionOf(host::GameObject* button);

// Gives `image` the sprite registered at `path` and shows it untinted; without such a sprite the
// image stays a plain rectangle of its colour.
void Skin(host::Image* image, const char* path);

}  // namespace ui_kit
