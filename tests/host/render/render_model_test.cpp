// World drawing: sorting, sprite placement, lines and the camera mapping.

#include <cmath>

#include <gtest/gtest.h>

#include "host/log.hpp"
#include "host/render/camera.hpp"
#include "host/render/line_renderer.hpp"
#include "host/render/sorting_layers.hpp"
#include "host/render/sprite_renderer.hpp"
#include "models_test_support.hpp"

namespace {

using host::Vec2;
using host::Vec3;
using models_test::ModelsTest;

class RenderModelTest : public ModelsTest {
protected:
    RenderModelTest() {
        camera = host::GameObject::Create("Main Camera")->AddComponent<host::Camera>();
        camera->gameObject()->SetTag("MainCamera");
    }

    host::SpriteRenderer* Sprite(const std::string& name, const std::string& layer, int order, float z = 0.0f) {
        auto* go = host::GameObject::Create(name);
        go->transform().SetLocalPosition({0, 0, z});
        auto* r = go->AddComponent<host::SpriteRenderer>();
        r->SetSprite(MakeSprite(10, 10));
        r->SetSortingLayerName(layer);
        r->SetSortingOrder(order);
        return r;
    }

    host::Camera* camera;
};

TEST_F(RenderModelTest, WorldSortsByLayerThenOrderThenDepthThenCreationAndUiComesLast) {
    host::LogCapture log;
    Sprite("fg", "Foreground", -5);
    Sprite("def5", "Default", 5);
    Sprite("bg", "Background", 100);
    Sprite("def0_near", "Default", 0, -1.0f);
    Sprite("def0_far", "Default", 0, 3.0f);
    Sprite("def0_second", "Default", 0, -1.0f);  // same key as def0_near: creation order
    Sprite("unknown", "NoSuchLayer", 1);         // drawn in Default
    Sprite("hidden", "Default", 0)->gameObject()->SetActive(false);
    Sprite("off", "Default", 0)->SetEnabled(false);
    auto* line = host::GameObject::Create("line")->AddComponent<host::LineRenderer>();
    line->SetPositions({{0, 0, 0}, {1, 0, 0}});
    line->SetSortingLayerName("Foreground");
    line->SetSortingOrder(-6);
    auto* canvas = MakeCanvas();
    MakeImage("ui", canvas->gameObject(), {0.5f, 0.5f}, {}, {10, 10});

    const auto& list = Frame();
    EXPECT_EQ(SourceNames(list), (std::vector<std::string>{"def0_far", "def0_near", "def0_second", "unknown", "def5",
                                                           "bg", "line", "fg", "ui"}));
    EXPECT_TRUE(log.Contains(host::LogLevel::Warning, "NoSuchLayer"));

    // A registered layer takes its place in the order.
    ASSERT_TRUE(host::SortingLayers::Add("Top"));
    ASSERT_TRUE(host::SortingLayers::InsertBefore("Under", "Default"));
    EXPECT_FALSE(host::SortingLayers::Add("Top"));
    EXPECT_EQ(host::SortingLayers::names(),
              (std::vector<std::string>{"Under", "Default", "Background", "Foreground", "Top"}));
    Sprite("top", "Top", -100);
    Sprite("under", "Under", 100);
    const auto& next = Frame();
    EXPECT_EQ(SourceNames(next).front(), "under");
    EXPECT_EQ(SourceNames(next)[next.commands.size() - 2], "top");
}

TEST_F(RenderModelTest, SpriteVerticesFollowTheTransformChainAndSpriteSettings) {
    // Window 720 x 1280 and half-height 5: 128 pixels a unit, world origin at (360, 640).
    camera->SetOrthographicSize(5.0f);
    auto* parent = host::GameObject::Create("parent");
    parent->transform().SetLocalPosition({1, 0, 0});
    parent->transform().SetLocalScale({2, 2, 1});
    parent->transform().SetLocalEulerAngles({0, 0, 90});
    auto* go = host::GameObject::Create("tile", parent);
    go->transform().SetLocalPosition({0.5f, 0, 0});  // world (1, 1) after the turn and scale
    auto* r = go->AddComponent<host::SpriteRenderer>();
    // 50 x 25 px at 100 px/unit: 0.5 x 0.25 units; a quarter of a 200 x 100 texture.
    r->SetSprite(MakeSprite(50, 25, 100.0f, 3, {100, 0, 50, 25}, {200, 100}));
    r->SetColor({1, 0, 0, 0.5f});

    const auto& list = Frame();
    auto cmds = CommandsOf(list, go);
    ASSERT_EQ(cmds.size(), 1u);
    EXPECT_EQ(cmds[0]->textureId, 3);
    auto v = list.VerticesOf(*cmds[0]);
    ASSERT_EQ(v.size(), 4u);
    EXPECT_EQ(list.IndicesOf(*cmds[0]).size(), 6u);
    // Bottom-left corner of the sprite (-0.25, -0.125) local: scaled x2, turned 90 degrees,
    // is (0.25, -0.5) from the centre (1, 1) -> world (1.25, 0.5).
    auto px = [](Vec2 w) { return Vec2{360.0f + w.x * 128.0f, 640.0f - w.y * 128.0f}; };
    const Vec2 expected[4] = {px({1.25f, 0.5f}), px({1.25f, 1.5f}), px({0.75f, 1.5f}), px({0.75f, 0.5f})};
    const Vec2 uvs[4] = {{0.5f, 0.25f}, {0.75f, 0.25f}, {0.75f, 0.0f}, {0.5f, 0.0f}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(v[i].position.x, expected[i].x, 1e-3f) << i;
        EXPECT_NEAR(v[i].position.y, expected[i].y, 1e-3f) << i;
        EXPECT_NEAR(v[i].uv.x, uvs[i].x, 1e-6f) << i;
        EXPECT_NEAR(v[i].uv.y, uvs[i].y, 1e-6f) << i;
        EXPECT_EQ(v[i].color, (host::Color{1, 0, 0, 0.5f}));
    }
    EXPECT_NEAR(r->bounds().w, 0.5f, 1e-5f);  // turned: 0.25 x 2 wide
    EXPECT_NEAR(r->bounds().h, 1.0f, 1e-5f);

    r->SetFlipX(true);
    auto flipped = Frame();
    auto fv = flipped.VerticesOf(*CommandsOf(flipped, go)[0]);
    EXPECT_NEAR(fv[0].uv.x, 0.75f, 1e-6f);
    EXPECT_NEAR(fv[1].uv.x, 0.5f, 1e-6f);

    // Scaled to nothing or without a sprite: not drawn.
    parent->transform().SetLocalScale({0, 0, 1});
    EXPECT_TRUE(CommandsOf(Frame(), go).empty());
    parent->transform().SetLocalScale({1, 1, 1});
    r->SetSprite(nullptr);
    EXPECT_TRUE(CommandsOf(Frame(), go).empty());
}

TEST_F(RenderModelTest, CameraMapsWindowPixelsAndWorldBothWays) {
    struct Case {
        Vec2 window;
        Vec3 cameraPos;
        float halfHeight;
    };
    const Case cases[] = {
        {{720, 1280}, {0, 0, -10}, 5.0f},
        {{1280, 720}, {3, -2, -10}, 2.5f},
        {{1000, 1000}, {-7.5f, 4, -10}, 11.0f},
    };
    for (const Case& c : cases) {
        backend->SetWindowSize(c.window);
        camera->transform().SetLocalPosition(c.cameraPos);
        camera->SetOrthographicSize(c.halfHeight);
        SCOPED_TRACE(c.window.x);
        EXPECT_FLOAT_EQ(camera->aspect(), c.window.x / c.window.y);
        // The top-left pixel is the view's top-left corner; the centre pixel the camera.
        Vec3 topLeft = camera->ScreenToWorldPoint(Vec2{0, 0});
        EXPECT_NEAR(topLeft.x, c.cameraPos.x - c.halfHeight * camera->aspect(), 1e-4f);
        EXPECT_NEAR(topLeft.y, c.cameraPos.y + c.halfHeight, 1e-4f);
        Vec3 centre = camera->ScreenToWorldPoint(Vec2{c.window.x / 2, c.window.y / 2});
        EXPECT_NEAR(centre.x, c.cameraPos.x, 1e-4f);
        EXPECT_NEAR(centre.y, c.cameraPos.y, 1e-4f);
        for (Vec3 w : {Vec3{1.5f, -2.25f, 0}, Vec3{-4, 3, 2}}) {
            Vec3 s = camera->WorldToScreenPoint(w);
            Vec3 back = camera->ScreenToWorldPoint(s);
            EXPECT_NEAR(back.x, w.x, 1e-4f);
            EXPECT_NEAR(back.y, w.y, 1e-4f);
            EXPECT_NEAR(back.z, w.z, 1e-4f);
        }
    }
    host::LogCapture log;
    camera->SetOrthographicSize(0.0f);
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 11.0f);
    EXPECT_TRUE(log.Contains(host::LogLevel::Warning, "positive"));
}

TEST_F(RenderModelTest, MainCameraPrefersTheTaggedActiveOne) {
    auto* other = host::GameObject::Create("other")->AddComponent<host::Camera>();
    EXPECT_EQ(host::Camera::main(), camera);
    camera->gameObject()->SetActive(false);
    EXPECT_EQ(host::Camera::main(), other);
    other->SetEnabled(false);
    EXPECT_EQ(host::Camera::main(), nullptr);
    // Without a camera nothing of the world is drawn.
    Sprite("s", "Default", 0);
    EXPECT_TRUE(Frame().commands.empty());
}

TEST_F(RenderModelTest, LineIsAStripOfItsWidthWithMitredCorners) {
    camera->SetOrthographicSize(5.0f);  // 128 px a unit
    auto* go = host::GameObject::Create("path");
    auto* line = go->AddComponent<host::LineRenderer>();
    // An L: right 2 units, then up 1 unit, width 0.15 units = 19.2 px.
    line->SetPositions({{0, 0, 0}, {2, 0, 0}, {2, 1, 0}});
    line->SetWidth(0.15f);
    line->SetColor(host::Color::Yellow());
    const auto& list = Frame();
    auto cmds = CommandsOf(list, go);
    ASSERT_EQ(cmds.size(), 1u);
    auto v = list.VerticesOf(*cmds[0]);
    ASSERT_EQ(v.size(), 6u);  // two a point
    const float half = 0.075f * 128.0f;
    // First point: straight across the segment's direction.
    EXPECT_NEAR(std::fabs(v[0].position.y - v[1].position.y), 2 * half, 1e-3f);
    EXPECT_NEAR(v[0].position.x, 360.0f, 1e-3f);
    // The corner's two vertices lie diagonally, half a width out on both axes.
    EXPECT_NEAR(std::fabs(v[2].position.x - (360.0f + 256.0f)), half, 1e-3f);
    EXPECT_NEAR(std::fabs(v[2].position.y - 640.0f), half, 1e-3f);
    EXPECT_NEAR(std::fabs(v[3].position.x - (360.0f + 256.0f)), half, 1e-3f);
    // The covered area is the L's: (2 + 1) units long minus nothing at the mitre.
    EXPECT_NEAR(Area(list, *cmds[0]), 3.0f * 128.0f * 2 * half, 1.0f);
    for (const auto& x : v) EXPECT_EQ(x.color, host::Color::Yellow());

    // Tapering widths and points local to a moved object.
    line->SetStartWidth(0.0f);
    line->SetEndWidth(0.2f);
    line->SetPositions({{0, 0, 0}, {1, 0, 0}});
    line->SetUseWorldSpace(false);
    go->transform().SetLocalPosition({0, 1, 0});
    const auto& tapered = Frame();
    auto tv = tapered.VerticesOf(*CommandsOf(tapered, go)[0]);
    EXPECT_NEAR(tv[0].position.y, tv[1].position.y, 1e-4f);
    EXPECT_NEAR(std::fabs(tv[2].position.y - tv[3].position.y), 0.2f * 128.0f, 1e-3f);
    EXPECT_NEAR((tv[2].position.y + tv[3].position.y) / 2, 640.0f - 128.0f, 1e-3f);

    // Fewer than two distinct points: nothing.
    line->SetPositions({{1, 1, 0}, {1, 1, 0}});
    EXPECT_TRUE(CommandsOf(Frame(), go).empty());
}

}  // namespace
