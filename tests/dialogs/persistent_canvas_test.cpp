// The surviving canvas: it outlives a scene load, draws above the scene's canvas whatever that
// canvas's sorting order, takes no presses of its own, and its stack is never the screen's.

#include <gtest/gtest.h>

#include <memory>

#include "dialogs/hud.hpp"
#include "dialogs/persistent_canvas.hpp"
#include "dialogs/ui_kit.hpp"
#include "host/engine.hpp"
#include "host/game_object.hpp"
#include "host/null_backend.hpp"
#include "host/scene.hpp"
#include "host/ui/event_system.hpp"
#include "host/ui/image.hpp"

namespace {

constexpr host::Color kScene = host::Color::FromBytes(200, 0, 0);
constexpr host::Color kAd = host::Color::FromBytes(0, 0, 200);

class PersistentCanvasTest : public ::testing::Test {
protected:
    PersistentCanvasTest() {
        auto b = std::make_unique<host::NullBackend>();
        backend_ = b.get();
        engine_ = std::make_unique<host::Engine>(std::move(b));
        engine_->RegisterScene("First", 0, [] { BuildScene("FirstImage"); });
        engine_->RegisterScene("Second", 1, [] { BuildScene("SecondImage"); });
        engine_->LoadScene("First");
        engine_->Step();
    }

    // A full-screen image on a canvas drawn late among the scene's canvases.
    static void BuildScene(const char* image) {
        host::GameObject* canvas = ui_kit::Canvas("Canvas", 500);
        ui_kit::Panel(canvas, image, {0.5f, 0.5f}, {0, 0}, {720, 1280}, kScene);
    }

    // Where in the last frame's vertex list a colour first appears (-1: nowhere).
    int FirstVertexOf(host::Color color) const {
        const auto& vertices = backend_->lastDrawList().vertices;
        for (std::size_t i = 0; i < vertices.size(); ++i)
            if (vertices[i].color == color) return static_cast<int>(i);
        return -1;
    }

    static host::GameObject* TopAtCentre() { return host::EventSystem::RaycastTop({360, 640}); }

    host::NullBackend* backend_ = nullptr;
    std::unique_ptr<host::Engine> engine_;
};

TEST_F(PersistentCanvasTest, SurvivesASceneLoadAndDrawsAboveTheScene) {
    dialogs::PersistentCanvas* canvas = dialogs::PersistentCanvas::Get();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(dialogs::PersistentCanvas::Get(), canvas);  // one canvas
    host::Image* ad = ui_kit::Panel(canvas->AdLayer(), "Ad", {0.5f, 0.5f}, {0, 0}, {320, 50}, kAd);

    engine_->LoadScene("Second");
    engine_->StepFrames(3);
    ASSERT_NE(host::FindIncludingInactive("SecondImage"), nullptr);
    EXPECT_EQ(host::FindIncludingInactive("FirstImage"), nullptr);
    EXPECT_EQ(dialogs::PersistentCanvas::Get(), canvas);
    EXPECT_EQ(ad->gameObject()->name(), "Ad");  // the same object, still alive

    const int scene = FirstVertexOf(kScene);
    const int above = FirstVertexOf(kAd);
    ASSERT_GE(scene, 0);
    ASSERT_GE(above, 0);
    EXPECT_GT(above, scene);
    EXPECT_EQ(TopAtCentre(), ad->gameObject());
}

TEST_F(PersistentCanvasTest, ItsLayersTakeNoPressesAndItsStackIsNotTheScreens) {
    dialogs::PersistentCanvas* canvas = dialogs::PersistentCanvas::Get();
    engine_->Step();
    EXPECT_EQ(TopAtCentre(), host::FindIncludingInactive("FirstImage"));

    EXPECT_EQ(HUD::OfScreen(), nullptr);  // only the surviving stack exists
    auto* screenStack = host::GameObject::Create("ScreenStack")->AddComponent<HUD>();
    EXPECT_EQ(HUD::OfScreen(), screenStack);
    EXPECT_NE(canvas->Dialogs(), screenStack);
    EXPECT_EQ(canvas->Dialogs()->gameObject()->parent(), canvas->Root());
}

}  // namespace
