/*
 * Writes game values into the top bar's labels and fill image, skipping one that is not set. The
 * bar has two sources that shut each other out: pairsProgress decides whether ShowBarFill or
 * ShowPairsCleared may write to it. ShowClock also switches the urgent look, which keeps state
 * between calls.
 */
#include "play/top_bar_texts.hpp"

#include <cmath>
#include <cstdio>

#include "game/game_manager.hpp"
#include "host/game_object.hpp"
#include "host/tween.hpp"
#include "host/ui/image.hpp"
#include "host/ui/text.hpp"

std::string TopBarTexts::LevelCaption(int level) {
    return "Level " + std::to_string(level) + " of " + std::to_string(GameManager::kLevelCount);
}

void TopBarTexts::ShowLevel(int level) {
    if (host::Text* text = LevelText.get()) text->SetText(levelOverride.empty() ? LevelCaption(level) : levelOverride);
}

void TopBarTexts::ShowScore(int score) {
    if (host::Text* text = ScoreText.get()) text->SetText(std::to_string(score));
}

void TopBarTexts::ShowClock(float remain) {
    host::Text* text = countdownText.get();
    if (!text) return;
    // Fractions are cut off: 75.9 s reads 01:15, and 0.9 s already reads 00:00.
    const int minutes = static_cast<int>(remain / 60.0f);
    const int seconds = static_cast<int>(std::fmod(remain, 60.0f));
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d", minutes, seconds);
    text->SetText(buffer);
    SetClockUrgent(remain <= kUrgentSeconds);
}

void TopBarTexts::ShowBarFill(float fillAmount) {
    if (pairsProgress) return;  // the bar shows the pairs cleared
    if (host::Image* bar = countDownBar.get()) bar->SetFillAmount(fillAmount);
}

void TopBarTexts::ShowPairsCleared(int cleared, int total) {
    if (!pairsProgress) return;
    if (host::Image* bar = countDownBar.get())
        bar->SetFillAmount(total > 0 ? static_cast<float>(cleared) / static_cast<float>(total) : 0.0f);
    if (host::Text* text = progressText.get()) text->SetText(std::to_string(cleared) + " / " + std::to_string(total));
}

void TopBarTexts::SetClockUrgent(bool urgent) {
    host::Text* text = countdownText.get();
    // Only a change goes on: a repeated urgent call would restart the pulse and save the red as
    // the label's own colour.
    if (!text || urgent == clockUrgent_) return;
    clockUrgent_ = urgent;
    host::GameObject* object = text->gameObject();
    host::Tween::Cancel(object);
    // A cancelled pulse can stop partway to 1.18, so the scale is reset.
    object->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    if (urgent) {
        clockColor_ = text->color();
        text->SetColor(kUrgentColor);
        host::Tween::Scale(object, {1.18f, 1.18f, 1.0f}, 0.25f)
            .SetEase(host::Ease::easeInOutSine)
            .SetLoop(host::LoopType::pingPong, -1);
    } else {
        text->SetColor(clockColor_);
    }
}
