// The generated art and sounds on the null backend: every documented path registered, tile
// faces that tell apart at board size, the emoji fallback, sounds that are sound.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <set>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/generated/app_icon.hpp"
#include "app/generated/art_and_sound.hpp"
#include "app/generated/atlas.hpp"
#include "app/generated/emoji_source.hpp"
#include "app/generated/sound_synth.hpp"
#include "app/generated/tile_art.hpp"
#include "host/engine.hpp"
#include "host/log.hpp"
#include "host/null_backend.hpp"
#include "host/resources.hpp"
#include "play/theme_resource.hpp"

namespace {

using app::generated::RgbaImage;

// Gives each test a fresh engine on a null backend, whose stored textures can be read back. Pixels
// fetches a registered sprite from there, and SeenDifference rates how far apart two such images
// look.
class ArtTest : public ::testing::Test {
protected:
    ArtTest() {
        auto b = std::make_unique<host::NullBackend>();
        // The engine takes ownership of the backend on the next line, so the plain pointer has to
        // be taken before the move.
        backend = b.get();
        engine = std::make_unique<host::Engine>(std::move(b));
    }

    // A registered sprite's pixels, cut out of its texture.
    RgbaImage Pixels(const std::string& path) const {
        host::SpritePtr s = host::Resources::LoadSprite(path);
        if (!s) return {};
        const auto* t = backend->render().Find(s->textureId);
        if (!t) return {};
        RgbaImage img(static_cast<int>(s->rect.w), static_cast<int>(s->rect.h));
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x) {
                // The sprite's rectangle is in texture pixels, and rows are as long as the
                // texture, not the sprite. With a 256 wide texture and a rectangle at (10, 20),
                // pixel (1, 2) starts at byte (22 * 256 + 11) * 4 = 22572.
                const std::size_t from = (static_cast<std::size_t>(s->rect.y + y) * t->width + s->rect.x + x) * 4;
                std::copy_n(t->rgba.begin() + static_cast<std::ptrdiff_t>(from), 4, img.At(x, y));
            }
        return img;
    }

    // The face as a player sees it on a Normal board tile (about 40 pixels), composited over
    // the light tile colour: mean absolute difference of two faces, 0..255.
    static double SeenDifference(const RgbaImage& a, const RgbaImage& b) {
        constexpr int kSeen = 40;
        double sum = 0.0;
        for (int y = 0; y < kSeen; ++y)
            for (int x = 0; x < kSeen; ++x)
                for (int c = 0; c < 3; ++c) sum += std::fabs(Seen(a, x, y, c, kSeen) - Seen(b, x, y, c, kSeen));
        // The sum holds one term per seen pixel and colour channel, 40 * 40 * 3 = 4800 in all.
        return sum / (kSeen * kSeen * 3);
    }
    // One channel of one seen pixel: the average of the square block of source pixels it covers. A
    // 160 pixel face seen at 40 gives blocks of 4 by 4. The image must be square and at least
    // `size` wide, since a smaller one would make the step 0 and divide by zero.
    static double Seen(const RgbaImage& img, int x, int y, int c, int size) {
        const int step = img.width / size;
        double v = 0.0;
        for (int dy = 0; dy < step; ++dy)
            for (int dx = 0; dx < step; ++dx) {
                const std::uint8_t* p = img.At(x * step + dx, y * step + dy);
                // Blends the channel over a background of 245 by its alpha. Colour 100 at alpha 51
                // gives (5100 + 49980) / 255 = 216. A fully transparent pixel gives 245 whatever
                // colour it stores, so hidden colour never counts as a difference.
                v += (p[c] * p[3] + 245.0 * (255 - p[3])) / 255.0;
            }
        return v / (step * step);
    }

    // Not owned: it points into the engine below and is valid only as long as that lives.
    host::NullBackend* backend = nullptr;
    std::unique_ptr<host::Engine> engine;
};

// True only if emoji support is built in and the default font exists on this machine. Elsewhere
// the emoji themes cannot be demanded, so the tests ask this first.
bool EmojiExpected() {
    return app::generated::EmojiBuiltIn() && std::filesystem::exists(app::generated::DefaultEmojiFontPath());
}

TEST_F(ArtTest, EveryDocumentedPathIsRegistered) {
    const auto report = app::generated::RegisterArtAndSound(*engine);
    EXPECT_GE(report.textures, 1);
    const auto sprites = app::generated::SpritePaths();
    EXPECT_EQ(report.sprites, static_cast<int>(sprites.size()));
    for (const std::string& path : sprites) {
        SCOPED_TRACE(path);
        host::SpritePtr s = host::Resources::LoadSprite(path);
        ASSERT_NE(s, nullptr);
        EXPECT_NE(backend->render().Find(s->textureId), nullptr);
        EXPECT_GT(s->rect.w, 0.0f);
    }
    for (const std::string& path : app::generated::ClipPaths()) {
        SCOPED_TRACE(path);
        host::AudioClipPtr clip = host::Resources::LoadAudioClip(path);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(path, "sounds/" + clip->name);
    }
    // The theme list as the play screen reads it.
    const auto parsed = ThemeResource::FromJson(app::generated::ThemeResourceJson());
    ASSERT_TRUE(parsed) << parsed.error();
    const auto& themes = *parsed;
    ASSERT_EQ(themes->ThemeCount(), 3);
    for (const auto& theme : themes->Themes())
        for (int face = 0; face < app::generated::kFaceCount; ++face) EXPECT_NE(theme->GetSprite(face), nullptr);
}

TEST_F(ArtTest, EachThemeHasAnEmptyFaceAndEighteenFacesThatTellApart) {
    const auto report = app::generated::RegisterArtAndSound(*engine);
    if (EmojiExpected()) {
        EXPECT_TRUE(report.emojiThemes) << report.emojiProblem;
    }
    for (const auto& theme : app::generated::Themes()) {
        SCOPED_TRACE(theme.key);
        std::vector<RgbaImage> faces;
        for (int f = 0; f < app::generated::kFaceCount; ++f)
            faces.push_back(Pixels(app::generated::TileFacePath(theme.key, f)));
        for (const RgbaImage& face : faces) {
            ASSERT_EQ(face.width, app::generated::kFaceSize);
            ASSERT_EQ(face.height, app::generated::kFaceSize);
        }
        for (std::size_t i = 3; i < faces[0].rgba.size(); i += 4) ASSERT_EQ(faces[0].rgba[i], 0) << "face 0 shows";
        double closest = 1e9;
        std::pair<int, int> closestPair;
        for (int a = 1; a < app::generated::kFaceCount; ++a)
            for (int b = a + 1; b < app::generated::kFaceCount; ++b) {
                const double d = SeenDifference(faces[a], faces[b]);
                if (d < closest) {
                    closest = d;
                    closestPair = {a, b};
                }
            }
        // About a tenth of the tile differs strongly even for the most alike pair.
        EXPECT_GT(closest, 8.0) << "faces " << closestPair.first << " and " << closestPair.second;
    }
}

TEST_F(ArtTest, WithoutTheEmojiFontTheEmojiThemesShowTheSymbolsAndSaySoOnce) {
    // The capture has to exist before the registration, which is when the message is logged.
    host::LogCapture log;
    app::generated::ArtOptions options;
    // A font path that does not exist forces the fallback even on machines that have the emoji
    // font.
    options.emojiFontPath = "/nonexistent/NoSuchEmoji.ttf";
    const auto report = app::generated::RegisterArtAndSound(*engine, options);
    EXPECT_FALSE(report.emojiThemes);
    // The font's name is expected in the reason only when emoji support is built in; otherwise the
    // reason may be a different one.
    if (app::generated::EmojiBuiltIn()) {
        EXPECT_NE(report.emojiProblem.find("NoSuchEmoji"), std::string::npos);
    }
    int lines = 0;
    // The comparison adds 1 for each line that contains the phrase and 0 for the others.
    for (const auto& l : log.lines()) lines += l.message.find("symbol faces") != std::string::npos;
    EXPECT_EQ(lines, 1);
    for (int f = 1; f < app::generated::kFaceCount; ++f) {
        // The fallback must give the very same pixels, so the bytes are compared directly and not
        // through SeenDifference.
        EXPECT_EQ(Pixels(app::generated::TileFacePath("fruit", f)).rgba,
                  Pixels(app::generated::TileFacePath("symbols", f)).rgba);
    }
}

TEST_F(ArtTest, SoundsHaveTheirShapeAndTheMusicLoopsWithoutAClick) {
    app::generated::RegisterArtAndSound(*engine);
    // Peaks leave the mix headroom: effects near 0.5, the music near 0.28.
    struct Expect {
        const char* path;
        float minSeconds, maxSeconds, peak;
    };
    for (const Expect& e : {Expect{"sounds/click", 0.01f, 0.15f, 0.5f},
                            {"sounds/getScore", 0.2f, 0.3f, 0.5f},
                            {"sounds/getScore1", 0.2f, 0.3f, 0.5f},
                            {"sounds/getScore4", 0.2f, 0.3f, 0.5f},
                            {"sounds/coins", 0.2f, 1.0f, 0.5f},
                            {"sounds/levelComplete", 0.6f, 2.5f, 0.5f},
                            {"sounds/lose", 0.8f, 3.0f, 0.5f},
                            {"sounds/win", 1.0f, 3.5f, 0.5f},
                            {"sounds/deal", 0.3f, 0.8f, 0.3f},
                            {"sounds/music", 40.0f, 90.0f, 0.28f}}) {
        SCOPED_TRACE(e.path);
        host::AudioClipPtr clip = host::Resources::LoadAudioClip(e.path);
        ASSERT_NE(clip, nullptr);
        EXPECT_GE(clip->length(), e.minSeconds);
        EXPECT_LE(clip->length(), e.maxSeconds);
        float peak = 0.0f;
        double energy = 0.0;
        for (float s : clip->samples) {
            ASSERT_TRUE(std::isfinite(s));
            peak = std::max(peak, std::fabs(s));
            energy += static_cast<double>(s) * s;
        }
        EXPECT_NEAR(peak, e.peak, 0.03f);
        EXPECT_GT(std::sqrt(energy / clip->samples.size()), 0.01);
        // Effects end in silence (no click when the voice stops).
        if (std::string(e.path) != "sounds/music") {
            EXPECT_LT(std::fabs(clip->samples.back()), 0.01f);
        }
    }
    // The music's last sample runs into its first as smoothly as any two neighbours inside it.
    host::AudioClipPtr music = host::Resources::LoadAudioClip("sounds/music");
    const auto& s = music->samples;
    float largestStep = 0.0f;
    for (std::size_t i = 1; i < s.size(); ++i) largestStep = std::max(largestStep, std::fabs(s[i] - s[i - 1]));
    EXPECT_LE(std::fabs(s.front() - s.back()), largestStep);
    // Its two halves are different music, not one phrase twice.
    const std::size_t half = s.size() / 2;
    double both = 0.0, first = 0.0, second = 0.0;
    for (std::size_t i = 0; i < half; ++i) {
        both += static_cast<double>(s[i]) * s[i + half];
        first += static_cast<double>(s[i]) * s[i];
        second += static_cast<double>(s[i + half]) * s[i + half];
    }
    EXPECT_LT(both / std::sqrt(first * second), 0.8);
}

// The synthesised samples, bit for bit: a faster synthesiser must give the same sounds. The
// figures are FNV-1a hashes of each clip's float bit patterns as this build's maths library
// makes them (a faster oscillator gave the same ones).
TEST(SoundSynth, EveryClipIsTheSameBitForBit) {
    auto hash = [](const std::vector<float>& samples) {
        std::uint64_t h = 14695981039346656037ull;
        for (float v : samples) {
            std::uint32_t bits = 0;
            std::memcpy(&bits, &v, sizeof bits);
            for (int b = 0; b < 4; ++b) {
                h ^= (bits >> (8 * b)) & 0xffu;
                h *= 1099511628211ull;
            }
        }
        return h;
    };
    const std::vector<std::pair<const char*, std::uint64_t>> expected = {
        {"click", 12283924612908514642ull},     {"getScore", 14272010927404815668ull},
        {"getScore1", 6357791510053148843ull},  {"getScore2", 17317165844327012473ull},
        {"getScore3", 11047409707299648019ull}, {"getScore4", 7081955440670546592ull},
        {"coins", 8699756585594780272ull},      {"levelComplete", 3733849998095806397ull},
        {"lose", 11725494534004322274ull},      {"win", 10871635598089234723ull},
        {"deal", 17234940495540601904ull},      {"music", 39543503830825841ull},
    };
    const std::vector<app::generated::SynthClip> clips = app::generated::SynthesiseAll();
    ASSERT_EQ(clips.size(), expected.size());
    for (std::size_t i = 0; i < clips.size(); ++i) {
        EXPECT_EQ(clips[i].name, expected[i].first);
        EXPECT_EQ(hash(clips[i].samples), expected[i].second) << clips[i].name << " " << clips[i].samples.size();
    }
}

// The share of a clip's energy between `low` and `high` Hz (a plain discrete Fourier transform of
// the whole clip: by Parseval, the bins of the band against the sum of the squares).
double BandShare(const std::vector<float>& s, int rate, double low, double high) {
    const std::size_t n = s.size();
    double total = 0.0;
    for (float v : s) total += static_cast<double>(v) * v;
    if (n == 0 || total <= 0.0) return 0.0;
    double band = 0.0;
    const std::size_t first = static_cast<std::size_t>(std::ceil(low * n / rate));
    const std::size_t last = static_cast<std::size_t>(std::floor(high * n / rate));
    for (std::size_t k = first; k <= last && k < n / 2; ++k) {
        // A rotating phasor, renormalised now and then against rounding.
        const double w = 2.0 * 3.141592653589793 * static_cast<double>(k) / static_cast<double>(n);
        const double cw = std::cos(w), sw = std::sin(w);
        double c = 1.0, si = 0.0, re = 0.0, im = 0.0;
        for (std::size_t i = 0; i < n; ++i) {
            re += s[i] * c;
            im -= s[i] * si;
            const double nc = c * cw - si * sw;
            si = si * cw + c * sw;
            c = nc;
            if ((i & 1023) == 1023) {
                const double m = std::sqrt(c * c + si * si);
                c /= m;
                si /= m;
            }
        }
        band += 2.0 * (re * re + im * im);  // the bin and its mirror
    }
    return band / (static_cast<double>(n) * total);
}

TEST_F(ArtTest, TheMatchSoundStrikesAtOnceAndItsStepsClimb) {
    app::generated::RegisterArtAndSound(*engine);
    double previousPitch = 0.0, basePitch = 0.0;
    for (const char* path :
         {"sounds/getScore", "sounds/getScore1", "sounds/getScore2", "sounds/getScore3", "sounds/getScore4"}) {
        SCOPED_TRACE(path);
        host::AudioClipPtr clip = host::Resources::LoadAudioClip(path);
        ASSERT_NE(clip, nullptr);
        const auto& s = clip->samples;
        float peak = 0.0f;
        for (float v : s) peak = std::max(peak, std::fabs(v));
        // Crisp: half its peak within 2 ms.
        const std::size_t early = static_cast<std::size_t>(0.002 * clip->sampleRate);
        float first = 0.0f;
        for (std::size_t i = 0; i < early; ++i) first = std::max(first, std::fabs(s[i]));
        EXPECT_GE(first, 0.5f * peak);
        // Pitch, from the rate of zero crossings: each step higher than the one before.
        int crossings = 0;
        for (std::size_t i = 1; i < s.size(); ++i) crossings += (s[i - 1] < 0.0f) != (s[i] < 0.0f);
        const double pitch = crossings / (2.0 * clip->length());
        EXPECT_GT(pitch, previousPitch * 1.05);
        previousPitch = pitch;
        if (basePitch == 0.0) basePitch = pitch;
    }
    // The top step is nine semitones above the first (a major sixth), within a few per cent.
    EXPECT_NEAR(previousPitch / basePitch, std::pow(2.0, 9.0 / 12.0), 0.05);
    // Even the top step keeps most of its energy below the band the ear finds harshest
    // (2 to 5 kHz), where a chime heard over and over would grate.
    host::AudioClipPtr top = host::Resources::LoadAudioClip("sounds/getScore4");
    const double harsh = BandShare(top->samples, top->sampleRate, 2000.0, 5000.0);
    std::cout << "getScore4: " << harsh * 100.0 << " % of its energy at 2-5 kHz\n";
    EXPECT_LT(harsh, 0.15);
}

TEST(AtlasBuilder, PacksWithoutOverlapAndCopiesPixelsWithTheirEdges) {
    // Pages of 64 by 64 pixels with a padding of 2 around every image. The 60 wide image fills the
    // width exactly, as 60 + 2 * 2 = 64.
    app::generated::AtlasBuilder atlas(64, 64, 2);
    std::vector<std::pair<int, int>> sizes = {{20, 10}, {30, 30}, {10, 40}, {60, 5}, {25, 25}, {8, 8}, {40, 20}};
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        RgbaImage img(sizes[i].first, sizes[i].second);
        for (std::size_t p = 0; p < img.rgba.size(); p += 4) {
            // Each image gets its own red value, 10 for the first up to 70 for the seventh, so a
            // pixel on a page shows which image it came from.
            img.rgba[p] = static_cast<std::uint8_t>(10 * (i + 1));
            img.rgba[p + 3] = 255;
        }
        ASSERT_TRUE(atlas.Add("s" + std::to_string(i), std::move(img)));
    }
    EXPECT_FALSE(atlas.Add("too wide", RgbaImage(63, 4)));  // with its padding it exceeds the page
    atlas.Build();
    // With padding the seven images cover 4725 pixels and a page has only 4096, so one page can
    // never hold them.
    ASSERT_GE(atlas.pages().size(), 2u);
    const auto& e = atlas.entries();
    // Entry i is compared with the colour of the i-th image added, so the entries must keep the
    // order of the Add calls even if the packing does not.
    for (std::size_t i = 0; i < e.size(); ++i) {
        const auto& page = atlas.pages()[static_cast<std::size_t>(e[i].page)];
        ASSERT_LE(e[i].rect.xMax() + 2, static_cast<float>(page.width));
        ASSERT_LE(e[i].rect.yMax() + 2, static_cast<float>(page.height));
        // Every pixel of the rectangle and of its padding holds this image's colour.
        for (int y = static_cast<int>(e[i].rect.y) - 2; y < static_cast<int>(e[i].rect.yMax()) + 2; ++y)
            for (int x = static_cast<int>(e[i].rect.x) - 2; x < static_cast<int>(e[i].rect.xMax()) + 2; ++x)
                ASSERT_EQ(page.At(x, y)[0], 10 * (i + 1)) << "image " << i << " at " << x << ", " << y;
        for (std::size_t j = i + 1; j < e.size(); ++j) {
            // Images on different pages may share the same coordinates.
            if (e[i].page != e[j].page) continue;
            // Each rectangle grows by its padding on every side, so the paddings may not overlap
            // either, not just the images.
            const host::Rect a{e[i].rect.x - 2, e[i].rect.y - 2, e[i].rect.w + 4, e[i].rect.h + 4};
            const host::Rect b{e[j].rect.x - 2, e[j].rect.y - 2, e[j].rect.w + 4, e[j].rect.h + 4};
            EXPECT_FALSE(a.Overlaps(b)) << i << " and " << j;
        }
    }
}

// The icon is drawn at each size, not scaled: the same picture at every installed size, with
// transparent corners outside the rounded square.
TEST(AppIcon, EverySizeIsTheSamePictureWithTransparentCorners) {
    for (const int size : app::generated::AppIconSizes()) {
        SCOPED_TRACE(size);
        const RgbaImage icon = app::generated::AppIcon(size);
        ASSERT_EQ(icon.width, size);
        ASSERT_EQ(icon.height, size);
        EXPECT_EQ(icon.At(0, 0)[3], 0);
        EXPECT_EQ(icon.At(size - 1, size - 1)[3], 0);
        // The first tile's star (red) and the background beside it (green), in 128-unit places.
        auto px = [&](float x, float y) {
            return icon.At(static_cast<int>(x * size / 128), static_cast<int>(y * size / 128));
        };
        const std::uint8_t* star = px(40, 46);
        EXPECT_GT(star[0], 180);
        EXPECT_LT(star[1], 100);
        const std::uint8_t* background = px(110, 20);
        EXPECT_GT(background[1], background[0] + 40);
        EXPECT_EQ(background[3], 255);
    }
    EXPECT_EQ(app::generated::AppIcon(0).width, 1);
}

}  // namespace
