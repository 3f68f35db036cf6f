// Pointer delivery on the canvas: hit testing, bubbling, clicks, buttons, drags and the
// pointer-over-UI query the world input relies on.

#include <gtest/gtest.h>

#include "host/input.hpp"
#include "host/ui/button.hpp"
#include "host/ui/event_system.hpp"
#include "host/ui/rect_mask.hpp"
#include "host/ui/scroll_rect.hpp"
#include "models_test_support.hpp"

namespace {

using host::Vec2;
using models_test::ModelsTest;

// Records the pointer events it receives as "<name>.<event>".
class Probe : public host::Component,
              public host::IPointerDownHandler,
              public host::IPointerUpHandler,
              public host::IPointerClickHandler {
public:
    explicit Probe(std::vector<std::string>& log) : log_(&log) {}
    void OnPointerDown(const host::PointerEventData&) override { log_->push_back(name() + ".down"); }
    void OnPointerUp(const host::PointerEventData&) override { log_->push_back(name() + ".up"); }
    void OnPointerClick(const host::PointerEventData& d) override {
        log_->push_back(name() + ".click");
        lastHit = d.pointerCurrentRaycast;
    }
    host::GameObject* lastHit = nullptr;

private:
    std::vector<std::string>* log_;
};

class EventSystemTest : public ModelsTest {
protected:
    EventSystemTest() { canvas = MakeCanvas(); }

    // Press and release in one frame.
    void Tap(Vec2 p) {
        engine->input().TapPointer(p.x, p.y);
        engine->Step();
    }

    host::Canvas* canvas;
    std::vector<std::string> log;
};

TEST_F(EventSystemTest, ClickGoesToTheTopmostHitAndBubblesToTheNearestHandler) {
    // A board-sized panel with a handler, a button-like element on top of it whose label has
    // no handler of its own, and a later sibling that covers the button's right half.
    auto* panel = MakeImage("panel", canvas->gameObject(), {0.5f, 0.5f}, {}, {600, 600});
    panel->gameObject()->AddComponent<Probe>(log);
    auto* button = MakeImage("button", panel->gameObject(), {0.5f, 0.5f}, {0, 0}, {200, 100});
    button->gameObject()->AddComponent<Probe>(log);
    auto* label = MakeImage("label", button->gameObject(), {0.5f, 0.5f}, {}, {100, 50});
    auto* cover = MakeImage("cover", canvas->gameObject(), {0.5f, 0.5f}, {75, 0}, {50, 100});
    cover->gameObject()->AddComponent<Probe>(log);

    struct Case {
        Vec2 at;
        std::vector<std::string> events;
        host::GameObject* top;
    };
    const Case cases[] = {
        {{330, 640}, {"button.down", "button.up", "button.click"}, label->gameObject()},  // label -> button
        {{270, 600}, {"button.down", "button.up", "button.click"}, button->gameObject()},
        {{435, 640}, {"cover.down", "cover.up", "cover.click"}, cover->gameObject()},  // the later sibling wins
        {{100, 400}, {"panel.down", "panel.up", "panel.click"}, panel->gameObject()},
        {{20, 20}, {}, nullptr},  // outside everything
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at.x);
        log.clear();
        EXPECT_EQ(host::EventSystem::RaycastTop(c.at), c.top);
        Tap(c.at);
        EXPECT_EQ(log, c.events);
    }
    EXPECT_EQ(host::EventSystem::RaycastAll({330, 640}).size(), 3u);  // label, button, panel

    // Not raycast targets, inactive or disabled: looked through.
    log.clear();
    label->SetRaycastTarget(false);
    cover->gameObject()->SetActive(false);
    EXPECT_EQ(host::EventSystem::RaycastTop({330, 640}), button->gameObject());
    EXPECT_EQ(host::EventSystem::RaycastTop({435, 640}), button->gameObject());
    button->SetEnabled(false);
    button->gameObject()->GetComponent<Probe>()->SetEnabled(false);
    Tap({330, 640});
    EXPECT_EQ(log, (std::vector<std::string>{"panel.down", "panel.up", "panel.click"}));
}

TEST_F(EventSystemTest, ReleaseOffThePressedElementSendsUpButNoClick) {
    auto* a = MakeImage("a", canvas->gameObject(), {0.5f, 0.5f}, {-200, 0}, {100, 100});
    a->gameObject()->AddComponent<Probe>(log);
    auto* b = MakeImage("b", canvas->gameObject(), {0.5f, 0.5f}, {200, 0}, {100, 100});
    b->gameObject()->AddComponent<Probe>(log);
    engine->input().PressPointer(160, 640);
    engine->Step();
    EXPECT_EQ(log, (std::vector<std::string>{"a.down"}));
    engine->input().MovePointer(300, 640);  // far, but nothing here handles drags
    engine->input().ReleasePointer(560, 640);
    engine->Step();
    EXPECT_EQ(log, (std::vector<std::string>{"a.down", "a.up"}));
    // Press outside, release on b: nothing at all.
    log.clear();
    engine->input().PressPointer(20, 20);
    engine->Step();
    engine->input().ReleasePointer(560, 640);
    engine->Step();
    EXPECT_TRUE(log.empty());
}

TEST_F(EventSystemTest, PopupScaledToZeroOrUnderMaskIsNotHitAndPointerOverUiFollows) {
    // The world below: no UI at (600, 1200).
    auto* popup = MakeImage("popup", canvas->gameObject(), {0.5f, 0.5f}, {}, {400, 400});
    auto* ok = MakeImage("ok", popup->gameObject(), {0.5f, 0.5f}, {0, -100}, {100, 60});
    ok->gameObject()->AddComponent<Probe>(log);

    engine->input().MovePointer(360, 540);
    engine->Step();
    EXPECT_TRUE(host::EventSystem::IsPointerOverUI());
    engine->input().MovePointer(600, 1200);
    engine->Step();
    EXPECT_FALSE(host::EventSystem::IsPointerOverUI());

    // The pop-up grows from nothing: at scale 0 nothing of it is hit, at 0.5 only the
    // shrunk area.
    popup->gameObject()->transform().SetLocalScale({0, 0, 1});
    EXPECT_EQ(host::EventSystem::RaycastTop({360, 740}), nullptr);
    Tap({360, 740});
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(host::EventSystem::PressWasOverUI());
    popup->gameObject()->transform().SetLocalScale({0.5f, 0.5f, 1});
    // ok now sits at window y 675..705; below it is the pop-up's own image.
    EXPECT_EQ(host::EventSystem::RaycastTop({360, 720}), popup->gameObject());
    EXPECT_EQ(host::EventSystem::RaycastTop({360, 690}), ok->gameObject());
    Tap({360, 690});
    EXPECT_EQ(log, (std::vector<std::string>{"ok.down", "ok.up", "ok.click"}));
    EXPECT_TRUE(host::EventSystem::PressWasOverUI());
    EXPECT_TRUE(host::EventSystem::IsPointerOverUI());

    // Content outside a mask cannot be hit there.
    auto* view = MakeImage("view", canvas->gameObject(), {0.5f, 0}, {0, 100}, {100, 100});
    view->SetRaycastTarget(false);
    view->gameObject()->AddComponent<host::RectMask>();
    auto* item = MakeImage("item", view->gameObject(), {0.5f, 0.5f}, {0, 80}, {100, 100});
    EXPECT_EQ(host::EventSystem::RaycastTop({360, 1280 - 140}), item->gameObject());  // inside both
    EXPECT_EQ(host::EventSystem::RaycastTop({360, 1280 - 200}), nullptr);             // item only
}

TEST_F(EventSystemTest, ButtonClicksOnlyWhileInteractableAndTintsItsGraphic) {
    auto* img = MakeImage("play", canvas->gameObject(), {0.5f, 0.5f}, {}, {200, 100});
    auto* button = img->gameObject()->AddComponent<host::Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    Tap({360, 640});
    EXPECT_EQ(clicks, 1);

    // Held: pressed tint; released: back to normal.
    engine->input().PressPointer(360, 640);
    engine->Step();
    EXPECT_EQ(img->tint(), button->pressedColor);
    EXPECT_EQ(img->color(), host::Color::White());
    engine->input().ReleasePointer(360, 640);
    engine->Step();
    EXPECT_EQ(img->tint(), button->normalColor);
    EXPECT_EQ(clicks, 2);

    button->SetInteractable(false);
    EXPECT_EQ(img->tint(), button->disabledColor);
    Tap({360, 640});
    button->Press();
    EXPECT_EQ(clicks, 2);
    // A non-interactable button still takes the hit: the element below gets nothing.
    EXPECT_EQ(host::EventSystem::RaycastTop({360, 640}), img->gameObject());

    // Listeners removed during a click are not called; the draw shows the tint.
    button->SetInteractable(true);
    host::ActionList::Id second = 0;
    button->onClick.AddListener([&] { button->onClick.RemoveListener(second); });
    second = button->onClick.AddListener([&] { clicks += 100; });
    Tap({360, 640});
    EXPECT_EQ(clicks, 3);
    EXPECT_EQ(button->onClick.listenerCount(), 2);
}

TEST_F(EventSystemTest, DraggingAScrollAreaMovesItsContentWithinBoundsAndCancelsTheClick) {
    // A 400 x 400 viewport at the centre with 1000-high content aligned to its top.
    auto* viewImg = MakeImage("view", canvas->gameObject(), {0.5f, 0.5f}, {}, {400, 400});
    viewImg->gameObject()->AddComponent<host::RectMask>();
    auto* scroll = viewImg->gameObject()->AddComponent<host::ScrollRect>();
    auto* contentGo = host::GameObject::Create("content", viewImg->gameObject());
    auto* content = contentGo->AddComponent<host::RectTransform>();
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 1000});
    scroll->SetContent(content);
    auto* item = MakeImage("item", contentGo, {0.5f, 1}, {0, -50}, {300, 100});
    item->gameObject()->AddComponent<Probe>(log);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);

    // Drag up by 150 px starting on the item: the content follows, no click.
    engine->input().PressPointer(360, 490);
    engine->Step();
    engine->input().MovePointer(360, 400);
    engine->input().MovePointer(360, 340);
    engine->input().ReleasePointer(360, 340);
    engine->Step();
    EXPECT_EQ(log, (std::vector<std::string>{"item.down", "item.up"}));
    EXPECT_NEAR(content->anchoredPosition().y, 150, 1e-3f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f - 150.0f / 600.0f, 1e-4f);

    // Dragging far past the end stops at the bottom.
    engine->input().PressPointer(360, 700);
    engine->input().MovePointer(360, -2000);
    engine->input().ReleasePointer(360, -2000);
    engine->Step();
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.0f, 1e-4f);
    EXPECT_NEAR(content->anchoredPosition().y, 600, 1e-3f);

    // Disabled: does not move; rewinding to the top still works.
    scroll->SetEnabled(false);
    engine->input().PressPointer(360, 700);
    engine->input().MovePointer(360, 900);
    engine->input().ReleasePointer(360, 900);
    engine->Step();
    EXPECT_NEAR(content->anchoredPosition().y, 600, 1e-3f);
    scroll->SetVerticalNormalizedPosition(1.0f);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 1e-3f);

    // A short wobble under the threshold is still a click.
    log.clear();
    engine->input().PressPointer(360, 490);
    engine->input().MovePointer(363, 494);
    engine->input().ReleasePointer(363, 494);
    engine->Step();
    EXPECT_EQ(log, (std::vector<std::string>{"item.down", "item.up", "item.click"}));
}

TEST_F(EventSystemTest, HandlersRunBeforeTheFrameUpdatesAndMayDestroyThemselves) {
    auto* img = MakeImage("close", canvas->gameObject(), {0.5f, 0.5f}, {}, {100, 100});
    auto* button = img->gameObject()->AddComponent<host::Button>();
    button->onClick.AddListener([&] { host::DestroyImmediate(img->gameObject()); });
    Tap({360, 640});
    EXPECT_EQ(host::Find("close"), nullptr);
    EXPECT_TRUE(Frame().commands.empty());
}

}  // namespace
