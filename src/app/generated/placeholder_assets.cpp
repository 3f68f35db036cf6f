/*
 * Draws simple tiles and synthesises short tones for sprite and clip paths that are still
 * unregistered. RegisterMissing is the way in: it looks up each path first and makes the pixels or
 * samples only when the lookup finds nothing. It must therefore run after the real art and sound
 * are registered, or the placeholders would take their paths first. The drawing helpers return
 * plain RGBA bytes, row by row, and the sound helpers return mono float samples.
 */
#include "app/generated/placeholder_assets.hpp"

#include <cmath>
#include <cstdint>

#include "host/audio_clip.hpp"
#include "host/render/textures.hpp"
#include "host/resources.hpp"

namespace placeholder_assets {
namespace {

struct Rgba {
    std::uint8_t r, g, b, a;
};

constexpr Rgba kHues[6] = {{220, 60, 60, 255}, {240, 150, 40, 255}, {230, 210, 50, 255},
                           {70, 180, 80, 255}, {60, 120, 220, 255}, {150, 80, 200, 255}};
constexpr Rgba kWhite = {255, 255, 255, 255};
constexpr Rgba kClear = {0, 0, 0, 0};

class Canvas {
public:
    // Starts at zero, which is fully transparent, so pixels the drawing loops skip stay clear.
    Canvas(int w, int h) : w_(w), h_(h), px_(static_cast<std::size_t>(w * h * 4), 0) {}
    // The caller keeps x and y inside the canvas. Four bytes a pixel: at width 48, pixel (2, 1)
    // starts at byte (48 + 2) * 4 = 200.
    void Set(int x, int y, Rgba c) {
        const std::size_t i = static_cast<std::size_t>((y * w_ + x) * 4);
        px_[i] = c.r;
        px_[i + 1] = c.g;
        px_[i + 2] = c.b;
        px_[i + 3] = c.a;
    }
    int w() const { return w_; }
    int h() const { return h_; }
    // Moves the pixels out, so it has to be the last call on a canvas.
    std::vector<unsigned char> take() { return std::move(px_); }

private:
    int w_, h_;
    std::vector<unsigned char> px_;
};

// Distance-like measure of a pixel centre from the centre of a square, per shape: 0 at the
// centre, 1 on the outline.
float ShapeDistance(int shape, float dx, float dy) {
    // The shape wraps, so a fourth theme gets squares again. For dx = dy = 0.6 the square gives
    // 0.6, the diamond 1.2 and the circle about 0.85, so that point lies outside the diamond
    // alone.
    switch (shape % 3) {
        case 0: return std::fmax(std::fabs(dx), std::fabs(dy));  // square
        case 1: return std::fabs(dx) + std::fabs(dy);            // diamond
        default: return std::sqrt(dx * dx + dy * dy);            // circle
    }
}

host::SpritePtr MakeSprite(const std::string& name, std::vector<unsigned char> pixels, int w, int h) {
    return host::Textures::CreateSprite(name, pixels, w, h, static_cast<float>(w));
}

// Takes a function rather than pixels, so nothing is drawn for a path that is already filled.
void RegisterSpriteIfMissing(const std::string& path, std::vector<unsigned char> (*draw)(int), int size) {
    if (host::Resources::LoadSprite(path)) return;
    host::Resources::RegisterSprite(path, MakeSprite(path, draw(size), size, size));
}

std::vector<unsigned char> Rounded(int size, Rgba fill, Rgba border, float borderWidth, float radius) {
    Canvas canvas(size, size);
    const float half = static_cast<float>(size) / 2.0f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Distance outside the rounded rectangle inset by `radius`.
            const float px = std::fabs(static_cast<float>(x) + 0.5f - half) - (half - radius);
            // Negative along the straight part of a side, which is why it is clamped to 0 below.
            // With size 48 and radius 12, the middle of an edge gives d = 11.5 and is border,
            // while the corner pixel gives about 16.3 and stays clear.
            const float py = std::fabs(static_cast<float>(y) + 0.5f - half) - (half - radius);
            const float d =
                std::sqrt(std::fmax(px, 0.0f) * std::fmax(px, 0.0f) + std::fmax(py, 0.0f) * std::fmax(py, 0.0f));
            if (d > radius) continue;
            // The border is the outermost band: with radius 12 and width 3, d above 9 and up to
            // 12.
            canvas.Set(x, y, d > radius - borderWidth ? border : fill);
        }
    return canvas.take();
}

std::vector<unsigned char> TileBack(int size) {
    return Rounded(size, {250, 246, 236, 255}, {170, 160, 140, 255}, 3.0f, 8.0f);
}
// A clear fill leaves just the frame, so the tile below shows through.
std::vector<unsigned char> SelectMarker(int size) { return Rounded(size, kClear, {255, 200, 40, 255}, 5.0f, 8.0f); }
std::vector<unsigned char> HintMarker(int size) {
    // The fill's alpha of 90 tints the tile below without hiding it.
    return Rounded(size, {120, 230, 255, 90}, {40, 200, 255, 255}, 5.0f, 8.0f);
}
std::vector<unsigned char> SwitchOn(int size) {
    return Rounded(size, {80, 190, 90, 255}, {40, 120, 50, 255}, 3.0f, 12.0f);
}
std::vector<unsigned char> SwitchOff(int size) {
    return Rounded(size, {150, 150, 150, 255}, {90, 90, 90, 255}, 3.0f, 12.0f);
}
std::vector<unsigned char> Lock(int size) { return Rounded(size, {90, 90, 100, 220}, {40, 40, 50, 255}, 3.0f, 6.0f); }

// A short tone: frequency sweeping from f0 to f1, with a quick attack and a smooth decay.
std::vector<float> Tone(float seconds, float f0, float f1, float volume, int rate = 44100) {
    // 0.15 s at 44100 gives 6615 samples. A length of zero gives an empty clip, and the loop with
    // its division by n is skipped.
    const int n = static_cast<int>(seconds * static_cast<float>(rate));
    std::vector<float> samples(static_cast<std::size_t>(n));
    double phase = 0.0;
    for (int i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(n);
        const float f = f0 + (f1 - f0) * t;
        // Adds up the phase step by step so that the wave stays continuous while the frequency
        // sweeps; sin(2 * pi * f * time) with a changing f would reach the wrong pitch.
        phase += 2.0 * 3.14159265358979 * f / rate;
        // Rises over the first 1/40 of the tone, then falls with the square of what is left, to
        // 0.25 at the midpoint and almost 0 at the end. Starting and ending near silence avoids
        // clicks.
        const float envelope = std::fmin(1.0f, t * 40.0f) * (1.0f - t) * (1.0f - t);
        samples[static_cast<std::size_t>(i)] = volume * envelope * static_cast<float>(std::sin(phase));
    }
    return samples;
}

std::vector<float> Notes(std::initializer_list<float> freqs, float each, float volume) {
    std::vector<float> out;
    for (float f : freqs) {
        // Equal start and end frequencies hold the pitch. Each note has its own envelope, so the
        // notes join at near silence.
        std::vector<float> note = Tone(each, f, f, volume);
        out.insert(out.end(), note.begin(), note.end());
    }
    return out;
}

// A calm loop of four chords, two seconds each.
std::vector<float> Music(int rate = 44100) {
    const float chords[4][3] = {
        {261.6f, 329.6f, 392.0f}, {220.0f, 261.6f, 329.6f}, {174.6f, 220.0f, 261.6f}, {196.0f, 246.9f, 293.7f}};
    // Samples per chord: 88200 at the default rate, so the loop is 352800 samples, or 8 seconds.
    const int per = 2 * rate;
    std::vector<float> out(static_cast<std::size_t>(4 * per));
    for (int c = 0; c < 4; ++c)
        for (int i = 0; i < per; ++i) {
            // Seconds since this chord began, not since the start of the loop; the fade below
            // depends on that.
            const float t = static_cast<float>(i) / static_cast<float>(rate);
            // Fades over a quarter of a second at both ends, for instance 0.5 at t = 0.125. Chord
            // changes and the point where the loop repeats therefore fall in near silence.
            const float fade = std::fmin(1.0f, std::fmin(t * 4.0f, (2.0f - t) * 4.0f));
            float v = 0.0f;
            for (float f : chords[c]) v += std::sin(2.0f * 3.14159265f * f * t);
            // Three sines add up to at most 3, so the volume stays within 0.18.
            out[static_cast<std::size_t>(c * per + i)] = 0.06f * fade * v;
        }
    return out;
}

void RegisterClipIfMissing(const std::string& path, std::vector<float> (*make)()) {
    if (host::Resources::LoadAudioClip(path)) return;
    // "sounds/click" becomes "click". Without a slash, find gives npos, adding 1 wraps to 0, and
    // the whole path is the name.
    const std::string name = path.substr(path.find('/') + 1);
    host::Resources::RegisterAudioClip(path, host::MakeAudioClip(name, make()));
}

}  // namespace

std::vector<unsigned char> FacePixels(int themeIndex, int face) {
    const int size = kFacePixels;
    Canvas canvas(size, size);
    // Face 0 is the empty cell and stays fully transparent.
    if (face <= 0) return canvas.take();
    // Six hues in three styles make 18 different faces. Face 8 gives 7 % 6 = 1 for the second hue
    // and 7 / 6 = 1 for the ring.
    const Rgba hue = kHues[(face - 1) % 6];
    const int style = ((face - 1) / 6) % 3;
    const float half = static_cast<float>(size) / 2.0f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Scaled so that 1 falls at 78% of the half width, which leaves a clear margin around
            // the shape.
            const float dx = (static_cast<float>(x) + 0.5f - half) / (half * 0.78f);
            const float dy = (static_cast<float>(y) + 0.5f - half) / (half * 0.78f);
            const float d = ShapeDistance(themeIndex, dx, dy);
            if (d > 1.0f) continue;
            Rgba c = hue;
            if (style == 1 && d < 0.55f) c = kClear;  // ring
            if (style == 2 && d < 0.35f) c = kWhite;  // white centre
            canvas.Set(x, y, c);
        }
    return canvas.take();
}

void RegisterMissing(const std::vector<std::vector<std::string>>& spritePaths) {
    // The theme's place in the list picks its shape in ShapeDistance.
    for (std::size_t theme = 0; theme < spritePaths.size(); ++theme) {
        const auto& paths = spritePaths[theme];
        // Face 0 is treated apart below, because face - 1 on an unsigned index would wrap to a
        // huge number.
        for (std::size_t face = 0; face < paths.size(); ++face) {
            const std::string& path = paths[face];
            // Empty and invalid paths are passed over without an error, and a path that already
            // has a sprite keeps it.
            if (path.empty() || !host::Resources::IsValidPath(path) || host::Resources::LoadSprite(path)) continue;
            // Faces beyond 18 repeat the pattern; the board shows 1 to 18 only.
            const int shown = face == 0 ? 0 : static_cast<int>((face - 1) % 18 + 1);
            host::Resources::RegisterSprite(
                path, MakeSprite(path, FacePixels(static_cast<int>(theme), shown), kFacePixels, kFacePixels));
        }
    }
    RegisterSpriteIfMissing("tiles/back", &TileBack, kFacePixels);
    RegisterSpriteIfMissing("tiles/select", &SelectMarker, kFacePixels);
    RegisterSpriteIfMissing("tiles/hint", &HintMarker, kFacePixels);
    // The cursor borrows the selection marker's picture.
    RegisterSpriteIfMissing("tiles/cursor", &SelectMarker, kFacePixels);
    RegisterSpriteIfMissing("ui/switch_on", &SwitchOn, 48);
    RegisterSpriteIfMissing("ui/switch_off", &SwitchOff, 48);
    RegisterSpriteIfMissing("ui/lock", &Lock, 48);

    // The lambdas capture nothing, so they convert to the plain function pointer that
    // RegisterClipIfMissing takes.
    RegisterClipIfMissing("sounds/click", [] { return Tone(0.04f, 1400.0f, 1000.0f, 0.5f); });
    RegisterClipIfMissing("sounds/getScore", [] { return Tone(0.15f, 660.0f, 1320.0f, 0.45f); });
    RegisterClipIfMissing("sounds/coins", [] { return Notes({988.0f, 1319.0f}, 0.08f, 0.4f); });
    RegisterClipIfMissing("sounds/levelComplete", [] {
        return Notes({523.3f, 659.3f, 784.0f, 1046.5f}, 0.12f, 0.45f);
    });
    RegisterClipIfMissing("sounds/lose", [] { return Notes({392.0f, 329.6f, 261.6f}, 0.2f, 0.45f); });
    RegisterClipIfMissing("sounds/win", [] { return Notes({523.3f, 784.0f, 1046.5f}, 0.15f, 0.45f); });
    RegisterClipIfMissing("sounds/deal", [] { return Notes({523.3f, 587.3f, 659.3f, 784.0f}, 0.05f, 0.3f); });
    // Wrapped in a lambda because Music has a rate parameter, and its default value is not part of
    // a function pointer's type.
    RegisterClipIfMissing("sounds/music", [] { return Music(); });
}

}  // namespace placeholder_assets
