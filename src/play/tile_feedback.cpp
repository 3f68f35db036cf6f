/*
 * Plays the short effects around the board as tweens. The score popup, the shake and the banner
 * first cancel the tweens on their object, so an older run cannot move, fade or hide it later. The
 * slide direction and the reshuffle notice share one banner and one text: the direction starts a
 * timer that hides the banner, and the text tells that timer whether the notice has taken over.
 */
#include "play/tile_feedback.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "host/game_object.hpp"
#include "host/render/camera.hpp"
#include "host/tween.hpp"
#include "host/ui/rect_transform.hpp"
#include "host/ui/text.hpp"

void TileFeedback::ShowScorePopup(int points, host::Vec3 at) {
    host::Text* label = scorePopup.get();
    host::Camera* camera = host::Camera::main();
    if (!label || !camera || points <= 0) return;
    host::GameObject* object = label->gameObject();
    auto* rect = object->GetComponent<host::RectTransform>();
    host::GameObject* parent = object->parent();
    auto* layer = parent ? parent->GetComponent<host::RectTransform>() : nullptr;
    if (!rect || !layer) return;
    // The world point goes to screen and then to the parent's own coordinates, where the label is
    // placed; a point with no place there shows nothing.
    const std::optional<host::Vec2> local = layer->ScreenToLocal(camera->WorldToScreenPoint(at).xy());
    if (!local) return;
    host::Tween::Cancel(object);
    rect->SetAnchoredPosition(*local);
    label->SetText("+" + std::to_string(points));
    // An earlier popup may have left the label transparent or partly faded, so its alpha goes back
    // to full.
    host::Color color = label->color();
    color.a = 1.0f;
    label->SetColor(color);
    object->SetActive(true);
    host::Tween::MoveLocal(object, {local->x, local->y + 80.0f, 0.0f}, kScorePopupSeconds)
        .SetEase(host::Ease::easeOutCubic);
    // The fade waits 0.32 s and takes 0.48 s, so it ends together with the 0.8 s rise, and only
    // then is the label hidden.
    host::Tween::Alpha(object, 0.0f, kScorePopupSeconds * 0.6f)
        .SetDelay(kScorePopupSeconds * 0.4f)
        .SetOnComplete([object] { object->SetActive(false); });
}

void TileFeedback::Shake(host::GameObject* object, host::Vec3 home, float amplitude) {
    host::Tween::Cancel(object);
    host::Tween::Value(object, 0.0f, 1.0f, kShakeSeconds,
                       [object, home, amplitude](float t) {
                           // Three full swings that die away as 1 - t falls: at t = 1/12 the
                           // offset is 11/12 of the amplitude, at t = 1 it is zero.
                           const float offset = amplitude * std::sin(t * 6.0f * 3.14159265f) * (1.0f - t);
                           object->transform().SetPosition({home.x + offset, home.y, home.z});
                       })
        .SetEase(host::Ease::linear)
        .SetOnComplete([object, home] { object->transform().SetPosition(home); });
}

const char* TileFeedback::SlideDirectionText(GameStrategy strategy) {
    switch (strategy) {
        case GameStrategy::Left: return "Tiles slide left";
        case GameStrategy::Right: return "Tiles slide right";
        case GameStrategy::LeftAndRight: return "Tiles slide out to the sides";
        case GameStrategy::XCenter: return "Tiles slide in to the middle";
        case GameStrategy::Bottom: return "Tiles slide down";
        case GameStrategy::Top: return "Tiles slide up";
        case GameStrategy::TopAndBottom: return "Tiles slide out to top and bottom";
        case GameStrategy::YCenter: return "Tiles slide in to the middle row";
        default: return "Tiles stay where they are";
    }
}

void TileFeedback::DealIn(const std::vector<host::GameObject*>& tiles, int innerCells, GameStrategy strategy) {
    const int inner = std::max(1, innerCells);
    // With 60 cells the step is 0.3 / 60 = 0.005 s, so a 60th tile starts at 0.295 s, grows for
    // 0.3 s and is done within kDealSeconds.
    const float step = (kDealSeconds * 0.5f) / static_cast<float>(inner);
    int order = 0;
    for (host::GameObject* tile : tiles) {
        const host::Vec3 full = tile->transform().localScale();
        host::Tween::Scale(tile, full, kDealSeconds * 0.5f)
            .SetFrom(host::Vec3{0.0f, 0.0f, 0.0f})
            .SetDelay(step * static_cast<float>(order++))
            .SetEase(host::Ease::easeOutBack);
        // Hides the tile through its delay; `full` has to be read before this, or the tile would
        // grow to nothing.
        tile->transform().SetLocalScale({0.0f, 0.0f, 0.0f});
    }
    if (host::Text* text = noticeText.get()) text->SetText(SlideDirectionText(strategy));
    host::GameObject* banner = notice.get();
    if (!banner) return;
    banner->SetActive(true);
    host::Tween::Cancel(banner);
    // A tween that changes nothing serves as the timer.
    host::Tween::Value(banner, 0.0f, 1.0f, kDirectionSeconds, [](float) {}).SetOnComplete([this, banner] {
        // The reshuffle notice may have taken the banner meanwhile.
        if (host::Text* text = noticeText.get(); text && text->text() == kReshuffleNotice) return;
        banner->SetActive(false);
    });
}

void TileFeedback::ShowReshuffleNotice(bool shown) {
    if (host::GameObject* banner = notice.get()) host::Tween::Cancel(banner);  // the level banner gives way
    if (host::Text* text = noticeText.get(); text && shown) text->SetText(kReshuffleNotice);
    if (host::GameObject* banner = notice.get()) banner->SetActive(shown);
}
