/*
 * Builds a mock play screen out of host objects and then changes it frame by frame. BuildDemoScene
 * starts with the camera, because the background and the board take their sizes from its view,
 * then adds tiles, markers and a path under one board object and the interface under a canvas. The
 * helpers build on each other: Element makes a placed object, Picture and Label put an image or a
 * text on it, and IconButton combines those two. AnimateDemoScene finds its targets by name, so
 * the names given while building tie the two functions together.
 */
#include "sdl_demo_scene.hpp"

#include <cmath>
#include <string>

#include "app/generated/art_and_sound.hpp"
#include "host/game_object.hpp"
#include "host/render/camera.hpp"
#include "host/render/line_renderer.hpp"
#include "host/render/sprite_renderer.hpp"
#include "host/resources.hpp"
#include "host/ui/button.hpp"
#include "host/ui/canvas.hpp"
#include "host/ui/image.hpp"
#include "host/ui/rect_transform.hpp"
#include "host/ui/text.hpp"

namespace sdl_demo {

namespace {

using host::Color;
using host::GameObject;
using host::Vec2;
using host::Vec3;

constexpr int kRows = 12, kCols = 10;  // the Hard board with its empty ring

// The second argument of Place is fixed at the middle, so `pos` sets the element's centre relative
// to its anchor, with positive y going up. The top bar, anchored at y 1.0 with offset -70 and
// height 140, therefore has its upper edge on the anchor line.
host::RectTransform* Element(const std::string& name, GameObject* parent, Vec2 anchor, Vec2 pos, Vec2 size) {
    auto* rt = GameObject::Create(name, parent)->AddComponent<host::RectTransform>();
    rt->Place(anchor, {0.5f, 0.5f}, pos, size);
    return rt;
}

// Returns the Image rather than its object, so a caller can go on to set a fill or reach
// gameObject() to nest children under it.
host::Image* Picture(const std::string& name, GameObject* parent, const std::string& sprite, Vec2 anchor, Vec2 pos,
                     Vec2 size, Color colour = Color::White()) {
    auto* image = Element(name, parent, anchor, pos, size)->gameObject()->AddComponent<host::Image>();
    image->SetSprite(host::Resources::LoadSprite(sprite));
    image->SetColor(colour);
    return image;
}

host::Text* Label(const std::string& name, GameObject* parent, const std::string& text, int size, Vec2 anchor, Vec2 pos,
                  Vec2 box, host::TextAnchor align = host::TextAnchor::MiddleCenter) {
    auto* t = Element(name, parent, anchor, pos, box)->gameObject()->AddComponent<host::Text>();
    t->SetText(text);
    t->SetFontSize(size);
    t->SetBold(true);
    t->SetAlignment(align);
    t->SetColor(Color::White());
    // Keeps the text out of pointer hit tests, so a counter lying over a button does not take the
    // press itself.
    t->SetRaycastTarget(false);
    return t;
}

// Icon and badge are children of the round back and the count is a child of the badge, so the
// whole group follows one position, measured from the bottom centre of the parent.
void IconButton(const std::string& name, GameObject* parent, const std::string& icon, const char* colour, Vec2 pos,
                int count) {
    host::Image* back = Picture(name, parent, std::string("ui/button_round_") + colour, {0.5f, 0.0f}, pos, {112, 112});
    back->gameObject()->AddComponent<host::Button>();
    Picture(name + "Icon", back->gameObject(), "ui/icon/" + icon, {0.5f, 0.5f}, {0, 4}, {64, 64});
    // Anchored to the back's top right corner and pulled 8 units inwards on both axes. The badge
    // is made for a count of 0 too, as on the pause button.
    host::Image* badge =
        Picture(name + "Badge", back->gameObject(), "ui/button_round_red", {1.0f, 1.0f}, {-8, -8}, {44, 44});
    Label(name + "Count", badge->gameObject(), std::to_string(count), 24, {0.5f, 0.5f}, {0, 2}, {44, 44});
}

}  // namespace

DemoScene BuildDemoScene(const std::string& theme, bool withPopup) {
    DemoScene scene;
    auto* camera = GameObject::Create("Main Camera")->AddComponent<host::Camera>();
    camera->gameObject()->SetTag("MainCamera");
    // Set before anything reads it back: the background scale and the cell size below both derive
    // from this value. It is half the view's height, so 5 gives a view 10 units high.
    camera->SetOrthographicSize(5.0f);
    camera->SetBackgroundColor(Color::FromBytes(27, 59, 110));

    // The background: a world sprite over the whole view, behind everything (canvases are
    // drawn after the world).
    {
        auto* bg = GameObject::Create("Background")->AddComponent<host::SpriteRenderer>();
        bg->SetSprite(host::Resources::LoadSprite("ui/background"));
        bg->SetSortingOrder(-100);
        // Without a sprite there is no size to divide by, so the object then keeps its default
        // scale.
        if (bg->sprite()) {
            const Vec2 size = bg->sprite()->size();
            const float viewH = 2.0f * camera->orthographicSize(), viewW = viewH * camera->aspect();
            // Width and height are scaled separately, so the picture fills the view exactly even
            // if its proportions differ.
            bg->transform().SetLocalScale({viewW / size.x, viewH / size.y, 1.0f});
        }
    }

    // The board: cell geometry as the play screen computes it.
    const float h = 2.22f * camera->orthographicSize();
    const float w = h * camera->aspect();
    const float cellW = w / kCols, cellH = (h * 7.0f / 11.0f) / kRows;
    // Position of row 0 and column 0, in the empty ring. With an orthographic size of 5, h is
    // 11.1, cellH is 11.1 * 7 / 11 / 12, about 0.589, and minY is -(0.489 * 12 / 2), about -2.93.
    const float minX = -(cellW - 0.1f) * kCols / 2.0f, minY = -(cellH - 0.1f) * kRows / 2.0f;
    scene.board = GameObject::Create("Board");
    host::SpritePtr backing = host::Resources::LoadSprite("tiles/backing");
    // Both loops skip the first and last index, which leaves the ring empty and makes 10 * 8 = 80
    // tiles.
    for (int r = 1; r < kRows - 1; ++r) {
        for (int c = 1; c < kCols - 1; ++c) {
            // Spreads the faces over 1 to 18 without randomness, so every build gives the same
            // board. Row 5, column 4 gives 47 % 18 = 11, hence face 12.
            const int face = 1 + (r * 7 + c * 3) % 18;
            host::SpritePtr sprite = host::Resources::LoadSprite(app::generated::TileFacePath(theme, face));
            // The name is "row_column"; AnimateDemoScene looks a tile up by it.
            auto* tile = GameObject::Create(std::to_string(r) + "_" + std::to_string(c), scene.board);
            // The z value differs for every tile, from 9 at row 1, column 1 to 92 at row 10,
            // column 8.
            tile->transform().SetLocalPosition({minX + c * cellW, minY + r * cellH, static_cast<float>(r * kCols - c)});
            auto* faceRenderer = tile->AddComponent<host::SpriteRenderer>();
            faceRenderer->SetSprite(sprite);
            faceRenderer->SetSortingOrder(1);
            const Vec2 size = sprite ? sprite->size() : Vec2{1.28f, 1.28f};
            // Dividing by the sprite's own size makes the face 86% of a cell wide and about 83% of
            // it high, whatever the artwork measures.
            tile->transform().SetLocalScale({0.86f * cellW / size.x, 0.86f * 0.97f * cellH / size.y, 0.86f});
            auto* body = GameObject::Create("Back", tile)->AddComponent<host::SpriteRenderer>();
            body->SetSprite(backing);
            ++scene.tiles;
        }
    }
    // Stretches a sprite over one full cell at `at`. Its z of -100 lies outside the tiles' 9 to
    // 92, and callers pass orders above the faces' 1.
    auto marker = [&](const std::string& name, const std::string& sprite, Vec2 at, int order) {
        auto* m = GameObject::Create(name, scene.board);
        auto* r = m->AddComponent<host::SpriteRenderer>();
        r->SetSprite(host::Resources::LoadSprite(sprite));
        r->SetSortingOrder(order);
        const Vec2 size = r->sprite() ? r->sprite()->size() : Vec2{1, 1};
        m->transform().SetLocalScale({cellW / size.x, cellH / size.y, 1.0f});
        m->transform().SetLocalPosition({at.x, at.y, -100.0f});
    };
    marker("ImageTarget", "tiles/selection", {minX + 2 * cellW, minY + 3 * cellH}, 2);
    marker("FirstTarget", "tiles/hint", {minX + 5 * cellW, minY + 6 * cellH}, 3);
    marker("SecondTarget", "tiles/hint", {minX + 7 * cellW, minY + 9 * cellH}, 3);
    auto* line = GameObject::Create("Line", scene.board)->AddComponent<host::LineRenderer>();
    // Corner points of the path as row and column: (2,1), (2,0), (8,0), (8,3). The long side runs
    // through column 0, where no tile stands.
    line->SetPositions({{minX + 1 * cellW, minY + 2 * cellH, 0},
                        {minX + 0 * cellW, minY + 2 * cellH, 0},
                        {minX + 0 * cellW, minY + 8 * cellH, 0},
                        {minX + 3 * cellW, minY + 8 * cellH, 0}});
    line->SetWidth(0.15f);
    line->SetColor(Color::FromBytes(255, 235, 59));
    line->SetSortingLayerName("Foreground");

    // Screen UI.
    auto* canvas = GameObject::Create("Canvas")->AddComponent<host::Canvas>();
    GameObject* ui = canvas->gameObject();
    Picture("TopBar", ui, "ui/hud_bar", {0.5f, 1.0f}, {0, -70}, {720, 140});
    Label("LevelText", ui, "Lv.12", 40, {0.0f, 1.0f}, {110, -50}, {200, 60});
    Label("ScoreText", ui, "0", 48, {0.5f, 1.0f}, {0, -50}, {260, 70});
    Label("Countdown", ui, "02:05", 34, {1.0f, 1.0f}, {-110, -50}, {200, 60});
    Picture("BarBack", ui, "ui/bar_back", {0.5f, 1.0f}, {0, -112}, {600, 30});
    // Has the same anchor, position and size as BarBack, so the filled 64%, 384 of 600 units,
    // lines up with the track.
    host::Image* fill = Picture("Bar", ui, "ui/bar_fill", {0.5f, 1.0f}, {0, -112}, {600, 30});
    fill->SetFillMethod(host::FillMethod::Horizontal);
    fill->SetFillAmount(0.64f);
    // The offsets are 160 apart and the buttons 112 wide, so 48 units stay free between neighbours
    // and the row is centred.
    IconButton("HintButton", ui, "hint", "orange", {-240, 110}, 3);
    IconButton("ShuffleButton", ui, "shuffle", "blue", {-80, 110}, 2);
    IconButton("TimeButton", ui, "time", "green", {80, 110}, 1);
    IconButton("PauseButton", ui, "pause", "purple", {240, 110}, 0);

    if (withPopup) {
        auto* veil = GameObject::Create("Veil", ui)->AddComponent<host::RectTransform>();
        veil->Stretch();
        veil->gameObject()->AddComponent<host::Image>()->SetColor(Color(0, 0, 0, 0.55f));
        host::Image* panel = Picture("PausePopup", ui, "ui/panel", {0.5f, 0.5f}, {0, 0}, {520, 620});
        Picture("Header", panel->gameObject(), "ui/panel_header", {0.5f, 1.0f}, {0, 0}, {400, 96});
        Label("Title", panel->gameObject(), "Paused", 46, {0.5f, 1.0f}, {0, 2}, {400, 80});
        host::Image* resume =
            Picture("Resume", panel->gameObject(), "ui/button_green", {0.5f, 0.5f}, {0, 60}, {340, 110});
        Label("ResumeText", resume->gameObject(), "Resume", 40, {0.5f, 0.5f}, {0, 4}, {320, 90});
        host::Image* home =
            Picture("Home", panel->gameObject(), "ui/button_orange", {0.5f, 0.5f}, {0, -80}, {340, 110});
        Label("HomeText", home->gameObject(), "Home", 40, {0.5f, 0.5f}, {0, 4}, {320, 90});
        Picture("MusicToggle", panel->gameObject(), "ui/toggle_on", {0.5f, 0.0f}, {-90, 70}, {128, 64});
        Picture("SoundToggle", panel->gameObject(), "ui/toggle_off", {0.5f, 0.0f}, {90, 70}, {128, 64});
        // Assigned only in this branch; without the pop-up the pointer stays null, so callers have
        // to check it.
        scene.popup = veil->gameObject();
    }
    return scene;
}

// Does nothing until a board has been built. The state comes from `frame` alone, so the same
// number gives the same picture.
void AnimateDemoScene(DemoScene& scene, int frame) {
    if (!scene.board) return;
    // One turn takes 90 frames at 4 degrees each: frame 45 gives 180, frame 89 gives 356, and
    // frame 90 starts again at 0.
    if (GameObject* tile = scene.board->FindChild("5_4"))
        tile->transform().SetLocalEulerAngles({0.0f, 0.0f, static_cast<float>(frame % 90) * 4.0f});
    // Integer division holds the score for six frames and then adds 10: frame 17 shows 20, frame
    // 18 shows 30. The name must match the label made in BuildDemoScene.
    if (GameObject* score = host::Find("ScoreText"))
        if (auto* text = score->GetComponent<host::Text>()) text->SetText(std::to_string((frame / 6) * 10));
}

}  // namespace sdl_demo
