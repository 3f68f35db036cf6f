/*
 * Answers time queries by looking up the current engine on each call and reading its clock, so no
 * state is kept here. The double getters read the clock directly and the float ones narrow their
 * result.
 */
#include "host/time.hpp"

#include "host/engine.hpp"

namespace host {

float Time::time() { return static_cast<float>(timeAsDouble()); }
double Time::timeAsDouble() {
    Engine* e = Engine::Current();
    return e ? e->clock().time : 0.0;
}
float Time::unscaledTime() { return static_cast<float>(unscaledTimeAsDouble()); }
double Time::unscaledTimeAsDouble() {
    Engine* e = Engine::Current();
    return e ? e->clock().unscaledTime : 0.0;
}
float Time::deltaTime() {
    Engine* e = Engine::Current();
    return e ? static_cast<float>(e->clock().deltaTime) : 0.0f;
}
float Time::unscaledDeltaTime() {
    Engine* e = Engine::Current();
    return e ? static_cast<float>(e->clock().unscaledDeltaTime) : 0.0f;
}
int Time::frameCount() {
    Engine* e = Engine::Current();
    return e ? e->clock().frameCount : 0;
}
float Time::timeScale() {
    Engine* e = Engine::Current();
    return e ? static_cast<float>(e->clock().timeScale) : 1.0f;
}
// The test is written as "greater than zero", so NaN becomes 0 as well as negatives. Without a
// current engine the request is dropped.
void Time::SetTimeScale(float scale) {
    if (Engine* e = Engine::Current()) e->mutableClock().timeScale = scale > 0.0f ? scale : 0.0f;
}
int Time::targetFrameRate() {
    Engine* e = Engine::Current();
    return e ? e->clock().targetFrameRate : -1;
}
// Zero and negative rates are both stored as -1, so 0 never reaches the clock.
void Time::SetTargetFrameRate(int framesPerSecond) {
    if (Engine* e = Engine::Current()) e->mutableClock().targetFrameRate = framesPerSecond > 0 ? framesPerSecond : -1;
}

}  // namespace host
