/*
 * Maps normalized time through easing curves and uses them to animate a GameObject's placement or
 * color, or a bare number handed to a callback. A factory call registers a shared state record
 * with the current engine's tween system and returns a reference whose setters edit that same
 * record. Advance then steps the records: a step adds the frame time, waits out the delay,
 * captures the start value if none was given, and applies the eased blend of start and end.
 * Cancelling only marks a record done; the sweep at the end of the outermost Advance removes it,
 * so callbacks may add or cancel tweens while the list is being walked.
 */
#include "host/tween.hpp"
#include "host/crash_report.hpp"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "host/colorable.hpp"
#include "host/engine.hpp"
#include "host/game_object.hpp"
#include "host/log.hpp"
#include "host/time.hpp"
#include "host/tween_system.hpp"

namespace host {

// ---- ease curves ------------------------------------------------------------------------

namespace {

// Four parabolas with the same steepness, each shifted to its own center and lifted so that
// neighbours meet at 1. At t = 1/2.75 the first gives 7.5625 / 7.5625 = 1, and the second,
// 0.5/2.75 from its center, gives 0.25 + 0.75 = 1. At t = 1 the last gives 0.015625 + 0.984375 =
// 1.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

constexpr float kBack = 1.70158f;
constexpr float kTwoPi = 2.0f * kPi;

}  // namespace

// The input is clamped to 0..1, which also keeps the square roots and fractional powers below
// within their domain. The result is not clamped: the back curves leave the range, for example
// easeInBack at 0.5 gives about -0.088. Callers must accept values below 0 and above 1.
float EaseFraction(Ease ease, float t) {
    t = Clamp01(t);
    switch (ease) {
        case Ease::easeInQuad: return t * t;
        case Ease::easeOutQuad: return 1.0f - (1.0f - t) * (1.0f - t);
        case Ease::easeInOutQuad: return t < 0.5f ? 2.0f * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 2.0f) / 2.0f;
        case Ease::easeInCubic: return t * t * t;
        case Ease::easeOutCubic: return 1.0f - std::pow(1.0f - t, 3.0f);
        case Ease::easeInOutCubic: return t < 0.5f ? 4.0f * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 3.0f) / 2.0f;
        case Ease::easeInQuart: return t * t * t * t;
        case Ease::easeOutQuart: return 1.0f - std::pow(1.0f - t, 4.0f);
        case Ease::easeInOutQuart:
            return t < 0.5f ? 8.0f * t * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 4.0f) / 2.0f;
        case Ease::easeInQuint: return t * t * t * t * t;
        case Ease::easeOutQuint: return 1.0f - std::pow(1.0f - t, 5.0f);
        case Ease::easeInOutQuint:
            return t < 0.5f ? 16.0f * t * t * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 5.0f) / 2.0f;
        case Ease::easeInSine: return 1.0f - std::cos(t * kPi / 2.0f);
        case Ease::easeOutSine: return std::sin(t * kPi / 2.0f);
        case Ease::easeInOutSine: return -(std::cos(kPi * t) - 1.0f) / 2.0f;
        // The exponential alone gives 2^-10, about 0.001, at t = 0, so the exact end is returned
        // by hand; otherwise a tween would begin slightly off its start value. The other
        // exponential and elastic cases pin their ends for the same reason.
        case Ease::easeInExpo: return t == 0.0f ? 0.0f : std::pow(2.0f, 10.0f * t - 10.0f);
        case Ease::easeOutExpo: return t == 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::easeInOutExpo:
            if (t == 0.0f || t == 1.0f) return t;
            return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f
                            : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
        case Ease::easeInCirc: return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::easeOutCirc: return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
        case Ease::easeInOutCirc:
            return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                            : (std::sqrt(1.0f - std::pow(-2.0f * t + 2.0f, 2.0f)) + 1.0f) / 2.0f;
        case Ease::linear: return t;
        case Ease::spring:
            return (std::sin(t * kPi * (0.2f + 2.5f * t * t * t)) * std::pow(1.0f - t, 2.2f) + t) *
                   (1.0f + 1.2f * (1.0f - t));
        case Ease::easeInBounce: return 1.0f - OutBounce(1.0f - t);
        case Ease::easeOutBounce: return OutBounce(t);
        case Ease::easeInOutBounce:
            return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
        case Ease::easeInBack: return (kBack + 1.0f) * t * t * t - kBack * t * t;
        case Ease::easeOutBack: {
            const float u = t - 1.0f;
            return 1.0f + (kBack + 1.0f) * u * u * u + kBack * u * u;
        }
        case Ease::easeInOutBack: {
            // The overshoot constant is enlarged because each half of the curve is scaled down by
            // two.
            constexpr float s = kBack * 1.525f;
            return t < 0.5f ? (std::pow(2.0f * t, 2.0f) * ((s + 1.0f) * 2.0f * t - s)) / 2.0f
                            : (std::pow(2.0f * t - 2.0f, 2.0f) * ((s + 1.0f) * (2.0f * t - 2.0f) + s) + 2.0f) / 2.0f;
        }
        case Ease::easeInElastic:
            if (t == 0.0f || t == 1.0f) return t;
            return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * (kTwoPi / 3.0f));
        case Ease::easeOutElastic:
            if (t == 0.0f || t == 1.0f) return t;
            return std::pow(2.0f, -10.0f * t) * std::sin((10.0f * t - 0.75f) * (kTwoPi / 3.0f)) + 1.0f;
        case Ease::easeInOutElastic: {
            if (t == 0.0f || t == 1.0f) return t;
            constexpr float c = kTwoPi / 4.5f;
            return t < 0.5f ? -(std::pow(2.0f, 20.0f * t - 10.0f) * std::sin((20.0f * t - 11.125f) * c)) / 2.0f
                            : (std::pow(2.0f, -20.0f * t + 10.0f) * std::sin((20.0f * t - 11.125f) * c)) / 2.0f + 1.0f;
        }
        // Swings around 0 with a period of 0.3 and a fading amplitude, and is 0 at both ends. A
        // tween with this curve therefore finishes at its start value; its end value only sets the
        // size and direction of the swing, with a first peak of roughly 0.6 of the distance.
        case Ease::punch:
            if (t == 0.0f || t == 1.0f) return 0.0f;
            return std::pow(2.0f, -10.0f * t) * std::sin(t * kTwoPi / 0.3f);
    }
    // Reached only for a value that matches no case, which is then treated as linear.
    return t;
}

float EaseValue(Ease ease, float from, float to, float t) { return from + (to - from) * EaseFraction(ease, t); }

// The enumerator's numeric value is the index into the table, so the names must stay in the order
// of the enumerators. A value outside the table yields an empty string.
const char* EaseName(Ease ease) {
    static const char* const names[kEaseCount] = {
        "easeInQuad",     "easeOutQuad",      "easeInOutQuad",  "easeInCubic", "easeOutCubic",  "easeInOutCubic",
        "easeInQuart",    "easeOutQuart",     "easeInOutQuart", "easeInQuint", "easeOutQuint",  "easeInOutQuint",
        "easeInSine",     "easeOutSine",      "easeInOutSine",  "easeInExpo",  "easeOutExpo",   "easeInOutExpo",
        "easeInCirc",     "easeOutCirc",      "easeInOutCirc",  "linear",      "spring",        "easeInBounce",
        "easeOutBounce",  "easeInOutBounce",  "easeInBack",     "easeOutBack", "easeInOutBack", "easeInElastic",
        "easeOutElastic", "easeInOutElastic", "punch"};
    const int i = static_cast<int>(ease);
    return (i >= 0 && i < kEaseCount) ? names[i] : "";
}

// ---- TweenRef ---------------------------------------------------------------------------

TweenRef& TweenRef::SetEase(Ease ease) {
    if (state_) state_->ease = ease;
    return *this;
}
TweenRef& TweenRef::SetDelay(float seconds) {
    // Negative and NaN delays become 0, since both fail the comparison.
    if (state_) state_->delay = seconds > 0.0f ? seconds : 0.0f;
    return *this;
}
TweenRef& TweenRef::SetLoop(LoopType type, int count) {
    if (state_) {
        state_->loop = type;
        // Normalizes the count to -1 for endless or at least 1: type none forces 1, any negative
        // count becomes -1, and 0 becomes 1. Step relies on this when it multiplies the duration
        // by the count.
        state_->loopCount = type == LoopType::none ? 1 : (count < 0 ? -1 : std::max(count, 1));
    }
    return *this;
}
TweenRef& TweenRef::SetIgnoreTimeScale(bool ignore) {
    if (state_) state_->ignoreTimeScale = ignore;
    return *this;
}
TweenRef& TweenRef::SetOnComplete(std::function<void()> callback) {
    if (state_) state_->onComplete = std::move(callback);
    return *this;
}
TweenRef& TweenRef::SetOnUpdate(std::function<void(float)> callback) {
    if (state_) state_->onUpdate = std::move(callback);
    return *this;
}
TweenRef& TweenRef::SetFrom(Vec3 from) {
    if (state_) {
        state_->from[0] = from.x;
        state_->from[1] = from.y;
        state_->from[2] = from.z;
        // Marks the start as given, so that Step does not overwrite it with the object's current
        // value when the delay ends.
        state_->fromSet = true;
    }
    return *this;
}
// Fills only the first slot, the one that Alpha and Value tweens use. On a vector or color tween
// the remaining slots keep what they held, and the object's values are not read for them.
TweenRef& TweenRef::SetFrom(float from) {
    if (state_) {
        state_->from[0] = from;
        state_->fromSet = true;
    }
    return *this;
}
TweenRef& TweenRef::SetFrom(host::Color from) {
    if (state_) {
        state_->from[0] = from.r;
        state_->from[1] = from.g;
        state_->from[2] = from.b;
        state_->from[3] = from.a;
        state_->fromSet = true;
    }
    return *this;
}
// An empty reference counts as done, so code that waits for the end does not wait forever.
bool TweenRef::done() const { return !state_ || state_->done; }
// True only when the tween ran to its end; a cancelled one is done but not completed.
bool TweenRef::completed() const { return state_ && state_->completed; }
int TweenRef::id() const { return state_ ? state_->id : 0; }
GameObject* TweenRef::target() const { return state_ ? state_->target.get() : nullptr; }

// ---- TweenSystem ------------------------------------------------------------------------

using detail::TweenKind;
using detail::TweenState;

// `to` must point to four floats whatever the kind, because all four are copied. A duration that
// is negative or NaN becomes 0, which makes the tween jump to its end on the first step after the
// delay.
std::shared_ptr<TweenState> TweenSystem::Add(TweenKind kind, GameObject* target, const float* to, float seconds) {
    auto t = std::make_shared<TweenState>();
    t->id = nextId_++;
    t->kind = kind;
    t->target = Handle<GameObject>(target);
    // Kept beside the handle to tell a tween that never had an object (null here) from one whose
    // object has since been destroyed (set here, handle empty). Only compare it; it may dangle.
    t->rawTarget = target;
    for (int i = 0; i < 4; ++i) t->to[i] = to[i];
    t->duration = seconds > 0.0f ? seconds : 0.0f;
    t->createdFrame = Time::frameCount();
    tweens_.push_back(t);
    return t;
}

// Captures the object's current value as the start, in the same space that Apply writes: world for
// Move, local for MoveLocal, Scale and Rotate. Without a colorable component, alpha starts at 1
// and color at white.
void TweenSystem::ReadFrom(TweenState& t) {
    GameObject* go = t.target.get();
    if (!go) return;
    Transform& tr = go->transform();
    Vec3 v;
    switch (t.kind) {
        case TweenKind::Move: v = tr.position(); break;
        case TweenKind::MoveLocal: v = tr.localPosition(); break;
        case TweenKind::Scale: v = tr.localScale(); break;
        case TweenKind::Rotate: v = tr.localEulerAngles(); break;
        case TweenKind::Alpha: {
            auto* c = go->GetComponent<IColorable>();
            t.from[0] = c ? c->color().a : 1.0f;
            return;
        }
        case TweenKind::Color: {
            auto* c = go->GetComponent<IColorable>();
            const host::Color col = c ? c->color() : host::Color::White();
            t.from[0] = col.r;
            t.from[1] = col.g;
            t.from[2] = col.b;
            t.from[3] = col.a;
            return;
        }
        case TweenKind::Value: return;
    }
    t.from[0] = v.x;
    t.from[1] = v.y;
    t.from[2] = v.z;
}

// `f` is the eased fraction and may lie outside 0..1, so the blend can overshoot the end value.
// Color and alpha are written to every colorable component of the object, although the start came
// from a single one.
void TweenSystem::Apply(TweenState& t, float f) {
    float v[4];
    for (int i = 0; i < 4; ++i) v[i] = t.from[i] + (t.to[i] - t.from[i]) * f;
    GameObject* go = t.target.get();
    if (t.kind != TweenKind::Value && !go) return;
    switch (t.kind) {
        case TweenKind::Move: go->transform().SetPosition({v[0], v[1], v[2]}); break;
        case TweenKind::MoveLocal: go->transform().SetLocalPosition({v[0], v[1], v[2]}); break;
        case TweenKind::Scale: go->transform().SetLocalScale({v[0], v[1], v[2]}); break;
        case TweenKind::Rotate: go->transform().SetLocalEulerAngles({v[0], v[1], v[2]}); break;
        case TweenKind::Alpha:
            for (IColorable* c : go->GetComponents<IColorable>()) c->SetColor(c->color().WithAlpha(v[0]));
            break;
        case TweenKind::Color:
            for (IColorable* c : go->GetComponents<IColorable>()) c->SetColor({v[0], v[1], v[2], v[3]});
            break;
        case TweenKind::Value: break;
    }
    // A Value tween passes its current number to the callback, while the other kinds pass the
    // eased fraction. This comes last, so the callback sees the object already updated.
    if (t.onUpdate) t.onUpdate(t.kind == TweenKind::Value ? v[0] : f);
}

void TweenSystem::Step(TweenState& t) {
    // A tween does not move in the frame that created it; its time starts counting with the next
    // frame, so it is not charged for a frame that began before it existed.
    if (t.done || t.createdFrame >= Time::frameCount()) return;
    if (t.rawTarget && !t.target) {
        t.done = true;  // its object is gone
        return;
    }
    // The delay runs on the same clock as the tween itself, so a time scale of 0 freezes both
    // unless the time scale is ignored.
    t.elapsed += t.ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
    if (t.elapsed < t.delay) return;
    if (!t.started) {
        t.started = true;
        // The start is read when the delay is over, not at creation, so movement during the delay
        // is taken into account.
        if (!t.fromSet) ReadFrom(t);
    }
    // Summed frame times can fall a hair short of the exact end; the tolerance keeps that from
    // costing an extra frame or starting another cycle.
    constexpr double kEpsilon = 1e-6;
    // Time past the delay is kept: with a delay of 0.5 and 0.6 elapsed, the first visible step is
    // already 0.1 into the run.
    const double run = t.elapsed - t.delay;
    const bool pingPong = t.loop == LoopType::pingPong;
    const bool endless = t.loopCount < 0;
    if (t.duration <= 0.0f || (!endless && run >= t.duration * t.loopCount - kEpsilon)) {
        // The end: the last run finishes forwards, or backwards for an even ping-pong count.
        const int runs = endless ? 1 : t.loopCount;
        // With two ping-pong runs the second one travels back, so the tween rests at fraction 0,
        // its start; with three it rests at the end value.
        const bool backwards = pingPong && runs % 2 == 0;
        Apply(t, EaseFraction(t.ease, backwards ? 0.0f : 1.0f));
        // Leaving here keeps a tween cancelled in its last update from being marked completed and
        // from calling onComplete.
        if (t.done) return;  // cancelled by its update callback
        if (!endless || t.duration <= 0.0f) {
            // Both flags are set before the callback, so code inside it already sees this tween as
            // finished, and an exception from it cannot make the tween run again.
            t.done = true;
            t.completed = true;
            if (t.onComplete) t.onComplete();
        }
        return;
    }
    const double cycles = run / t.duration;
    const double index = std::floor(cycles);
    float frac = static_cast<float>(cycles - index);
    // Odd cycles of a ping-pong run in reverse: 1.25 cycles give index 1 and fraction 0.25, which
    // becomes 0.75. The easing is applied after the flip, so the way back retraces the same curve.
    if (pingPong && static_cast<long long>(index) % 2 == 1) frac = 1.0f - frac;
    Apply(t, EaseFraction(t.ease, frac));
}

void TweenSystem::Advance() {
    if (tweens_.empty()) return;
    const Engine* engine = Engine::Current();
    const bool holding = engine && engine->holding();
    ++advancing_;
    // The count is fixed up front, so tweens added by callbacks wait for a later pass.
    const std::size_t n = tweens_.size();
    for (std::size_t i = 0; i < n; ++i) {
        // The copied pointer keeps the state alive and the reference valid if a callback adds a
        // tween and the vector reallocates.
        std::shared_ptr<TweenState> t = tweens_[i];
        // A skipped tween gains no elapsed time, so it resumes where it stopped when the hold
        // ends.
        if (holding && !engine->RunsDuringHold(t->target.get())) continue;
        try {
            Step(*t);
        } catch (const std::exception& e) {
            CrashReports::ReportUnhandled(std::string("Tween callback failed: ") + e.what());
            // A tween whose callback threw is retired instead of failing again on each frame; the
            // remaining tweens still get their step.
            t->done = true;
        }
    }
    --advancing_;
    // Only the outermost pass erases, because removing entries during a nested call would shift
    // the indices that the outer loop is using.
    if (advancing_ == 0) std::erase_if(tweens_, [](const std::shared_ptr<TweenState>& t) { return t->done; });
}

void TweenSystem::Cancel(const GameObject* target) {
    if (!target) return;
    for (auto& t : tweens_)
        if (t->rawTarget == target && t->target) t->done = true;
}

void TweenSystem::Clear() {
    for (auto& t : tweens_) t->done = true;
    // During a pass the entries are only marked, since the loop in Advance still indexes the
    // vector; its final sweep removes them.
    if (advancing_ == 0) tweens_.clear();
}

bool TweenSystem::IsTweening(const GameObject* target) const {
    if (!target) return false;
    for (const auto& t : tweens_)
        if (!t->done && t->rawTarget == target && t->target) return true;
    return false;
}

int TweenSystem::count() const {
    int n = 0;
    for (const auto& t : tweens_)
        if (!t->done && (!t->rawTarget || t->target)) ++n;
    return n;
}

// ---- Tween ------------------------------------------------------------------------------

namespace {

TweenSystem& Tweens() { return Engine::Require("Tween").tweens(); }

}  // namespace

TweenRef Tween::Move(GameObject* object, Vec3 to, float seconds) {
    // The null check comes before the engine lookup, so a null object gives an empty reference
    // without needing a current engine.
    if (!object) return {};
    const float v[4] = {to.x, to.y, to.z, 0.0f};
    return TweenRef(Tweens().Add(TweenKind::Move, object, v, seconds));
}

TweenRef Tween::MoveLocal(GameObject* object, Vec3 to, float seconds) {
    if (!object) return {};
    const float v[4] = {to.x, to.y, to.z, 0.0f};
    return TweenRef(Tweens().Add(TweenKind::MoveLocal, object, v, seconds));
}

TweenRef Tween::Scale(GameObject* object, Vec3 to, float seconds) {
    if (!object) return {};
    const float v[4] = {to.x, to.y, to.z, 0.0f};
    return TweenRef(Tweens().Add(TweenKind::Scale, object, v, seconds));
}

TweenRef Tween::Rotate(GameObject* object, Vec3 toEuler, float seconds) {
    if (!object) return {};
    const float v[4] = {toEuler.x, toEuler.y, toEuler.z, 0.0f};
    return TweenRef(Tweens().Add(TweenKind::Rotate, object, v, seconds));
}

TweenRef Tween::RotateZ(GameObject* object, float toDegrees, float seconds) {
    if (!object) return {};
    // The x and y targets are the angles at the time of this call. If they change before the tween
    // starts, it turns them back to these values along with z.
    const Vec3 e = object->transform().localEulerAngles();
    return Rotate(object, {e.x, e.y, toDegrees}, seconds);
}

TweenRef Tween::Alpha(GameObject* object, float to, float seconds) {
    if (!object) return {};
    const float v[4] = {to, 0.0f, 0.0f, 0.0f};
    return TweenRef(Tweens().Add(TweenKind::Alpha, object, v, seconds));
}

TweenRef Tween::Color(GameObject* object, host::Color to, float seconds) {
    if (!object) return {};
    const float v[4] = {to.r, to.g, to.b, to.a};
    return TweenRef(Tweens().Add(TweenKind::Color, object, v, seconds));
}

TweenRef Tween::Value(float from, float to, float seconds, std::function<void(float)> onValue) {
    return Value(nullptr, from, to, seconds, std::move(onValue));
}

// A null owner gives a free-running tween; with an owner, the tween ends when that object is
// destroyed. The value callback occupies the update slot, so a later SetOnUpdate on the returned
// reference replaces it.
TweenRef Tween::Value(GameObject* owner, float from, float to, float seconds, std::function<void(float)> onValue) {
    const float v[4] = {to, 0.0f, 0.0f, 0.0f};
    TweenRef ref(Tweens().Add(TweenKind::Value, owner, v, seconds));
    ref.SetFrom(from);
    ref.SetOnUpdate(std::move(onValue));
    return ref;
}

void Tween::Cancel(GameObject* object) { Tweens().Cancel(object); }

// Works on the shared state directly and needs no engine. The object stays at its last applied
// value, and onComplete is not called.
void Tween::Cancel(const TweenRef& tween) {
    if (tween.state_) tween.state_->done = true;
}

void Tween::CancelAll() { Tweens().Clear(); }

bool Tween::IsTweening(GameObject* object) { return Tweens().IsTweening(object); }

int Tween::Count() { return Tweens().count(); }

}  // namespace host
