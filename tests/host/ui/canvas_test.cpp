// Canvas UI drawing: scaling to the window, rectangle layout through parents, image fill,
// texts and hierarchy order.

#include <cmath>

#include <gtest/gtest.h>

#include "host/ui/graphic.hpp"
#include "host/ui/rect_mask.hpp"
#include "host/ui/text.hpp"
#include "models_test_support.hpp"

namespace {

using host::Rect;
using host::Vec2;
using models_test::ModelsTest;

void ExpectRect(const Rect& got, const Rect& want, float tol = 1e-3f) {
    EXPECT_NEAR(got.x, want.x, tol);
    EXPECT_NEAR(got.y, want.y, tol);
    EXPECT_NEAR(got.w, want.w, tol);
    EXPECT_NEAR(got.h, want.h, tol);
}

class CanvasTest : public ModelsTest {};

TEST_F(CanvasTest, ScalesTheReferenceToFitAndExtendsToTheWindow) {
    auto* canvas = MakeCanvas();
    // A 100 x 100 square in the middle and one anchored to the top-right corner.
    auto* mid = MakeImage("mid", canvas->gameObject(), {0.5f, 0.5f}, {}, {100, 100});
    auto* corner = MakeImage("corner", canvas->gameObject(), {1, 1}, {-50, -50}, {100, 100});
    struct Case {
        Vec2 window;
        float scale;
        Vec2 size;
    };
    const Case cases[] = {
        {{720, 1280}, 1.0f, {720, 1280}},
        {{1080, 1920}, 1.5f, {720, 1280}},
        {{1440, 1280}, 1.0f, {1440, 1280}},  // wider: the height fits, the canvas widens
        {{360, 1280}, 0.5f, {720, 2560}},    // narrower: the width fits, the canvas grows taller
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window.x);
        backend->SetWindowSize(c.window);
        EXPECT_FLOAT_EQ(canvas->scaleFactor(), c.scale);
        EXPECT_NEAR(canvas->size().x, c.size.x, 1e-3f);
        EXPECT_NEAR(canvas->size().y, c.size.y, 1e-3f);
        const auto& list = Frame();
        float side = 100 * c.scale;
        ExpectRect(Bounds(list, *CommandsOf(list, mid->gameObject())[0]),
                   {c.window.x / 2 - side / 2, c.window.y / 2 - side / 2, side, side});
        ExpectRect(Bounds(list, *CommandsOf(list, corner->gameObject())[0]), {c.window.x - side, 0, side, side});
        ExpectRect(corner->rectTransform()->ScreenRect(), {c.window.x - side, 0, side, side});
        Vec2 back = canvas->ScreenToCanvas(canvas->CanvasToScreen({12, 34}));
        EXPECT_NEAR(back.x, 12, 1e-3f);
        EXPECT_NEAR(back.y, 34, 1e-3f);
    }
}

TEST_F(CanvasTest, RectLayoutComposesAnchorsPivotsOffsetsAndParentScale) {
    auto* canvas = MakeCanvas();
    // A panel stretched over the canvas with a 20-unit inset.
    auto* panelGo = host::GameObject::Create("panel", canvas->gameObject());
    auto* panel = panelGo->AddComponent<host::RectTransform>();
    panel->Stretch(20);
    ExpectRect(panel->WorldRect(), {20, 20, 680, 1240});
    // A bar along the panel's top: anchors (0,1)-(1,1), pivot top, 10 below the top, 60 high,
    // 40 narrower than the panel.
    auto* barGo = host::GameObject::Create("bar", panelGo);
    auto* bar = barGo->AddComponent<host::RectTransform>();
    bar->SetAnchors({0, 1}, {1, 1});
    bar->SetPivot({0.5f, 1});
    bar->SetSizeDelta({-40, 60});
    bar->SetAnchoredPosition({0, -10});
    ExpectRect(bar->WorldRect(), {40, 1260 - 10 - 60, 640, 60});
    ExpectRect(bar->rect(), {-320, -60, 640, 60});
    EXPECT_NEAR(bar->offsetMin().x, 20, 1e-4f);
    EXPECT_NEAR(bar->offsetMax().y, -10, 1e-4f);
    // An object without a RectTransform fills its parent.
    auto* fill = host::GameObject::Create("fill", barGo);
    ExpectRect(host::FrameOf(*fill).value().rect, {-320, -30, 640, 60});

    // The panel scaled by half about its centre (360, 640) shrinks its children with it,
    // in drawing and in hit rectangles.
    panelGo->transform().SetLocalScale({0.5f, 0.5f, 1});
    ExpectRect(bar->WorldRect(), {200, 640 + (1260 - 640 - 70) * 0.5f, 320, 30});
    auto* img = barGo->AddComponent<host::Image>();
    const auto& list = Frame();
    // Window pixels: y runs down from the top, so canvas y 915..945 is window y 335..365.
    ExpectRect(Bounds(list, *CommandsOf(list, barGo)[0]), {200, 335, 320, 30});
    EXPECT_TRUE(bar->ContainsScreenPoint({210, 350}));
    EXPECT_FALSE(bar->ContainsScreenPoint({190, 350}));
    EXPECT_FALSE(bar->ContainsScreenPoint({210, 330}));
    (void)img;

    // Offsets written back.
    bar->SetOffsetMin({30, -80});
    EXPECT_NEAR(bar->offsetMin().x, 30, 1e-4f);
    EXPECT_NEAR(bar->offsetMin().y, -80, 1e-4f);
    EXPECT_NEAR(bar->offsetMax().y, -10, 1e-4f);
}

TEST_F(CanvasTest, ImageFillShowsThePartOfTheRectangleItNames) {
    auto* canvas = MakeCanvas();
    // 200 x 100 at the canvas centre: window rectangle (260, 590)-(460, 690).
    auto* img = MakeImage("bar", canvas->gameObject(), {0.5f, 0.5f}, {}, {200, 100});
    img->SetSprite(MakeSprite(64, 32));
    struct Case {
        host::FillMethod method;
        int origin;
        float amount;
        float areaFraction;
        Rect bounds;  // window pixels
    };
    using M = host::FillMethod;
    const Case cases[] = {
        {M::Horizontal, 0, 0.25f, 0.25f, {260, 590, 50, 100}},
        {M::Horizontal, 1, 0.25f, 0.25f, {410, 590, 50, 100}},
        {M::Vertical, 0, 0.3f, 0.3f, {260, 660, 200, 30}},     // from the bottom
        {M::Vertical, 1, 0.3f, 0.3f, {260, 590, 200, 30}},     // from the top
        {M::Radial360, 0, 0.5f, 0.5f, {260, 590, 100, 100}},   // clockwise from the bottom: left half
        {M::Radial360, 2, 0.25f, 0.25f, {360, 590, 100, 50}},  // from the top, clockwise: top-right quarter
        // The sweep is by angle: 45 degrees clockwise from the bottom meets the bottom edge
        // 50 to the left of the centre.
        {M::Radial360, 0, 0.125f, 0.0625f, {310, 640, 50, 50}},
        {M::Radial360, 1, 0.75f, 0.75f, {260, 590, 200, 100}},
        {M::Horizontal, 0, 1.0f, 1.0f, {260, 590, 200, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.method) << "/" << c.origin << "/" << c.amount);
        img->SetFillMethod(c.method);
        img->SetFillOrigin(c.origin);
        img->SetFillAmount(c.amount);
        const auto& list = Frame();
        auto cmds = CommandsOf(list, img->gameObject());
        ASSERT_EQ(cmds.size(), 1u);
        EXPECT_EQ(cmds[0]->textureId, 7);
        EXPECT_NEAR(Area(list, *cmds[0]), 200 * 100 * c.areaFraction, 0.5f);
        ExpectRect(Bounds(list, *cmds[0]), c.bounds, 1e-2f);
    }
    // uv follow the cut: a left quarter shows the left quarter of the sprite.
    img->SetFillMethod(M::Horizontal);
    img->SetFillOrigin(0);
    img->SetFillAmount(0.25f);
    const auto& list = Frame();
    float maxU = 0;
    for (const auto& v : list.VerticesOf(*CommandsOf(list, img->gameObject())[0])) maxU = std::max(maxU, v.uv.x);
    EXPECT_NEAR(maxU, 0.25f, 1e-5f);

    img->SetFillAmount(-1);  // clamped: nothing shows
    EXPECT_FLOAT_EQ(img->fillAmount(), 0);
    EXPECT_TRUE(CommandsOf(Frame(), img->gameObject()).empty());
}

TEST_F(CanvasTest, TextBecomesATextCommandScaledWithTheCanvas) {
    backend->SetWindowSize({1080, 1920});  // canvas scale 1.5
    auto* canvas = MakeCanvas();
    auto* go = host::GameObject::Create("score", canvas->gameObject());
    go->AddComponent<host::RectTransform>()->Place({0, 1}, {0, 1}, {10, -10}, {300, 50});
    auto* text = go->AddComponent<host::Text>();
    text->SetText("Lv.12");
    text->SetFontSize(40);
    text->SetBold(true);
    text->SetColor(host::Color::Red());
    text->SetAlignment(host::TextAnchor::MiddleRight);
    const auto& list = Frame();
    auto cmds = CommandsOf(list, go);
    ASSERT_EQ(cmds.size(), 1u);
    const auto& c = *cmds[0];
    EXPECT_EQ(c.kind, host::DrawCommand::Kind::Text);
    EXPECT_EQ(c.text, "Lv.12");
    EXPECT_FLOAT_EQ(c.fontSize, 60);
    EXPECT_TRUE(c.bold);
    EXPECT_EQ(c.color, host::Color::Red());
    EXPECT_EQ(c.alignment, host::TextAnchor::MiddleRight);
    ExpectRect(c.rect, {15, 15, 450, 75});
    // The null backend measures 0.6 x size per character, 1.2 x size per line, in pixels;
    // the text reports canvas units.
    Vec2 pref = text->preferredSize();
    EXPECT_NEAR(pref.x, 0.6f * 40 * 5, 1e-3f);
    EXPECT_NEAR(pref.y, 1.2f * 40, 1e-3f);
    text->SetText("ab\n\xC3\xA9t\xC3\xA9");  // longest line: three code points
    EXPECT_NEAR(text->preferredSize().x, 0.6f * 40 * 3, 1e-3f);
    EXPECT_NEAR(text->preferredSize().y, 2 * 1.2f * 40, 1e-3f);

    // Scaled to nothing, empty or transparent: no command.
    go->transform().SetLocalScale({0, 0, 1});
    EXPECT_TRUE(CommandsOf(Frame(), go).empty());
    go->transform().SetLocalScale({1, 1, 1});
    text->SetText("");
    EXPECT_TRUE(CommandsOf(Frame(), go).empty());
}

// A custom graphic: a frame with a see-through hole, like an overlay around a pop-up.
class HoleGraphic : public host::Graphic {
public:
    void PopulateMesh(host::Mesh& mesh, const Rect& r) const override {
        Rect hole{r.x + r.w / 4, r.y + r.h / 4, r.w / 2, r.h / 2};
        Vec2 outer[4] = {{r.xMin(), r.yMin()}, {r.xMax(), r.yMin()}, {r.xMax(), r.yMax()}, {r.xMin(), r.yMax()}};
        Vec2 inner[4] = {{hole.xMin(), hole.yMin()},
                         {hole.xMax(), hole.yMin()},
                         {hole.xMax(), hole.yMax()},
                         {hole.xMin(), hole.yMax()}};
        for (int i = 0; i < 4; ++i) {
            mesh.AddVert(outer[i], color());
            mesh.AddVert(inner[i], color());
        }
        for (std::uint32_t i = 0; i < 4; ++i) {
            std::uint32_t o0 = 2 * i, i0 = 2 * i + 1, o1 = (2 * i + 2) % 8, i1 = (2 * i + 3) % 8;
            mesh.AddTriangle(o0, o1, i1);
            mesh.AddTriangle(o0, i1, i0);
        }
        mesh.AddTriangle(0, 1, 99);  // an index past the end is dropped, not drawn
    }
};

TEST_F(CanvasTest, CanvasesAndHierarchyDrawInOrderWithCustomGraphicsAndMasks) {
    auto* top = MakeCanvas("top");
    top->SetSortingOrder(5);
    auto* bottom = MakeCanvas("bottom");
    auto* parent = MakeImage("parent", bottom->gameObject(), {0.5f, 0.5f}, {}, {400, 400});
    MakeImage("child1", parent->gameObject(), {0.5f, 0.5f}, {}, {10, 10});
    auto* child2 = MakeImage("child2", parent->gameObject(), {0.5f, 0.5f}, {}, {10, 10});
    MakeImage("grandchild", child2->gameObject(), {0.5f, 0.5f}, {}, {10, 10});
    MakeImage("later", bottom->gameObject(), {0.5f, 0.5f}, {}, {10, 10});
    MakeImage("invisible", bottom->gameObject(), {0.5f, 0.5f}, {}, {10, 10})->SetColor(host::Color::Clear());
    MakeImage("inactive", bottom->gameObject(), {0.5f, 0.5f}, {}, {10, 10})->gameObject()->SetActive(false);
    auto* overlayGo = host::GameObject::Create("overlay", top->gameObject());
    overlayGo->AddComponent<host::RectTransform>()->Stretch();
    overlayGo->AddComponent<HoleGraphic>()->SetColor({0, 0, 0, 0.5f});

    // A mask clips what lies below it.
    auto* mask = MakeImage("mask", bottom->gameObject(), {0.5f, 0.5f}, {}, {100, 100});
    mask->gameObject()->AddComponent<host::RectMask>();
    MakeImage("masked", mask->gameObject(), {0.5f, 0.5f}, {0, 200}, {50, 50});

    const auto& list = Frame();
    EXPECT_EQ(SourceNames(list), (std::vector<std::string>{"parent", "child1", "child2", "grandchild", "later", "mask",
                                                           "masked", "overlay"}));
    const auto& overlay = *CommandsOf(list, overlayGo)[0];
    EXPECT_EQ(overlay.indexCount, 24u);
    EXPECT_NEAR(Area(list, overlay), 720 * 1280 * 0.75f, 1.0f);
    const auto& masked = *CommandsOf(list, host::Find("masked"))[0];
    EXPECT_TRUE(masked.clipped);
    ExpectRect(masked.clipRect, {310, 590, 100, 100});
}

}  // namespace
