/*
 * Wraps the base frame's show and dismiss in scale tweens: a routine started by Show grows the
 * frame, and shrinking leaves the base dismissal to the tween's completion callback.
 */
#include "dialogs/dialog_frame.hpp"

#include "framework/base_scene.hpp"
#include "host/game_object.hpp"
#include "host/handle.hpp"
#include "host/math.hpp"

namespace dialogs {

DialogFrame::DialogFrame()
    : growSeconds(Kelvra::Core::BaseScene::kDialogSeconds), shrinkSeconds(Kelvra::Core::BaseScene::kDialogSeconds) {}

void DialogFrame::Show(const std::any& data, bool animated) {
    MonoFrame::Show(data, animated);
    if (!animated) return;
    gameObject()->transform().SetLocalScale(host::Vec3{0.0f, 0.0f, 0.0f});
    if (growSeconds > 0.0f) StartRoutine(Grow());
}

host::Routine DialogFrame::Grow() {
    co_await host::NextFrame{};
    host::Tween::Scale(gameObject(), host::Vec3{1.0f, 1.0f, 1.0f}, growSeconds).SetEase(growEase);
}

void DialogFrame::Dismiss(bool animated) {
    // An inactive object is dismissed at once, without a tween.
    if (!animated || shrinkSeconds <= 0.0f || !gameObject()->activeInHierarchy()) {
        MonoFrame::Dismiss(false);
        return;
    }
    // The callback runs later, so it holds a handle and does nothing if the frame is gone by then.
    host::Handle<DialogFrame> self(this);
    host::Tween::Scale(gameObject(), host::Vec3{0.0f, 0.0f, 0.0f}, shrinkSeconds).SetOnComplete([self] {
        if (DialogFrame* frame = self.get()) frame->MonoFrame::Dismiss(false);
    });
}

}  // namespace dialogs
