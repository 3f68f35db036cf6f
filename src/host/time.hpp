#pragma once
// The clock of the current engine. Values change once per frame, at the start of the frame.
// Without a current engine every value reads 0 (time scale 1, frame rate -1).

namespace host {

class Time {
public:
    // Game time in seconds since the engine started: the sum of the scaled frame times.
    static float time();
    // Unscaled time since the engine started.
    static float unscaledTime();
    static float realtimeSinceStartup() { return unscaledTime(); }
    // This frame's duration, scaled by timeScale.
    static float deltaTime();
    static float unscaledDeltaTime();
    // Frames run so far; 1 during the first frame.
    static int frameCount();
    static float timeScale();
    // Negative values count as 0.
    static void SetTimeScale(float scale);
    // The frame rate the app asks for; -1 (the default) means as fast as the backend allows.
    // A backend with real frame time caps the rate at this value.
    static int targetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    // Full-precision values for the host's own bookkeeping.
    static double timeAsDouble();
    static double unscaledTimeAsDouble();
};

}  // namespace host
