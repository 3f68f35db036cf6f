/*
 * Plays one burst per activation: OnEnable resets the children and starts their tweens, and Update
 * switches the object off after `seconds`, so activating it again replays the effect.
 */
#include "monetisation/rewards/coin_burst.hpp"

#include <cmath>

#include "host/game_object.hpp"
#include "host/math.hpp"
#include "host/random.hpp"
#include "host/time.hpp"
#include "host/tween.hpp"

void CoinBurst::OnEnable() {
    shownAt_ = host::Time::time();
    host::Transform& t = transform();
    const int count = t.childCount();
    for (int i = 0; i < count; ++i) {
        host::GameObject* coin = &t.GetChild(i)->gameObject();
        // A burst restarted midway still has tweens running, which would compete with the new
        // ones.
        host::Tween::Cancel(coin);
        // Even spacing with up to 12 degrees of jitter: coin 2 of 8 flies at 78 to 102.
        const float degrees =
            360.0f * static_cast<float>(i) / static_cast<float>(count) + host::Random::Range(-12.0f, 12.0f);
        const float reach = distance * host::Random::Range(0.6f, 1.0f);
        const float rad = degrees * host::kDeg2Rad;
        const host::Vec3 to{reach * std::cos(rad), reach * std::sin(rad), 0.0f};
        coin->transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
        coin->transform().SetLocalScale({0.4f, 0.4f, 1.0f});
        host::Tween::MoveLocal(coin, to, seconds)
            .SetFrom(host::Vec3{0.0f, 0.0f, 0.0f})
            .SetEase(host::Ease::easeOutCubic);
        host::Tween::Scale(coin, {1.0f, 1.0f, 1.0f}, seconds * 0.4f).SetEase(host::Ease::easeOutBack);
        host::Tween::RotateZ(coin, host::Random::Range(-360.0f, 360.0f), seconds);
        // Waits half the time and fades over the other half, ending with the flight.
        host::Tween::Alpha(coin, 0.0f, seconds * 0.5f).SetFrom(1.0f).SetDelay(seconds * 0.5f);
    }
}

void CoinBurst::Update() {
    if (host::Time::time() - shownAt_ >= seconds) gameObject()->SetActive(false);
}
