/*
 * Opens the play screen's pop-ups through the stack's Show and gives callers the one stack through
 * Instance. The confirmation, the round-complete panel and the daily result are shown first and
 * filled right after, in the same call.
 */
#include "play/hud1.hpp"

#include "host/game_object.hpp"
#include "play/change_theme_popup.hpp"
#include "play/daily_result_popup.hpp"
#include "play/lose_popup.hpp"
#include "play/pause_popup.hpp"
#include "play/round_complete_panel.hpp"
#include "play/yes_no_popup.hpp"

namespace {
host::Handle<HUD1> g_instance;
}

HUD1* HUD1::Instance() {
    if (HUD1* registered = g_instance.get()) return registered;
    // The handle is empty before a stack has registered or once it is destroyed. A stack found
    // here is kept; a failed search leaves the handle empty, so the next call searches again.
    HUD1* found = host::FindObjectOfType<HUD1>(true);
    g_instance = host::Handle<HUD1>(found);
    return found;
}

void HUD1::OnAwake() {
    // The first stack to wake or be found stays registered while it lives.
    if (!g_instance) g_instance = host::Handle<HUD1>(this);
}

void HUD1::ShowPausePopup(bool lose) { Show(pausePopup.get(), true, std::any(lose), false, true); }

void HUD1::ShowYesNoPopup(const std::string& yesText, const std::string& title, std::function<void()> actionYes,
                          std::function<void()> actionNo) {
    YesNoPopup* popup = yesNoPopup.get();
    Show(popup, true, std::any(), false, true);
    if (popup) popup->SetContent(yesText, title, std::move(actionYes), std::move(actionNo));
}

void HUD1::ShowChangeTheme() { Show(changeThemePopup.get(), true, std::any(), false, true); }

void HUD1::ShowLosePopup() { Show(losePopup.get(), true, std::any(), false, true); }

void HUD1::ShowRoundComplete(std::function<void()> next) {
    RoundCompletePanel* panel = roundCompletePanel.get();
    if (!panel) {
        if (next) next();
        return;
    }
    Show(panel, true, std::any(), false, true);
    panel->Prepare(std::move(next));
}

void HUD1::ShowDailyResult() {
    DailyResultPopup* popup = dailyResultPopup.get();
    if (!popup) return;
    Show(popup, true, std::any(), false, true);
    popup->Prepare();
}
