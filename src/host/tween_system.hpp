#pragma once
// The engine's tween list (see tween.hpp). Internal to the host.

#include <functional>
#include <memory>
#include <vector>

#include "host/handle.hpp"
#include "host/math.hpp"
#include "host/tween.hpp"

namespace host {

namespace detail {

enum class TweenKind { Move, MoveLocal, Scale, Rotate, Alpha, Color, Value };

struct TweenState {
    int id = 0;
    TweenKind kind = TweenKind::Value;
    Handle<GameObject> target;
    GameObject* rawTarget = nullptr;  // for comparisons only; null for free value tweens
    float from[4] = {0, 0, 0, 0};
    float to[4] = {0, 0, 0, 0};
    bool fromSet = false;
    float duration = 0.0f;
    float delay = 0.0f;
    Ease ease = kDefaultEase;
    LoopType loop = LoopType::none;
    int loopCount = 1;
    bool ignoreTimeScale = false;
    std::function<void()> onComplete;
    std::function<void(float)> onUpdate;
    double elapsed = 0.0;
    int createdFrame = 0;
    bool started = false;
    bool done = false;
    bool completed = false;
};

}  // namespace detail

class TweenSystem {
public:
    std::shared_ptr<detail::TweenState> Add(detail::TweenKind kind, GameObject* target, const float* to, float seconds);
    // Frame step: advance every tween by this frame's time.
    void Advance();
    void Cancel(const GameObject* target);
    void Cancel(detail::TweenState& tween) { tween.done = true; }
    void Clear();
    bool IsTweening(const GameObject* target) const;
    int count() const;

private:
    void Step(detail::TweenState& t);
    void Apply(detail::TweenState& t, float fraction);
    void ReadFrom(detail::TweenState& t);
    std::vector<std::shared_ptr<detail::TweenState>> tweens_;
    int nextId_ = 1;
    int advancing_ = 0;
};

}  // namespace host
