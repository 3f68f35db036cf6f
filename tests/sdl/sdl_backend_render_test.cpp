// The SDL backend draws the host's draw list: a scene built with the real render and UI models
// is drawn headless, written as PNG and checked pixel by pixel at known spots.

#include <cstdio>
#include <vector>

#include "host/render/camera.hpp"
#include "host/render/draw_list.hpp"
#include "host/render/line_renderer.hpp"
#include "host/render/sprite_renderer.hpp"
#include "host/render/textures.hpp"
#include "host/sdl/sdl_text.hpp"
#include "host/ui/canvas.hpp"
#include "host/ui/graphic.hpp"
#include "host/ui/image.hpp"
#include "host/ui/rect_mask.hpp"
#include "host/ui/rect_transform.hpp"
#include "host/ui/text.hpp"
#include "sdl/sdl_test_support.hpp"

namespace {

using host::Color;
using host::GameObject;
using host::Vec2;
using host::Vec3;
using sdl_test::Near;
using sdl_test::Png;

host::SpritePtr SolidSprite(const std::string& name, int r, int g, int b, int size = 100) {
    std::vector<std::uint8_t> px(static_cast<std::size_t>(size) * size * 4);
    for (std::size_t i = 0; i < px.size(); i += 4) {
        px[i] = static_cast<std::uint8_t>(r);
        px[i + 1] = static_cast<std::uint8_t>(g);
        px[i + 2] = static_cast<std::uint8_t>(b);
        px[i + 3] = 255;
    }
    return host::Textures::CreateSprite(name, px, size, size);
}

// A dark veil over the whole element except a rectangular hole in its middle, in the way the
// pop-up overlay leaves the highlighted control visible.
class VeilWithHole : public host::Graphic {
public:
    host::Rect hole;  // element space
    void PopulateMesh(host::Mesh& mesh, const host::Rect& r) const override {
        const Color c = color();
        mesh.AddRect({r.x, r.y, r.w, hole.y - r.y}, c);                          // below
        mesh.AddRect({r.x, hole.yMax(), r.w, r.yMax() - hole.yMax()}, c);        // above
        mesh.AddRect({r.x, hole.y, hole.x - r.x, hole.h}, c);                    // left
        mesh.AddRect({hole.xMax(), hole.y, r.xMax() - hole.xMax(), hole.h}, c);  // right
    }
};

class SdlRenderTest : public sdl_test::SdlEngineTest {
protected:
    host::Camera* MakeCamera() {
        auto* cam = GameObject::Create("Main Camera")->AddComponent<host::Camera>();
        cam->gameObject()->SetTag("MainCamera");
        cam->SetOrthographicSize(5.0f);
        cam->SetBackgroundColor(Color::FromBytes(20, 40, 80));
        return cam;
    }
    host::SpriteRenderer* MakeSprite(const std::string& name, host::SpritePtr sprite, Vec3 pos, int order = 0) {
        auto* go = GameObject::Create(name);
        go->transform().SetLocalPosition(pos);
        auto* r = go->AddComponent<host::SpriteRenderer>();
        r->SetSprite(std::move(sprite));
        r->SetSortingOrder(order);
        return r;
    }
    host::RectTransform* MakeElement(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size) {
        auto* go = GameObject::Create(name, parent);
        auto* rt = go->AddComponent<host::RectTransform>();
        rt->Place({0.5f, 0.5f}, {0.5f, 0.5f}, pos, size);
        return rt;
    }
    Vec2 Screen(host::Camera* cam, Vec2 world) {
        Vec3 s = cam->WorldToScreenPoint(Vec3(world, 0.0f));
        return {s.x, s.y};
    }
};

TEST_F(SdlRenderTest, ScreenshotShowsSpritesLineFilledImageTextAndOverlayHole) {
    host::Camera* cam = MakeCamera();
    // Sprites: red under green where they overlap (sorting order), a blue one turned 45
    // degrees, a white one tinted half-transparent yellow.
    MakeSprite("Red", SolidSprite("red", 220, 30, 30), {-1.5f, 3.0f, 0.0f}, 0);
    MakeSprite("Green", SolidSprite("green", 30, 200, 60), {-1.0f, 3.0f, 0.0f}, 1);
    auto* blue = MakeSprite("Blue", SolidSprite("blue", 40, 60, 230), {1.5f, 3.0f, 0.0f});
    blue->transform().SetLocalEulerAngles({0.0f, 0.0f, 45.0f});
    auto* tinted = MakeSprite("Tinted", SolidSprite("white", 255, 255, 255), {1.5f, 1.0f, 0.0f});
    tinted->SetColor(Color(1.0f, 1.0f, 0.0f, 0.5f));
    // A line on the foreground layer.
    auto* line = GameObject::Create("Line")->AddComponent<host::LineRenderer>();
    line->SetPositions({{-2.0f, -0.5f, 0.0f}, {2.0f, -0.5f, 0.0f}});
    line->SetWidth(0.2f);
    line->SetColor(Color::FromBytes(250, 0, 250));
    line->SetSortingLayerName("Foreground");

    // Screen UI (reference 720 x 1280 on a 540 x 960 window: 0.75 pixels per unit).
    auto* canvas = GameObject::Create("Canvas")->AddComponent<host::Canvas>();
    auto* barRt = MakeElement("Bar", canvas->gameObject(), {0.0f, -200.0f}, {400.0f, 60.0f});
    auto* bar = barRt->gameObject()->AddComponent<host::Image>();
    bar->SetColor(Color::FromBytes(255, 140, 0));
    bar->SetFillMethod(host::FillMethod::Horizontal);
    bar->SetFillAmount(0.5f);
    auto* labelRt = MakeElement("Label", canvas->gameObject(), {0.0f, -350.0f}, {600.0f, 120.0f});
    auto* label = labelRt->gameObject()->AddComponent<host::Text>();
    label->SetText("HELLO");
    label->SetFontSize(90);
    label->SetBold(true);
    label->SetAlignment(host::TextAnchor::MiddleCenter);
    label->SetColor(Color::White());
    // The veil over everything, with a hole around the red/green pair.
    auto* veilRt = GameObject::Create("Veil", canvas->gameObject())->AddComponent<host::RectTransform>();
    veilRt->Stretch();
    auto* veil = veilRt->gameObject()->AddComponent<VeilWithHole>();
    veil->SetColor(Color(0.0f, 0.0f, 0.0f, 0.5f));
    engine->Step();  // lays out the canvas, so the hole can be placed in element space
    const Vec2 pairCentre = Screen(cam, {-1.25f, 3.0f});
    const auto canvasPoint = veilRt->ScreenToLocal(pairCentre);
    ASSERT_TRUE(canvasPoint.has_value());
    veil->hole = {canvasPoint->x - 150.0f, canvasPoint->y - 80.0f, 300.0f, 160.0f};
    engine->Step();

    const std::string path = TempPath("scene.png");
    ASSERT_TRUE(backend->Screenshot(path));
    Png shot(path);
    ASSERT_TRUE(shot.ok());
    EXPECT_EQ(shot.width(), 540);
    EXPECT_EQ(shot.height(), 960);

    // Inside the hole: red alone on its left, green over red where they overlap.
    EXPECT_TRUE(Near(shot.At(Screen(cam, {-1.9f, 3.0f})), 220, 30, 30));
    EXPECT_TRUE(Near(shot.At(Screen(cam, {-1.25f, 3.0f})), 30, 200, 60));
    // Outside the hole the veil halves everything: background, the turned sprite's centre.
    EXPECT_TRUE(Near(shot.At(5, 5), 10, 20, 40));
    EXPECT_TRUE(Near(shot.At(Screen(cam, {1.5f, 3.0f})), 20, 30, 115));
    // Turned 45 degrees: a corner of the unturned square is background, a point beyond the
    // unturned edge along the axis is blue.
    EXPECT_TRUE(Near(shot.At(Screen(cam, {1.5f + 0.45f, 3.0f + 0.45f})), 10, 20, 40));
    EXPECT_TRUE(Near(shot.At(Screen(cam, {1.5f + 0.62f, 3.0f})), 20, 30, 115));
    // Half-transparent yellow over the background, then veiled.
    EXPECT_TRUE(Near(shot.At(Screen(cam, {1.5f, 1.0f})), 69, 74, 20));
    // The line, on it and just beside it.
    EXPECT_TRUE(Near(shot.At(Screen(cam, {0.0f, -0.5f})), 125, 0, 125));
    EXPECT_TRUE(Near(shot.At(Screen(cam, {0.0f, -0.75f})), 10, 20, 40));
    // The bar shows its left half only.
    const host::Rect barPx = barRt->ScreenRect();
    EXPECT_TRUE(Near(shot.At(Vec2{barPx.x + barPx.w * 0.25f, barPx.center().y}), 128, 70, 0));
    EXPECT_TRUE(Near(shot.At(Vec2{barPx.x + barPx.w * 0.75f, barPx.center().y}), 10, 20, 40));
    // The text: bright pixels inside its rectangle's middle band, none far outside it.
    const host::Rect textPx = labelRt->ScreenRect();
    int bright = 0;
    for (int x = static_cast<int>(textPx.x); x < static_cast<int>(textPx.xMax()); ++x)
        if (shot.At(x, static_cast<int>(textPx.center().y)).r > 100) ++bright;
    EXPECT_GT(bright, 20);
    EXPECT_TRUE(Near(shot.At(Vec2{textPx.x + 2.0f, textPx.y + 2.0f}), 10, 20, 40));
    std::remove(path.c_str());
}

TEST_F(SdlRenderTest, MaskClipsToItsRectangleAndReleasedTexturesDrawNothing) {
    MakeCamera();
    auto* canvas = GameObject::Create("Canvas")->AddComponent<host::Canvas>();
    auto* maskRt = MakeElement("Mask", canvas->gameObject(), {0.0f, 0.0f}, {200.0f, 200.0f});
    maskRt->gameObject()->AddComponent<host::RectMask>();
    auto* wideRt = MakeElement("Wide", maskRt->gameObject(), {0.0f, 0.0f}, {600.0f, 100.0f});
    wideRt->gameObject()->AddComponent<host::Image>()->SetColor(Color::FromBytes(0, 255, 0));
    // A sprite whose texture is gone.
    auto* goneRt = MakeElement("Gone", canvas->gameObject(), {0.0f, 300.0f}, {200.0f, 200.0f});
    host::SpritePtr gone = SolidSprite("gone", 255, 0, 0);
    goneRt->gameObject()->AddComponent<host::Image>()->SetSprite(gone);
    host::Textures::Destroy(gone->textureId);
    engine->Step();

    const std::string path = TempPath("mask.png");
    ASSERT_TRUE(backend->Screenshot(path));
    Png shot(path);
    ASSERT_TRUE(shot.ok());
    const host::Rect mask = maskRt->ScreenRect();
    EXPECT_TRUE(Near(shot.At(mask.center()), 0, 255, 0));
    EXPECT_TRUE(Near(shot.At(Vec2{mask.x + 3.0f, mask.center().y}), 0, 255, 0));
    EXPECT_TRUE(Near(shot.At(Vec2{mask.x - 20.0f, mask.center().y}), 20, 40, 80));  // clipped
    EXPECT_TRUE(Near(shot.At(Vec2{mask.xMax() + 20.0f, mask.center().y}), 20, 40, 80));
    EXPECT_TRUE(Near(shot.At(goneRt->ScreenRect().center()), 20, 40, 80));
    std::remove(path.c_str());
}

// Mirrored sprites: the software renderer's rectangle copies must flip like the triangles do.
TEST_F(SdlRenderTest, FlippedSpritesAreMirrored) {
    host::Camera* cam = MakeCamera();
    std::vector<std::uint8_t> px(100 * 100 * 4);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) {
            std::uint8_t* p = &px[(y * 100 + x) * 4];
            p[0] = x < 50 ? 255 : 0;  // red left, green right
            p[1] = x < 50 ? 0 : 255;
            p[3] = 255;
        }
    host::SpritePtr halves = host::Textures::CreateSprite("halves", px, 100, 100);
    MakeSprite("Plain", halves, {-1.5f, 0.0f, 0.0f});
    MakeSprite("Flipped", halves, {1.5f, 0.0f, 0.0f})->SetFlipX(true);
    engine->StepFrames(3);  // also past the frame after which scaled copies are used
    const std::string path = TempPath("flip.png");
    ASSERT_TRUE(backend->Screenshot(path));
    Png shot(path);
    ASSERT_TRUE(shot.ok());
    EXPECT_TRUE(Near(shot.At(Screen(cam, {-1.75f, 0.0f})), 255, 0, 0));
    EXPECT_TRUE(Near(shot.At(Screen(cam, {-1.25f, 0.0f})), 0, 255, 0));
    EXPECT_TRUE(Near(shot.At(Screen(cam, {1.25f, 0.0f})), 0, 255, 0));
    EXPECT_TRUE(Near(shot.At(Screen(cam, {1.75f, 0.0f})), 255, 0, 0));
    std::remove(path.c_str());
}

// A window wider than the canvas's aspect gets bars left and right; the game sees only its
// area: its size, its pixels in screenshots, clip rectangles relative to it.
class LetterboxTest : public sdl_test::SdlEngineTest {
protected:
    LetterboxTest() : SdlEngineTest(sdl_test::Headless(700, 960)) {}
};

TEST_F(LetterboxTest, GameAreaIsCentredAndEverythingIsRelativeToIt) {
    EXPECT_EQ(engine->backend().WindowSize(), Vec2(540.0f, 960.0f));
    EXPECT_EQ(backend->viewport().x, 80);
    host::DrawList list;
    list.clearColor = Color::FromBytes(0, 0, 255);
    auto quad = [&](host::Rect r, Color c, bool clip, host::Rect clipRect) {
        host::DrawCommand& cmd = list.BeginTriangles(0, nullptr);
        cmd.clipped = clip;
        cmd.clipRect = clipRect;
        auto a = list.AddVertex({r.x, r.y}, {}, c), b = list.AddVertex({r.xMax(), r.y}, {}, c);
        auto d = list.AddVertex({r.xMax(), r.yMax()}, {}, c), e = list.AddVertex({r.x, r.yMax()}, {}, c);
        list.AddTriangle(a, b, d);
        list.AddTriangle(a, d, e);
    };
    quad({0, 0, 100, 100}, Color::Red(), false, {});
    quad({200, 0, 200, 100}, Color::Green(), true, {250, 0, 50, 100});
    backend->Present(list);
    const std::string path = TempPath("letterbox.png");
    ASSERT_TRUE(backend->Screenshot(path));
    Png shot(path);
    ASSERT_TRUE(shot.ok());
    EXPECT_EQ(shot.width(), 540);
    EXPECT_TRUE(Near(shot.At(50, 50), 255, 0, 0));
    EXPECT_TRUE(Near(shot.At(120, 50), 0, 0, 255));
    EXPECT_TRUE(Near(shot.At(230, 50), 0, 0, 255));  // outside the clip rectangle
    EXPECT_TRUE(Near(shot.At(275, 50), 0, 255, 0));
    EXPECT_TRUE(Near(shot.At(320, 50), 0, 0, 255));
    std::remove(path.c_str());
}

TEST_F(SdlRenderTest, TextMeasuresWithTheRealFontAndScreenshotsNeedAFrame) {
    host::sdl::SdlBackend& b = *backend;
    EXPECT_FALSE(b.Screenshot(TempPath("none.png")));  // nothing presented yet
    ASSERT_TRUE(b.text().available()) << "DejaVu fonts are part of the build's dependencies";
    const Vec2 wide = b.MeasureText("WWWW", 40.0f, true);
    const Vec2 narrow = b.MeasureText("iiii", 40.0f, true);
    const Vec2 twoLines = b.MeasureText("WWWW\nWW", 40.0f, true);
    EXPECT_GT(wide.x, narrow.x * 2.0f);  // proportional, unlike the estimate
    EXPECT_NEAR(twoLines.x, wide.x, 0.5f);
    EXPECT_NEAR(twoLines.y, 2.0f * wide.y, 0.5f);
    // A size between the opened sizes scales the measure of the nearest one.
    EXPECT_NEAR(b.MeasureText("WWWW", 81.0f, true).x, wide.x * 81.0f / 40.0f, wide.x * 0.08f);
    // Animating a text's size opens a few fonts, not one per frame.
    for (int px = 10; px <= 200; ++px) b.MeasureText("Score", static_cast<float>(px), false);
    EXPECT_LE(b.text().openFonts(), 24u);
}

}  // namespace

namespace {

TEST_F(SdlRenderTest, AFrameThatShowsNothingNewIsNotDrawnAgain) {
    host::Camera* cam = MakeCamera();
    host::SpriteRenderer* red = MakeSprite("Red", SolidSprite("red", 230, 20, 20), {0, 0, 0});
    engine->StepFrames(3);
    EXPECT_EQ(backend->presentCount(), 3);
    EXPECT_EQ(backend->drawnFrames(), 1);
    EXPECT_EQ(backend->unchangedFrames(), 2);

    red->gameObject()->transform().SetLocalPosition({2, 0, 0});
    engine->Step();
    EXPECT_EQ(backend->drawnFrames(), 2);  // it moved
    EXPECT_EQ(backend->unchangedFrames(), 0);
    engine->StepFrames(5);
    EXPECT_EQ(backend->drawnFrames(), 2);

    // The screenshot after the skipped frames shows the frame on screen.
    const std::string path = TempPath("moved.png");
    ASSERT_TRUE(backend->Screenshot(path));
    Png shot(path);
    ASSERT_TRUE(shot.ok());
    EXPECT_TRUE(Near(shot.At(Screen(cam, {2, 0})), 230, 20, 20));
    EXPECT_TRUE(Near(shot.At(Screen(cam, {0, 0})), 20, 40, 80));  // the background where it was
    std::remove(path.c_str());
}

}  // namespace
