/*
 * Shows a short message on one shared label, reachable through a global handle that Awake sets
 * before hiding the object.
 */
#include "menu/toast_handler.hpp"

#include "host/game_object.hpp"
#include "host/ui/text.hpp"

namespace {
host::Handle<ToastHandler> g_toast;
}

ToastHandler* ToastHandler::Instance() { return g_toast.get(); }

void ToastHandler::Awake() {
    g_toast = host::Handle<ToastHandler>(this);
    gameObject()->SetActive(false);
}

void ToastHandler::OnDestroy() {
    // A newer label may have replaced this one, and its registration must survive.
    if (g_toast.get() == this) g_toast.reset();
}

void ToastHandler::ShowToast(const std::string& msg) {
    if (host::Text* text = ToastTxt.get()) text->SetText(msg);
    // Hidden and shown again at once, so the appearance animation starts over.
    gameObject()->SetActive(false);
    gameObject()->SetActive(true);
}
