#pragma once
// The game's sounds, synthesised at start-up: mono float samples (-1..1).
//
// Effects: click (a short tick), getScore (a crisp two-note chime) and its steps getScore1 ..
// getScore4 (the same chime higher up the scale, for quick successive matches; the top step's
// notes stay below 1.4 kHz, under the band the ear finds harshest), coins (a bright three-note
// jingle), levelComplete (a rising major arpeggio), lose (a falling, softening phrase), win (a
// fanfare with a held chord), deal (a soft patter of quick taps over a warm swell, as a board of
// tiles deals in). Effects peak at 0.5 (deal lower, at 0.3). Music: a calm loop
// in two sections of soft chords, a plucked arpeggio, a bass and bells, peaking at 0.28, whose
// end runs seamlessly into its start.

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace app::generated {

inline constexpr int kSampleRate = 44100;

struct SynthClip {
    std::string name;  // the clip's name and the last segment of its path
    std::vector<float> samples;
    bool loop = false;  // meant to be played looping (the music)
};

std::vector<float> SynthClick(int rate = kSampleRate);
// Semitones above getScore of each step of the match sound: getScore itself, then getScore1 ..
// getScore4 (a major pentatonic climb, so every step fits the music's key).
inline constexpr std::array<int, 5> kScoreSteps = {0, 2, 4, 7, 9};

std::vector<float> SynthGetScore(int rate = kSampleRate, int semitones = 0);
std::vector<float> SynthCoins(int rate = kSampleRate);
std::vector<float> SynthLevelComplete(int rate = kSampleRate);
std::vector<float> SynthLose(int rate = kSampleRate);
std::vector<float> SynthWin(int rate = kSampleRate);
std::vector<float> SynthDeal(int rate = kSampleRate);
std::vector<float> SynthMusic(int rate = kSampleRate);

// All of the above, in that order (the steps of getScore right after it).
std::vector<SynthClip> SynthesiseAll(int rate = kSampleRate);

// The same work in steps, for host::WorkLanes: the effects (a step each) and the music (a step
// a chord and one for each section's bells, then its level) are independent of each other;
// each list runs in order. Steps fill `out`, which SynthesisSteps lays out as SynthesiseAll
// returns it; `out` must stay in place until every step has run.
struct SoundSteps {
    std::vector<std::function<void()>> effects;
    std::vector<std::function<void()>> music;
};
SoundSteps SynthesisSteps(int rate, std::vector<SynthClip>& out);

}  // namespace app::generated
