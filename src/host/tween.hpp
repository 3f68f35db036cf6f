#pragma once
// Tweens: value animation over time on an object's transform, colour or a plain value.
//
//   host::Tween::Scale(dialog, host::Vec3::One(), 0.5f)
//       .SetFrom(host::Vec3(0, 0, 1)).SetEase(host::Ease::spring).SetOnComplete([]{ ... });
//
// A tween begins advancing in the frame after it is created (in the tween step of the frame
// order), by that frame's deltaTime (unscaledDeltaTime with SetIgnoreTimeScale), after its
// delay. Without SetFrom the starting value is read from the target when the delay is over.
// A tween on an object ends silently (no completion callback) when the object is destroyed.
// Cancel ends a tween where it is, without its completion callback.
//
// Loops: SetLoop(type, count) runs the animation `count` times in all (-1: without end);
// with pingPong every other run goes backwards, so pingPong with count 2 is there and back.
// The completion callback runs once, after the last run, with the final value applied.

#include <functional>
#include <memory>

#include "host/math.hpp"

namespace host {

class GameObject;

// The values are fixed (designer values name an ease by its number), easeInQuad 0 to punch 32.
enum class Ease : int {
    easeInQuad = 0,
    easeOutQuad = 1,
    easeInOutQuad = 2,
    easeInCubic = 3,
    easeOutCubic = 4,
    easeInOutCubic = 5,
    easeInQuart = 6,
    easeOutQuart = 7,
    easeInOutQuart = 8,
    easeInQuint = 9,
    easeOutQuint = 10,
    easeInOutQuint = 11,
    easeInSine = 12,
    easeOutSine = 13,
    easeInOutSine = 14,
    easeInExpo = 15,
    easeOutExpo = 16,
    easeInOutExpo = 17,
    easeInCirc = 18,
    easeOutCirc = 19,
    easeInOutCirc = 20,
    linear = 21,
    spring = 22,
    easeInBounce = 23,
    easeOutBounce = 24,
    easeInOutBounce = 25,
    easeInBack = 26,
    easeOutBack = 27,
    easeInOutBack = 28,
    easeInElastic = 29,
    easeOutElastic = 30,
    easeInOutElastic = 31,
    punch = 32,
};
inline constexpr int kEaseCount = 33;

enum class LoopType : int { none = 0, loop = 1, pingPong = 2 };

// The eased fraction for progress t in [0, 1] (t is clamped). Every ease maps 0 to 0 and 1 to 1
// except punch, which leaves the start, swings out towards the end and settles back at the
// start (0 at both ends). Back, elastic and spring overshoot; their values may leave [0, 1].
float EaseFraction(Ease ease, float t);
// from + (to - from) * EaseFraction(ease, t).
float EaseValue(Ease ease, float from, float to, float t);
// The name of the enumerator ("easeOutBack"), or "" for a value outside the enumeration.
const char* EaseName(Ease ease);

namespace detail {
struct TweenState;
}

// Refers to one tween; copies refer to the same tween. The setters apply to the tween itself
// and return the reference for chaining. An empty reference ignores every call.
class TweenRef {
public:
    TweenRef() = default;

    TweenRef& SetEase(Ease ease);
    TweenRef& SetDelay(float seconds);
    TweenRef& SetLoop(LoopType type, int count = -1);
    TweenRef& SetIgnoreTimeScale(bool ignore);
    TweenRef& SetOnComplete(std::function<void()> callback);
    // Called with the eased fraction (value tweens: with the value) after every advance.
    TweenRef& SetOnUpdate(std::function<void(float)> callback);
    // Explicit starting value for move, move-local, scale and rotate tweens.
    TweenRef& SetFrom(Vec3 from);
    // Explicit starting value for alpha and value tweens.
    TweenRef& SetFrom(float from);
    // Explicit starting colour for colour tweens.
    TweenRef& SetFrom(Color from);

    // True once the tween completed, was cancelled or lost its object; also for an empty one.
    bool done() const;
    bool completed() const;  // ran to its end (its completion callback ran)
    bool valid() const { return static_cast<bool>(state_); }
    // A number unique within the engine; 0 for an empty reference.
    int id() const;
    GameObject* target() const;
    bool operator==(const TweenRef& o) const { return state_ == o.state_; }

private:
    friend class Tween;
    friend class TweenSystem;
    explicit TweenRef(std::shared_ptr<detail::TweenState> s) : state_(std::move(s)) {}
    std::shared_ptr<detail::TweenState> state_;
};

// The default ease of every new tween.
inline constexpr Ease kDefaultEase = Ease::easeOutExpo;

class Tween {
public:
    // World position.
    static TweenRef Move(GameObject* object, Vec3 to, float seconds);
    static TweenRef MoveLocal(GameObject* object, Vec3 to, float seconds);
    // Local scale.
    static TweenRef Scale(GameObject* object, Vec3 to, float seconds);
    // Local Euler angles, degrees, each axis interpolated (no wrapping).
    static TweenRef Rotate(GameObject* object, Vec3 toEuler, float seconds);
    // Only the z angle.
    static TweenRef RotateZ(GameObject* object, float toDegrees, float seconds);
    // The alpha of every IColorable component on the object (the starting alpha is the first
    // one's).
    static TweenRef Alpha(GameObject* object, float to, float seconds);
    // The colour of every IColorable component on the object.
    static TweenRef Color(GameObject* object, host::Color to, float seconds);
    // A plain value handed to `onValue` after every advance.
    static TweenRef Value(float from, float to, float seconds, std::function<void(float)> onValue);
    // The same, tied to `owner`: cancelled with it and counted by IsTweening(owner).
    static TweenRef Value(GameObject* owner, float from, float to, float seconds, std::function<void(float)> onValue);

    // Ends every tween of the object (or this one) without completion callbacks.
    static void Cancel(GameObject* object);
    static void Cancel(const TweenRef& tween);
    static void CancelAll();
    // Whether the object has a tween that has not ended (counting one still in its delay).
    static bool IsTweening(GameObject* object);
    // Tweens that have not ended.
    static int Count();
};

}  // namespace host
