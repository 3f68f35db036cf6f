/*
 * Animates pop-up dialogs by scaling them in coroutines, and supplies the failing default for
 * scene setup. The dialog routines take a handle before they first suspend and ask it again
 * afterwards, because the dialog can be destroyed in between.
 */
#include "framework/base_scene.hpp"

#include "host/game_object.hpp"
#include "host/handle.hpp"
#include "host/math.hpp"
#include "host/tween.hpp"

namespace Kelvra::Core {

host::Routine BaseScene::Initialize(GeneralOptionsPtr /*options*/) {
    throw NotImplementedError("BaseScene::Initialize is not implemented by scene \"" +
                              (gameObject() ? gameObject()->name() : std::string()) + "\"");
    // Never reached, but it makes this function a coroutine, so the throw belongs to the routine
    // and not to the plain call.
    co_return;
}

void BaseScene::OnShowDialog(host::GameObject* dialog) { StartRoutine(ShowDialog(dialog)); }

void BaseScene::OnDialogClose(host::GameObject* dialog) { StartRoutine(CloseDialog(dialog, nullptr)); }

host::Routine BaseScene::ShowDialog(host::GameObject* dialog) {
    host::Handle<host::GameObject> handle(dialog);
    if (!handle) co_return;
    dialog->SetActive(true);
    dialog->transform().SetLocalScale(host::Vec3{0.0f, 0.0f, 0.0f});
    co_await host::NextFrame{};
    if (host::GameObject* d = handle.get()) host::Tween::Scale(d, host::Vec3{1.0f, 1.0f, 1.0f}, kDialogSeconds);
}

host::Routine BaseScene::CloseDialog(host::GameObject* dialog, std::function<void()> callback) {
    host::Handle<host::GameObject> handle(dialog);
    if (dialog != nullptr) {
        host::TweenRef shrink = host::Tween::Scale(dialog, host::Vec3{0.0f, 0.0f, 0.0f}, kDialogSeconds);
        co_await shrink;
        if (host::GameObject* d = handle.get()) d->SetActive(false);
    }
    // Outside the null test, so a null dialog still gets its callback, without any wait.
    if (callback) callback();
}

}  // namespace Kelvra::Core
