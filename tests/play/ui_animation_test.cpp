// The UI animation components, frame by frame on the null backend's fixed step.

#include <gtest/gtest.h>

#include "host/engine.hpp"
#include "host/game_object.hpp"
#include "host/null_backend.hpp"
#include "host/render/camera.hpp"
#include "host/render/sprite_renderer.hpp"
#include "host/tween.hpp"
#include "host/ui/canvas.hpp"
#include "host/ui/image.hpp"
#include "host/ui/rect_transform.hpp"
#include "play/fill_to_screen.hpp"
#include "play/loop_scale_tween_anim.hpp"
#include "play/move_tween_anim.hpp"
#include "play/ripple_button.hpp"
#include "play/rotate_object.hpp"
#include "play/scale_tween_anim.hpp"
#include "play/ui_item_animation.hpp"

namespace {

// Tests place single components in an otherwise empty scene and move time on by frames or seconds.
// The expected values rest on the fixed step of 60 frames to a second.
class UiAnimationTest : public ::testing::Test {
protected:
    UiAnimationTest() : engine_(std::make_unique<host::NullBackend>()) {}
    // An inactive element with component T, set up by `setup`, then activated.
    template <class T, class Setup>
    T* Element(Setup setup, host::Vec3 at = {}) {
        // The object stays inactive while position and fields are set, since the animations start
        // on being shown. Activating it earlier would start them with default values.
        auto* object = host::GameObject::Create("Element");
        object->SetActive(false);
        object->transform().SetLocalPosition(at);
        T* component = object->AddComponent<T>();
        setup(*component);
        object->SetActive(true);
        return component;
    }
    void Seconds(double s) { engine_.StepSeconds(s); }
    static host::Vec3 Scale(host::Component* c) { return c->transform().localScale(); }
    host::Engine engine_;
};

TEST_F(UiAnimationTest, ScaleTweenAnimGrowsFromZeroOnEveryShowingOrOnlyTheFirst) {
    // Both modes go through the same steps and part only at the second showing.
    for (bool once : {false, true}) {
        auto* anim = Element<ScaleTweenAnim>([&](ScaleTweenAnim& a) {
            a.DefaultScaleValue = {2, 2, 1};
            a.IsAnimOncePerSceneActive = once;
        });
        engine_.Step();
        EXPECT_LT(Scale(anim).x, 1.0f) << once;  // starts from zero width
        Seconds(0.6);
        EXPECT_FLOAT_EQ(Scale(anim).x, 2.0f) << once;
        anim->gameObject()->SetActive(false);
        // 0.3 is neither the start nor the end of the animation, so it tells whether the second
        // showing touched the scale. In the once mode it stays; otherwise the growth towards 2
        // begins again and the count rises to 2.
        anim->transform().SetLocalScale({0.3f, 0.3f, 1});
        anim->gameObject()->SetActive(true);
        engine_.Step();
        EXPECT_EQ(anim->Animcount, once ? 1 : 2);
        if (once) {
            EXPECT_FLOAT_EQ(Scale(anim).x, 0.3f);
        } else {
            EXPECT_LT(Scale(anim).x, 2.0f);
        }
    }
}

TEST_F(UiAnimationTest, MoveTweenAnimSlidesInAndRecordsAnOriginPositionAnew) {
    auto* placed = Element<MoveTweenAnim>(
        [](MoveTweenAnim& m) {
            m._moveMode = eMOVE_MODE::Up;
            m.tweenType = host::Ease::linear;
        },
        {3, 4, 0});
    // The start lies at y = 1004, 1000 above the target of 4. With the linear ease one frame
    // covers only a small part of the way, so y is still above 904.
    engine_.Step();
    EXPECT_GT(placed->transform().position().y, 4.0f + 900.0f);  // coming down from 1000 above
    Seconds(0.6);
    EXPECT_EQ(placed->transform().localPosition(), host::Vec3(3, 4, 0));
    // Moved away while hidden: the next showing brings it back to the recorded start.
    placed->gameObject()->SetActive(false);
    placed->transform().SetLocalPosition({9, 9, 0});
    placed->gameObject()->SetActive(true);
    Seconds(0.6);
    EXPECT_EQ(placed->transform().localPosition(), host::Vec3(3, 4, 0));

    // This element starts at the origin, which the component treats as no recorded position. The
    // next showing therefore takes (7, 1, 0) as its target, while the element above went back to
    // (3, 4, 0).
    auto* origin = Element<MoveTweenAnim>([](MoveTweenAnim& m) { m._moveMode = eMOVE_MODE::Left; });
    Seconds(0.6);
    origin->gameObject()->SetActive(false);
    origin->transform().SetLocalPosition({7, 1, 0});
    origin->gameObject()->SetActive(true);
    Seconds(0.6);
    EXPECT_EQ(origin->transform().localPosition(), host::Vec3(7, 1, 0));
}

TEST_F(UiAnimationTest, LoopScaleTweenAnimPulsesAfterItsDelay) {
    auto* pulse = Element<LoopScaleTweenAnim>([](LoopScaleTweenAnim& l) { l._delay = 0.5f; });
    // 0.45 s is still within the delay of 0.5 s, so the scale has not moved.
    Seconds(0.45);
    EXPECT_FLOAT_EQ(Scale(pulse).x, 1.0f);
    // Time is now 1.05 s, which is 0.55 s into the pulse and close to its peak of 1.1. Another 0.5
    // s brings it back to about 1. The tolerance covers frames that do not fall exactly on the
    // turning point.
    Seconds(0.1 + 0.5);
    EXPECT_NEAR(Scale(pulse).x, 1.1f, 0.01f);
    Seconds(0.5);
    EXPECT_NEAR(Scale(pulse).x, 1.0f, 0.01f);
    // After a full pulse the tween is still running, so the animation repeats and does not end by
    // itself.
    EXPECT_TRUE(host::Tween::IsTweening(pulse->gameObject()));
}

TEST_F(UiAnimationTest, UIitemanimationStartsAfterATenthOfASecondUnlessHiddenFirst) {
    auto* canvas = host::GameObject::Create("Canvas");
    canvas->AddComponent<host::Canvas>();
    auto make = [&](Animationtype type) {
        host::GameObject* object = nullptr;
        UIitemanimation* anim = nullptr;
        {
            host::BuildScope build;  // Awake sees the fields, as in a scene
            object = host::GameObject::Create("Item", canvas);
            object->SetActive(false);
            object->AddComponent<host::RectTransform>();
            object->AddComponent<host::Image>();
            object->transform().SetLocalPosition({10, 20, 0});
            anim = object->AddComponent<UIitemanimation>();
            anim->Currentanimationtype = type;
            anim->Currentanimationmovedirection = Moveanimationdirection::Right;
            // With no delay of its own, an item waits only for the built-in tenth of a second.
            anim->Delayvalue = 0.0f;
        }
        // Activated after the build scope has closed, so the component wakes with its type and
        // direction already set.
        object->SetActive(true);
        return anim;
    };
    // Left alone: each type ends where it belongs.
    UIitemanimation* scale = make(Animationtype::scale);
    UIitemanimation* move = make(Animationtype::Move);
    UIitemanimation* alpha = make(Animationtype::Alpha);
    // No frame has run yet: activation alone puts each item in its starting state, with zero
    // scale, x at 1500 or a clear colour. Otherwise the finished item would be visible during the
    // wait.
    EXPECT_EQ(Scale(scale), host::Vec3(0, 0, 0));
    EXPECT_FLOAT_EQ(move->transform().position().x, 1500.0f);
    EXPECT_EQ(alpha->GetComponent<host::Image>()->color(), host::Color::Clear());
    Seconds(0.8);
    EXPECT_NEAR(Scale(scale).x, 1.0f, 1e-4f);
    EXPECT_NEAR(move->transform().position().x, 10.0f, 1e-3f);
    EXPECT_EQ(alpha->GetComponent<host::Image>()->color(), host::Color::White());

    // Hidden within the first tenth of a second: nothing starts.
    UIitemanimation* early[] = {make(Animationtype::scale), make(Animationtype::Move), make(Animationtype::Alpha)};
    // Two frames are about 0.033 s, well inside the wait of 0.1 s.
    engine_.StepFrames(2);
    for (UIitemanimation* anim : early) anim->gameObject()->SetActive(false);
    Seconds(1.0);
    // Hiding sets the scale back to 1, even for the scale item that was at 0. Position and colour
    // are not restored: the move item stays at 1500 and the alpha item stays clear.
    for (UIitemanimation* anim : early) EXPECT_EQ(Scale(anim), host::Vec3(1, 1, 1));
    EXPECT_FLOAT_EQ(early[1]->transform().position().x, 1500.0f);
    EXPECT_EQ(early[2]->GetComponent<host::Image>()->color(), host::Color::Clear());
}

TEST_F(UiAnimationTest, RotateobjectSpinsAtItsSpeedInItsDirection) {
    auto* cw = Element<Rotateobject>([](Rotateobject& r) { r.speed = 30.0f; });
    auto* ccw = Element<Rotateobject>([](Rotateobject& r) {
        r.speed = 30.0f;
        r.direction = Direction::anticlockwise;
    });
    // 60 frames make one second, so a speed of 30 turns the object by 30 degrees. The angle keeps
    // its sign, and the anticlockwise one reads -30 and not 330.
    engine_.StepFrames(60);
    EXPECT_NEAR(cw->transform().localEulerAngles().z, 30.0f, 1e-3f);
    EXPECT_NEAR(ccw->transform().localEulerAngles().z, -30.0f, 1e-3f);
}

TEST_F(UiAnimationTest, RippleButtonGrowsWhileHeldAndClicksOncePerShowingWithInvokeOnce) {
    int clicks = 0;
    auto* ripple = Element<RippleButton>([&](RippleButton& r) {
        r.invokeOnce = true;
        // The click sound is off because this fixture creates no sound holder.
        r.playSoundClick = false;
        r.onClick.AddListener([&clicks] { ++clicks; });
    });
    engine_.Step();  // Start: the base scale is taken
    // The handlers are called directly with empty event data, so no canvas, raycast or pointer
    // position is involved.
    const host::PointerEventData data;
    ripple->OnPointerDown(data);
    // Three frames fall in the middle of the growth; the ten frames used further down are enough
    // to reach the full 1.2.
    engine_.StepFrames(3);
    const float midway = Scale(ripple).x;
    EXPECT_GT(midway, 1.0f);
    EXPECT_LT(midway, 1.2f);
    ripple->OnPointerUp(data);
    EXPECT_FLOAT_EQ(Scale(ripple).x, 1.0f);  // released early: back at once
    // More frames after the release show that the interrupted growth does not go on.
    engine_.StepFrames(10);
    EXPECT_FLOAT_EQ(Scale(ripple).x, 1.0f);

    ripple->OnPointerDown(data);
    engine_.StepFrames(10);
    EXPECT_FLOAT_EQ(Scale(ripple).x, 1.2f);
    ripple->OnPointerUp(data);

    // The second click of the same showing is swallowed by invokeOnce. Hiding and showing the
    // button lets one more through, which makes 2.
    ripple->OnPointerClick(data);
    ripple->OnPointerClick(data);
    EXPECT_EQ(clicks, 1);
    ripple->gameObject()->SetActive(false);
    ripple->gameObject()->SetActive(true);
    ripple->OnPointerClick(data);
    EXPECT_EQ(clicks, 2);
    ripple->interactable = false;
    // Resets the once-only guard, so that the refusal of the next click can come only from
    // interactable being false.
    ripple->ResetInvokeState();
    ripple->OnPointerClick(data);
    EXPECT_EQ(clicks, 2);
}

TEST_F(UiAnimationTest, FillToScreenCoversTheViewWithASpriteDisplay) {
    auto* camera = host::GameObject::Create("Camera")->AddComponent<host::Camera>();
    auto* fill = host::GameObject::Create("Filler")->AddComponent<FillToScreen>();
    fill->camera = host::Handle<host::Camera>(camera);
    auto* display = host::GameObject::Create("Background")->AddComponent<host::SpriteRenderer>();
    auto sprite = std::make_shared<host::Sprite>();
    sprite->rect = {0, 0, 200, 100};  // 2 x 1 world units
    display->SetSprite(sprite);
    fill->ResizeSpriteToScreen(display);
    // View: 10 units high, 10 * 720 / 1280 wide.
    EXPECT_FLOAT_EQ(display->transform().localScale().x, (10.0f / 1280.0f * 720.0f) / 2.0f + 1.0f);
    // The factor is view size over sprite size, plus 1. The width gives 5.625 / 2 + 1 = 3.8125 and
    // the height 10 / 1 + 1 = 11, so the sprite reaches beyond the view on both axes.
    EXPECT_FLOAT_EQ(display->transform().localScale().y, 10.0f / 1.0f + 1.0f);
    fill->ResizeSpriteToScreen(nullptr);  // ignored
}

}  // namespace
