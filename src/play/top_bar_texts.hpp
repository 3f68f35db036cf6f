#pragma once

#include <string>

#include "host/component.hpp"
#include "host/handle.hpp"
#include "host/math.hpp"

namespace host {
class Image;
class Text;
}  // namespace host

// The play screen's top bar as the game fills it: the level label, the score, the clock (mm:ss,
// red and pulsing in the last kUrgentSeconds) and the bar under them, which shows the clock or,
// with `pairsProgress`, the pairs cleared on this level with its "cleared / all" label. The board
// view tells it what to show; every label is optional.
class TopBarTexts : public host::Component {
public:
    // --- designer fields ---
    host::Handle<host::Text> LevelText;
    host::Handle<host::Text> ScoreText;
    host::Handle<host::Text> countdownText;
    host::Handle<host::Image> countDownBar;
    // The bar shows the pairs cleared on this level instead of what the manager reports (the
    // Time mode, which has no clock); progressText, when set, says "cleared / all".
    bool pairsProgress = false;
    host::Handle<host::Text> progressText;
    // When set, the level label shows this instead of the level (the daily challenge's day).
    std::string levelOverride;

    // The clock turns red and pulses when no more than this is left.
    static constexpr float kUrgentSeconds = 10.0f;
    static constexpr host::Color kUrgentColor{0.95f, 0.26f, 0.21f, 1.0f};
    // What the level label says: "Level 2 of 5".
    static std::string LevelCaption(int level);

    void ShowLevel(int level);
    void ShowScore(int score);
    // The clock's text and look for `remainSeconds` left.
    void ShowClock(float remainSeconds);
    // The bar's fill as the manager reports it; nothing while the bar shows the pairs cleared.
    void ShowBarFill(float fillAmount);
    // The bar and its label for `cleared` of `total` pairs; nothing unless pairsProgress.
    void ShowPairsCleared(int cleared, int total);

private:
    void SetClockUrgent(bool urgent);

    bool clockUrgent_ = false;
    host::Color clockColor_ = host::Color::White();  // the clock label's own colour
};
