/*
 * Hides an element when it is enabled and then tweens it to its resting state by scale, position
 * or image colour. Awake records where a moving element belongs, OnEnable puts it away and
 * schedules Animnow by name, and OnDisable drops the pending call and the tweens.
 */
#include "play/ui_item_animation.hpp"

#include "host/game_object.hpp"
#include "host/tween.hpp"
#include "host/ui/image.hpp"

void UIitemanimation::RegisterMethods(host::MethodTable& table) {
    host::Component::RegisterMethods(table);
    // Invoke and CancelInvoke refer to the method by this name, so the strings have to match.
    table.Bind("Animnow", this, &UIitemanimation::Animnow);
}

void UIitemanimation::Awake() {
    // Has to be recorded before Setaway moves the element, since Animnow takes it as the target.
    if (Currentanimationtype == Animationtype::Move) intitalpos = transform().position();
}

void UIitemanimation::OnEnable() {
    Setaway();
    Invoke("Animnow", kStartDelay);
}

void UIitemanimation::OnDisable() {
    transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    CancelInvoke("Animnow");
    host::Tween::Cancel(gameObject());
}

void UIitemanimation::Setaway() {
    switch (Currentanimationtype) {
        case Animationtype::Move: {
            host::Vec3 p = transform().position();
            switch (Currentanimationmovedirection) {
                case Moveanimationdirection::Left: p.x = -kAwayDistance; break;
                case Moveanimationdirection::Right: p.x = kAwayDistance; break;
                case Moveanimationdirection::Up: p.y = kAwayDistance; break;
                case Moveanimationdirection::Down: p.y = -kAwayDistance; break;
            }
            transform().SetPosition(p);
            break;
        }
        case Animationtype::Alpha:
            if (auto* image = GetComponent<host::Image>()) image->SetColor(host::Color::Clear());
            break;
        case Animationtype::scale: transform().SetLocalScale({0.0f, 0.0f, 0.0f}); break;
    }
}

// With the default Delayvalue the element is in place 0.1 + 0.5 + 0.5 = 1.1 s after it was
// enabled.
void UIitemanimation::Animnow() {
    host::GameObject* element = gameObject();
    switch (Currentanimationtype) {
        case Animationtype::scale:
            host::Tween::Scale(element, {1.0f, 1.0f, 1.0f}, kAnimSeconds)
                .SetDelay(Delayvalue)
                .SetEase(host::Ease::easeOutBack);
            break;
        case Animationtype::Move:
            host::Tween::Move(element, intitalpos, kAnimSeconds).SetDelay(Delayvalue).SetEase(host::Ease::easeOutExpo);
            break;
        case Animationtype::Alpha:
            host::Tween::Value(element, 0.0f, 1.0f, kAnimSeconds, [this](float v) {
                updateColor(v);
            }).SetDelay(Delayvalue);
            break;
    }
}

// Runs from clear at 0 to plain white at 1, so the image ends white whatever tint it had before.
void UIitemanimation::updateColor(float value) {
    if (auto* image = GetComponent<host::Image>())
        image->SetColor(host::Color::Clear() * (1.0f - value) + host::Color::White() * value);
}
