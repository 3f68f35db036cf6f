/*
 * Makes basic interface elements in code: canvases, placed or stretched rectangles, panels, labels
 * and buttons. Panel, Label and MakeButton each create a child object, place it and then add its
 * graphic. MakeButton also adds a click sound, the caller's handler and a caption child named
 * "Label", the name CaptionOf searches for, so the two must agree.
 */
#include "dialogs/ui_kit.hpp"

#include "host/game_object.hpp"
#include "host/resources.hpp"
#include "host/ui/button.hpp"
#include "host/ui/canvas.hpp"
#include "host/ui/image.hpp"
#include "host/ui/rect_transform.hpp"
#include "host/ui/text.hpp"

namespace ui_kit {

host::GameObject* Canvas(const std::string& name, int sortingOrder) {
    auto* object = host::GameObject::Create(name);
    auto* canvas = object->AddComponent<host::Canvas>();
    canvas->SetReferenceResolution({720.0f, 1280.0f});
    canvas->SetSortingOrder(sortingOrder);
    return object;
}

// The pivot is the element's middle, so `offset` runs from the anchor to its centre: anchor {0.5,
// 0} with offset {0, 246} centres it 246 units above the middle of the parent's bottom edge. An
// existing RectTransform is reused.
host::RectTransform* Place(host::GameObject* object, host::Vec2 anchor, host::Vec2 offset, host::Vec2 size) {
    auto* rect = object->GetComponent<host::RectTransform>();
    if (!rect) rect = object->AddComponent<host::RectTransform>();
    rect->Place(anchor, {0.5f, 0.5f}, offset, size);
    return rect;
}

// Stretches the element over its whole parent with a margin of zero, reusing a RectTransform it
// already has.
host::RectTransform* Fill(host::GameObject* object) {
    auto* rect = object->GetComponent<host::RectTransform>();
    if (!rect) rect = object->AddComponent<host::RectTransform>();
    rect->Stretch(0.0f);
    return rect;
}

host::Image* Panel(host::GameObject* parent, const std::string& name, host::Vec2 anchor, host::Vec2 offset,
                   host::Vec2 size, host::Color color, bool raycastTarget) {
    auto* object = host::GameObject::Create(name, parent);
    Place(object, anchor, offset, size);
    auto* image = object->AddComponent<host::Image>();
    image->SetColor(color);
    image->SetRaycastTarget(raycastTarget);
    return image;
}

host::Text* Label(host::GameObject* parent, const std::string& name, const std::string& text, int fontSize,
                  host::Vec2 anchor, host::Vec2 offset, host::Vec2 size, host::Color color, host::TextAnchor alignment,
                  bool bold) {
    auto* object = host::GameObject::Create(name, parent);
    Place(object, anchor, offset, size);
    auto* label = object->AddComponent<host::Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetColor(color);
    label->SetAlignment(alignment);
    label->SetBold(bold);
    // Text takes no presses, so a label lying over a control does not block it.
    label->SetRaycastTarget(false);
    return label;
}

// Sets, replaces or, with an empty `sound`, silences a button's press sound.
void SetPressSound(host::Button* button, std::optional<GameSound> sound) {
    if (!button) return;
    // A PressSound already there means the listener is too: only its sound changes, since a second
    // listener would play it twice per press.
    if (auto* press = button->GetComponent<PressSound>()) {
        press->sound = sound;
        return;
    }
    auto* press = button->gameObject()->AddComponent<PressSound>();
    press->sound = sound;
    // The press sound and the button live and die with their object: the listener may hold it.
    button->onClick.AddListener([press] {
        // Reads the sound at press time, so later changes take effect without touching the
        // listener.
        if (press->sound) IGameSounds::Play(*press->sound);
    });
}

host::Button* MakeButton(host::GameObject* parent, const std::string& name, const std::string& caption,
                         host::Vec2 anchor, host::Vec2 offset, host::Vec2 size, std::function<void()> onClick,
                         host::Color color, int fontSize) {
    auto* object = host::GameObject::Create(name, parent);
    Place(object, anchor, offset, size);
    auto* image = object->AddComponent<host::Image>();
    image->SetColor(color);
    // Nearly square buttons get the round body; its white art takes the button's colour.
    const bool round = size.x < size.y * 1.3f && size.y < size.x * 1.3f;
    // Each side must be under 1.3 times the other: 120 x 100 is round (120 < 130 and 100 < 156),
    // 140 x 100 is not (140 > 130).
    image->SetSprite(host::Resources::LoadSprite(round ? "ui/button_round" : "ui/button"));
    // A round body stays a circle on a button that is not quite square.
    image->SetPreserveAspect(round);
    auto* button = object->AddComponent<host::Button>();
    SetPressSound(button, GameSound::click);
    // An empty handler is left out, because calling an empty std::function throws.
    if (onClick) button->onClick.AddListener(std::move(onClick));
    auto* label = host::GameObject::Create("Label", object);
    Fill(label);
    auto* text = label->AddComponent<host::Text>();
    text->SetText(caption);
    text->SetFontSize(fontSize);
    text->SetBold(true);
    text->SetColor(colors::kLight);
    text->SetAlignment(host::TextAnchor::MiddleCenter);
    // Presses go to the button's own image, not to the caption covering it.
    text->SetRaycastTarget(false);
    // A caption stays on one line inside its control, smaller when it must.
    text->SetWrap(false);
    text->SetShrinkToFit(true);
    return button;
}

// Returns nullptr for a null button or one without a "Label" child.
host::Text* CaptionOf(host::GameObject* button) {
    host::GameObject* label = button ? button->FindChild("Label") : nullptr;
    return label ? label->GetComponent<host::Text>() : nullptr;
}

// Swaps in a sprite only if it loads; otherwise the image keeps its present sprite and colour, so
// a plain coloured panel remains as the fallback.
void Skin(host::Image* image, const char* path) {
    if (!image) return;
    if (host::SpritePtr sprite = host::Resources::LoadSprite(path)) {
        image->SetSprite(std::move(sprite));
        // White leaves the art in its own colours, where the earlier colour would tint it.
        image->SetColor(host::Color::White());
    }
}

}  // namespace ui_kit
