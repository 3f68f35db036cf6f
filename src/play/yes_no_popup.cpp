/*
 * Sets the pause flag in GameManager when the popup is shown or resumed, and ends both answers in
 * OnCloseButtonClicked, which drops the callbacks and clears the flag. Closing without an answer
 * therefore runs neither callback. Without a GameManager only the flag is skipped.
 */
#include "play/yes_no_popup.hpp"

#include "game/game_manager.hpp"
#include "host/ui/text.hpp"

void YesNoPopup::Show(const std::any& data, bool animated) {
    MonoFrame::Show(data, animated);
    if (GameManager* manager = GameManager::Instance()) manager->isPause = true;
}

void YesNoPopup::Resume(bool animated) {
    MonoFrame::Resume(animated);
    // Checked after the base call, so a popup that is still inactive does not pause the game.
    if (GameManager* manager = GameManager::Instance(); manager && gameObject()->activeSelf()) manager->isPause = true;
}

void YesNoPopup::SetContent(const std::string& yes, const std::string& titleText, std::function<void()> onYes,
                            std::function<void()> onNo) {
    actionYes = std::move(onYes);
    actionNo = std::move(onNo);
    if (host::Text* label = title.get()) label->SetText(titleText);
    if (host::Text* label = yesText.get()) label->SetText(yes);
}

void YesNoPopup::Yes() {
    // The callback may replace the content; run a copy.
    if (auto action = actionYes) action();
    OnCloseButtonClicked();
}

void YesNoPopup::No() {
    if (auto action = actionNo) action();
    OnCloseButtonClicked();
}

void YesNoPopup::OnCloseButtonClicked() {
    actionYes = nullptr;
    actionNo = nullptr;
    if (GameManager* manager = GameManager::Instance()) manager->isPause = false;
    Dismiss(true);
}
