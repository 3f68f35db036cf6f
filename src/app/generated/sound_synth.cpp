#include "app/generated/sound_synth.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

#include "host/background_work.hpp"

namespace app::generated {

namespace {

constexpr double kTwoPi = 6.283185307179586;

// One period of a tone made of whole-number harmonics, looked up with linear interpolation
// (one lookup a sample, whatever the number of harmonics).
class Wave {
public:
    Wave(std::initializer_list<std::pair<int, float>> harmonics) : table_(kSize + 1) {
        float peak = 0.0f;
        for (int i = 0; i <= kSize; ++i) {
            double v = 0.0;
            for (auto [h, a] : harmonics) v += a * std::sin(kTwoPi * h * i / kSize);
            table_[i] = static_cast<float>(v);
            peak = std::max(peak, std::fabs(table_[i]));
        }
        if (peak > 0.0f)
            for (float& v : table_) v /= peak;
    }
    float At(double phase) const {  // phase in cycles, 0 <= phase < 1
        const double x = phase * kSize;
        const int i = static_cast<int>(x);
        const float f = static_cast<float>(x - i);
        return table_[i] + (table_[i + 1] - table_[i]) * f;
    }

private:
    static constexpr int kSize = 2048;
    std::vector<float> table_;
};

struct Envelope {
    double attack = 0.005;  // seconds to full level
    double tau = 0.0;       // exponential decay time constant after the attack; 0 = sustain
    double release = 0.02;  // fade to silence over the note's last seconds
};

struct Note {
    double start = 0.0;  // seconds
    double length = 0.1;
    double frequency = 440.0;
    float amplitude = 0.5f;
    double vibratoHz = 0.0;
    double vibratoDepth = 0.0;  // fraction of the frequency
};

// Adds a note into `out`. With `wrap` the note continues from the start of the buffer when it
// runs past the end (a seamless loop); otherwise the buffer grows.
void Add(std::vector<float>& out, int rate, const Note& n, const Wave& wave, const Envelope& env, bool wrap = false) {
    const std::size_t first = static_cast<std::size_t>(std::lround(n.start * rate));
    const std::size_t count = static_cast<std::size_t>(std::lround(n.length * rate));
    if (!wrap && out.size() < first + count) out.resize(first + count, 0.0f);
    if (out.empty()) return;
    double phase = 0.0;
    const double dt = 1.0 / rate;
    // The decay after the attack, kept as a running product (one multiply a sample).
    const double fall = env.tau > 0.0 ? std::exp(-dt / env.tau) : 1.0;
    double decay = 1.0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) * dt;
        double level = env.attack > 0.0 && t < env.attack ? t / env.attack : 1.0;
        if (t > env.attack) {
            decay *= fall;
            level *= decay;
        }
        const double left = n.length - t;
        if (env.release > 0.0 && left < env.release) level *= std::max(0.0, left / env.release);
        out[(first + i) % out.size()] += static_cast<float>(level) * n.amplitude * wave.At(phase);
        double f = n.frequency;
        if (n.vibratoHz > 0.0) f *= 1.0 + n.vibratoDepth * std::sin(kTwoPi * n.vibratoHz * t);
        // A step is less than a cycle (every tone is below the sample rate), so one subtraction
        // wraps the phase: the same value as phase - floor(phase), at a fraction of the cost.
        phase += f * dt;
        while (phase >= 1.0) phase -= 1.0;
    }
}

void Normalise(std::vector<float>& s, float peak) {
    float m = 0.0f;
    for (float v : s) m = std::max(m, std::fabs(v));
    if (m <= 0.0f) return;
    for (float& v : s) v *= peak / m;
}

// Frequency of a note name's MIDI number.
double Midi(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

constexpr int D2 = 38, E2 = 40, F2 = 41, G2 = 43, A2 = 45;
constexpr int C3 = 48, D3 = 50, E3 = 52, F3 = 53, G3 = 55, A3 = 57, B3 = 59;
constexpr int C4 = 60, D4 = 62, E4 = 64, Fs4 = 66, F4 = 65, G4 = 67, A4 = 69, B4 = 71;
constexpr int C5 = 72, D5 = 74, E5 = 76, F5 = 77, G5 = 79, A5 = 81, B5 = 83;
constexpr int C6 = 84, D6 = 86, E6 = 88, G6 = 91, B6 = 95;

// Peak levels: the effects near half of full scale and the music lower, so an effect over
// the music, or two effects at once, stay clear of full scale before any limiting.
constexpr float kEffectPeak = 0.5f;
constexpr float kMusicPeak = 0.28f;
// The deal-in comes with every new board: a light sound, below the other effects.
constexpr float kDealPeak = 0.3f;

}  // namespace

std::vector<float> SynthClick(int rate) {
    const std::size_t n = static_cast<std::size_t>(0.045 * rate);
    std::vector<float> s(n, 0.0f);
    std::uint32_t noise = 0x9E3779B9u;
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / rate;
        noise ^= noise << 13;
        noise ^= noise >> 17;
        noise ^= noise << 5;
        const double white = static_cast<double>(noise) / 4294967295.0 * 2.0 - 1.0;
        double v = 0.8 * std::exp(-t / 0.006) * std::sin(kTwoPi * 2100.0 * t);
        v += 0.45 * std::exp(-t / 0.012) * std::sin(kTwoPi * 880.0 * t);
        v += 0.35 * std::exp(-t / 0.0015) * white;
        const double fadeOut = std::min(1.0, (static_cast<double>(n - i)) / (0.005 * rate));
        s[i] = static_cast<float>(v * fadeOut);
    }
    Normalise(s, kEffectPeak);
    return s;
}

std::vector<float> SynthGetScore(int rate, int semitones) {
    // A fifth struck quickly upwards: a 1 ms attack, an inharmonic strike partial that is gone
    // within 20 ms (the crisp "tick" of the hit) and a short bell decay.
    const Wave bell{{1, 1.0f}, {2, 0.35f}, {3, 0.12f}, {5, 0.05f}};
    const Wave sine{{1, 1.0f}};
    const double low = Midi(C5 + semitones);
    const double high = Midi(G5 + semitones);
    std::vector<float> s;
    Add(s, rate, {0.0, 0.16, low, 0.55f}, bell, {0.001, 0.06, 0.04});
    Add(s, rate, {0.0, 0.03, low * 2.76, 0.25f}, sine, {0.0005, 0.006, 0.01});
    Add(s, rate, {0.045, 0.205, high, 0.6f}, bell, {0.001, 0.08, 0.06});
    Add(s, rate, {0.045, 0.03, high * 2.76, 0.2f}, sine, {0.0005, 0.006, 0.01});
    Normalise(s, kEffectPeak);
    return s;
}

std::vector<float> SynthCoins(int rate) {
    const Wave bright{{1, 1.0f}, {3, 0.32f}, {5, 0.14f}, {7, 0.06f}};
    std::vector<float> s;
    Add(s, rate, {0.0, 0.09, Midi(B5), 0.5f}, bright, {0.002, 0.0, 0.02});
    Add(s, rate, {0.08, 0.45, Midi(E6), 0.55f}, bright, {0.002, 0.16, 0.1});
    Add(s, rate, {0.16, 0.40, Midi(B6), 0.2f}, bright, {0.002, 0.12, 0.1});
    Normalise(s, kEffectPeak);
    return s;
}

std::vector<float> SynthLevelComplete(int rate) {
    const Wave soft{{1, 1.0f}, {2, 0.22f}, {3, 0.1f}};
    std::vector<float> s;
    const int notes[] = {C5, E5, G5, C6};
    for (int i = 0; i < 4; ++i) {
        const bool last = i == 3;
        Add(s, rate, {0.11 * i, last ? 0.95 : 0.30, Midi(notes[i]), 0.5f}, soft,
            {0.004, last ? 0.45 : 0.16, last ? 0.3 : 0.08});
    }
    for (int n : {C4, E4, G4}) Add(s, rate, {0.33, 0.95, Midi(n), 0.16f}, soft, {0.08, 0.6, 0.35});
    Normalise(s, kEffectPeak);
    return s;
}

std::vector<float> SynthLose(int rate) {
    const Wave warm{{1, 1.0f}, {2, 0.5f}, {3, 0.25f}, {4, 0.12f}};
    std::vector<float> s;
    const int notes[] = {G4, Fs4, F4, E4};
    for (int i = 0; i < 4; ++i) {
        const bool last = i == 3;
        Note n{0.32 * i, last ? 1.1 : 0.34, Midi(notes[i]), 0.5f};
        if (last) {
            n.vibratoHz = 5.0;
            n.vibratoDepth = 0.012;
        }
        Add(s, rate, n, warm, {0.01, last ? 0.55 : 0.25, last ? 0.45 : 0.06});
    }
    Normalise(s, kEffectPeak);
    return s;
}

std::vector<float> SynthWin(int rate) {
    const Wave brass{{1, 1.0f}, {2, 0.6f}, {3, 0.4f}, {4, 0.22f}, {5, 0.12f}};
    const Wave soft{{1, 1.0f}, {2, 0.2f}};
    std::vector<float> s;
    const int run[] = {G4, C5, E5, G5};
    for (int i = 0; i < 4; ++i) Add(s, rate, {0.12 * i, 0.2, Midi(run[i]), 0.45f}, brass, {0.015, 0.2, 0.05});
    for (int n : {C5, E5, G5, C6}) {
        Note held{0.5, 1.7, Midi(n), n == C6 ? 0.32f : 0.22f};
        held.vibratoHz = 5.5;
        held.vibratoDepth = 0.004;
        Add(s, rate, held, brass, {0.03, 0.9, 0.6});
    }
    for (int n : {C4, G4}) Add(s, rate, {0.5, 1.7, Midi(n), 0.18f}, soft, {0.05, 1.2, 0.6});
    Normalise(s, kEffectPeak);
    return s;
}

std::vector<float> SynthDeal(int rate) {
    // Ten quick taps a pentatonic step apart, rising as the tiles come in from the top row
    // down, each a short wooden knock, over a warm swell of the home chord; all under 2 kHz.
    const Wave knock{{1, 1.0f}, {2, 0.2f}};
    const Wave soft{{1, 1.0f}, {2, 0.15f}};
    std::vector<float> s;
    const int taps[] = {C5, D5, E5, G5, A5, C6, A5, G5, A5, C6};
    for (int i = 0; i < 10; ++i)
        Add(s, rate, {0.03 * i, 0.06, Midi(taps[i]), i == 9 ? 0.45f : 0.35f}, knock, {0.0015, 0.012, 0.02});
    for (int n : {C4, G4, E5}) Add(s, rate, {0.0, 0.55, Midi(n), 0.12f}, soft, {0.12, 0.25, 0.25});
    Normalise(s, kDealPeak);
    return s;
}

namespace {

// The music's score: 72 beats a minute, two sections of eight bars of four beats, a chord every
// two bars. The first section settles on C; the second climbs D minor, E minor, F, G seventh and
// leads back into the first. Notes that ring past the end continue from the start, so the end
// runs seamlessly into the start.
constexpr double beat = 60.0 / 72.0;
constexpr int sectionBeats = 32;
constexpr int beats = 2 * sectionBeats;

struct MusicScore {
    const Wave pad{{1, 1.0f}, {2, 0.12f}, {3, 0.03f}};
    const Wave pluck{{1, 1.0f}, {2, 0.3f}, {3, 0.1f}, {4, 0.04f}};
    const Wave bass{{1, 1.0f}, {2, 0.25f}};
    const Wave bell{{1, 1.0f}, {2, 0.3f}, {4, 0.06f}};
    struct Chord {
        int root;
        int tones[4];
    };
    struct Bell {
        double beat;  // within the section
        int note;
    };
    struct Section {
        Chord chords[4];
        int pattern[16];  // which chord tone the arpeggio plays on each eighth of two bars (-1: rest)
        std::vector<Bell> bells;
    };
    const Section sections[2] = {
        {{
             {C3, {C4, E4, G4, B4}},  // C major seventh
             {A2, {A3, C4, E4, G4}},  // A minor seventh
             {F2, {F3, A3, C4, E4}},  // F major seventh
             {G2, {G3, B3, D4, E4}},  // G sixth
         },
         {0, 2, 1, 3, 2, -1, 1, 2, 0, 2, 3, -1, 2, 1, -1, 3},
         {{0, E5}, {6, G5}, {8, E5}, {14, C5}, {16, A5}, {22, G5}, {24, B5}, {28, G5}}},
        {{
             {D2, {D4, F4, A4, C5}},  // D minor seventh
             {E2, {E4, G4, B4, D5}},  // E minor seventh
             {F2, {F3, A3, C4, E4}},  // F major seventh
             {G2, {G3, B3, D4, F4}},  // G seventh, back to C
         },
         {0, 1, 2, 3, 2, 1, -1, 2, 0, 3, 2, -1, 1, 2, 3, -1},
         {{0, A5},
          {3, F5},
          {6, D5},
          {8, B5},
          {11, G5},
          {14, E5},
          {16, C6},
          {19, A5},
          {22, E5},
          {24, D6},
          {26, B5},
          {28, G5},
          {30, F5}}},
    };
};

// Never destroyed: the music may still be in the making on its own thread when the program
// ends early (a start-up that fails right after the synthesis began), and the exit waits for that
// thread after the static objects are gone; a score destroyed under it sent it into freed memory.
const MusicScore& Score() {
    static const MusicScore* const score = new MusicScore;
    return *score;
}

std::vector<float> MusicBuffer(int rate) {
    return std::vector<float>(static_cast<std::size_t>(std::lround(beats * beat * rate)), 0.0f);
}

// Chord `c` (0 to 3) of section `part` (0 or 1): its pad, bass and arpeggio.
void AddMusicChord(std::vector<float>& s, int rate, int part, int c) {
    const MusicScore& m = Score();
    const MusicScore::Section& sec = m.sections[part];
    const double start = part * sectionBeats * beat + c * 8 * beat;
    const MusicScore::Chord& ch = sec.chords[c];
    for (int t : ch.tones) Add(s, rate, {start, 8 * beat + 1.6, Midi(t), 0.07f}, m.pad, {1.4, 0.0, 1.8}, true);
    for (int b = 0; b < 8; b += 2)
        Add(s, rate, {start + b * beat, 2 * beat + 0.3, Midi(ch.root), 0.17f}, m.bass, {0.02, 0.9, 0.4}, true);
    for (int e = 0; e < 16; ++e) {
        if (sec.pattern[e] < 0) continue;
        Add(s, rate, {start + e * beat / 2, 1.3, Midi(ch.tones[sec.pattern[e]] + 12), 0.085f}, m.pluck,
            {0.004, 0.32, 0.3}, true);
    }
}

// A few slow bell notes on top of section `part`.
void AddMusicBells(std::vector<float>& s, int rate, int part) {
    const MusicScore& m = Score();
    const double sectionStart = part * sectionBeats * beat;
    for (const MusicScore::Bell& b : m.sections[part].bells)
        Add(s, rate, {sectionStart + b.beat * beat, 2.4, Midi(b.note), 0.06f}, m.bell, {0.01, 0.8, 0.6}, true);
}

}  // namespace

std::vector<float> SynthMusic(int rate) {
    std::vector<float> s = MusicBuffer(rate);
    for (int part = 0; part < 2; ++part) {
        for (int c = 0; c < 4; ++c) AddMusicChord(s, rate, part, c);
        AddMusicBells(s, rate, part);
    }
    Normalise(s, kMusicPeak);
    return s;
}

SoundSteps SynthesisSteps(int rate, std::vector<SynthClip>& out) {
    out.clear();
    SoundSteps steps;
    auto effect = [&](std::string name, std::function<std::vector<float>()> make) {
        out.push_back({std::move(name), {}});
        const std::size_t slot = out.size() - 1;
        steps.effects.push_back([&out, slot, make = std::move(make)] { out[slot].samples = make(); });
    };
    effect("click", [rate] { return SynthClick(rate); });
    effect("getScore", [rate] { return SynthGetScore(rate); });
    for (std::size_t step = 1; step < kScoreSteps.size(); ++step)
        effect("getScore" + std::to_string(step), [rate, step] { return SynthGetScore(rate, kScoreSteps[step]); });
    effect("coins", [rate] { return SynthCoins(rate); });
    effect("levelComplete", [rate] { return SynthLevelComplete(rate); });
    effect("lose", [rate] { return SynthLose(rate); });
    effect("win", [rate] { return SynthWin(rate); });
    effect("deal", [rate] { return SynthDeal(rate); });
    // The music is most of the work: a step a chord, then the bells, then its level.
    out.push_back({"music", {}, true});
    const std::size_t music = out.size() - 1;
    steps.music.push_back([&out, music, rate] { out[music].samples = MusicBuffer(rate); });
    for (int part = 0; part < 2; ++part) {
        for (int c = 0; c < 4; ++c)
            steps.music.push_back([&out, music, rate, part, c] { AddMusicChord(out[music].samples, rate, part, c); });
        steps.music.push_back([&out, music, rate, part] { AddMusicBells(out[music].samples, rate, part); });
    }
    steps.music.push_back([&out, music] { Normalise(out[music].samples, kMusicPeak); });
    return steps;
}

std::vector<SynthClip> SynthesiseAll(int rate) {
    // The effects and the music on lanes of their own (threads, where there are threads).
    std::vector<SynthClip> clips;
    SoundSteps steps = SynthesisSteps(rate, clips);
    host::WorkLanes lanes;
    lanes.AddLane(std::move(steps.effects));
    lanes.AddLane(std::move(steps.music));
    lanes.Finish();
    return clips;
}

}  // namespace app::generated
