/*
 * Shows one reusable message line on the surviving canvas, and dims controls that cannot act. Show
 * finds or builds the toast object, replaces its text and restarts its countdown, so messages do
 * not queue. The height is kept in a file-wide variable, so SetBottom works both before and after
 * the toast is built.
 */
#include "dialogs/toast.hpp"

#include "dialogs/persistent_canvas.hpp"
#include "dialogs/ui_kit.hpp"
#include "host/game_object.hpp"
#include "host/tween.hpp"
#include "host/ui/image.hpp"
#include "host/ui/rect_transform.hpp"
#include "host/ui/text.hpp"

namespace dialogs {

namespace {

float g_bottom = Toast::kDefaultBottom;

// The toast's panel on the surviving canvas, made on first use.
host::GameObject* ToastObject() {
    PersistentCanvas* canvas = PersistentCanvas::Get();
    host::GameObject* root = canvas ? canvas->Root() : nullptr;
    if (!root) return nullptr;
    if (host::GameObject* existing = root->FindChild(Toast::kName)) return existing;
    host::Image* panel = ui_kit::Panel(root, Toast::kName, {0.5f, 0.0f}, {0, g_bottom}, {620, 54},
                                       host::Color::FromBytes(20, 24, 36, 235), false);
    // The 600 x 50 label leaves 10 units at each side of the 620 x 54 panel and 2 above and below.
    ui_kit::Label(panel->gameObject(), "ToastText", "", 28, {0.5f, 0.5f}, {0, 0}, {600, 50}, ui_kit::colors::kLight,
                  host::TextAnchor::MiddleCenter, true);
    panel->gameObject()->SetActive(false);
    return panel->gameObject();
}

}  // namespace

void Toast::SetBottom(float centreAboveBottom) {
    g_bottom = centreAboveBottom;
    PersistentCanvas* canvas = PersistentCanvas::Existing();
    host::GameObject* root = canvas ? canvas->Root() : nullptr;
    if (host::GameObject* existing = root ? root->FindChild(Toast::kName) : nullptr)
        if (auto* rect = existing->GetComponent<host::RectTransform>()) rect->SetAnchoredPosition({0.0f, g_bottom});
}

void Toast::Show(const std::string& message) {
    host::GameObject* toast = ToastObject();
    if (!toast) return;
    if (host::GameObject* label = toast->FindChild("ToastText"))
        if (auto* text = label->GetComponent<host::Text>()) text->SetText(message);
    // Ends the previous countdown. Without this, a toast shown 1.5 s after another would be hidden
    // by the first one's timer after only 0.5 s.
    host::Tween::Cancel(toast);
    toast->SetActive(true);
    // The tween animates nothing: it is a timer whose completion hides the toast.
    host::Tween::Value(toast, 0.0f, 1.0f, kSeconds, [](float) {}).SetOnComplete([toast] { toast->SetActive(false); });
}

host::Text* Toast::Showing() {
    PersistentCanvas* canvas = PersistentCanvas::Get();
    host::GameObject* root = canvas ? canvas->Root() : nullptr;
    host::GameObject* toast = root ? root->FindChild(kName) : nullptr;
    if (!toast || !toast->activeSelf()) return nullptr;
    host::GameObject* label = toast->FindChild("ToastText");
    return label ? label->GetComponent<host::Text>() : nullptr;
}

void DisabledLook::Start() {
    image_ = GetComponent<host::Image>();
    // The colour held at Start counts as normal; a colour set on the image later is overwritten at
    // the next change of state.
    if (image_) normal_ = image_->color();
}

void DisabledLook::LateUpdate() {
    if (!image_ || !canAct) return;
    const bool dim = !canAct();
    // Writes the colour only when the state flips, though canAct is asked on each LateUpdate.
    if (dim == dimmed_) return;
    dimmed_ = dim;
    image_->SetColor(dim ? host::Color{normal_.r * kDim, normal_.g * kDim, normal_.b * kDim, normal_.a * kDim}
                         : normal_);
}

}  // namespace dialogs
