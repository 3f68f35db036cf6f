/*
 * Runs a one-time full-screen toggle, guarded by a stored preference and finished by a delayed
 * call.
 */
#include "monetisation/analytics/full_screen_controller.hpp"

#include "host/method_table.hpp"
#include "host/platform.hpp"
#include "host/prefs.hpp"

void FullScreenController::Awake() {
    if (host::Prefs::GetInt(kDoneKey, 0) != 0) return;
    host::Platform().SetFullScreen(false);
    Invoke("ShowFullScreen", 1.0f);
}

void FullScreenController::ShowFullScreen() {
    host::Platform().SetFullScreen(true);
    // Stored only here, so a run ending before the delayed call repeats the toggle.
    host::Prefs::SetInt(kDoneKey, 1);
    host::Prefs::Save();
}

void FullScreenController::RegisterMethods(host::MethodTable& table) {
    host::Component::RegisterMethods(table);
    // Must match the name passed to Invoke.
    table.Add<void()>("ShowFullScreen", [this] { ShowFullScreen(); });
}
