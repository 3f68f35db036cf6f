#pragma once

#include <functional>
#include <string>

#include "host/handle.hpp"
#include "dialogs/hud.hpp"

class PausePopup;
class YesNoPopup;
class ChangeThemePopup;
class LosePopup;
class RoundCompletePanel;
class DailyResultPopup;

// The play screen's pop-up stack with its four pop-ups. Each is opened over the current frame
// with the current frame paused (hidden), never dismissing it.
class HUD1 : public HUD {
public:
    // The registered stack; when none is registered (or it is gone), the first HUD1 of the loaded
    // scene, remembered. nullptr when there is none.
    static HUD1* Instance();

    // --- designer fields ---
    host::Handle<PausePopup> pausePopup;
    host::Handle<YesNoPopup> yesNoPopup;
    host::Handle<ChangeThemePopup> changeThemePopup;
    host::Handle<LosePopup> losePopup;
    host::Handle<RoundCompletePanel> roundCompletePanel;
    host::Handle<DailyResultPopup> dailyResultPopup;  // the daily challenge's screen only

    void ShowPausePopup(bool lose);
    void ShowYesNoPopup(const std::string& yesText, const std::string& title, std::function<void()> actionYes,
                        std::function<void()> actionNo);
    void ShowChangeTheme();
    void ShowLosePopup();
    // The round-complete panel; `next` is what its Next control then does. Without the panel,
    // `next` runs at once.
    void ShowRoundComplete(std::function<void()> next);
    // The daily challenge's result, filled from the current game; nothing without the pop-up.
    void ShowDailyResult();

protected:
    void OnAwake() override;
};
