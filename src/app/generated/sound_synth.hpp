#pragma once
// The game's sounds, synthesised at start-up: mono float samples (-1..1).
//
// Effects: click (a short tick), getScore (a two-note chime), coins (a bright three-note
// jingle), levelComplete (a rising major arpeggio), lose (a falling, softening phrase), win (a
// fanfare with a held chord). Music: a calm loop of soft chords, a plucked arpeggio and a bass,
// whose end runs seamlessly into its start.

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
std::vector<float> SynthGetScore(int rate = kSampleRate);
std::vector<float> SynthCoins(int rate = kSampleRate);
std::vector<float> SynthLevelComplete(int rate = kSampleRate);
std::vector<float> SynthLose(int rate = kSampleRate);
std::vector<float> SynthWin(int rate = kSampleRate);
std::vector<float> SynthMusic(int rate = kSampleRate);

// All of the above, in that order.
std::vector<SynthClip> SynthesiseAll(int rate = kSampleRate);

}  // namespace app::generated
