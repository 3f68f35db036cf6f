/*
 * Answers which dialogs are open by walking the stacks afresh on each call, with no state of its
 * own. OpenNames turns a stack's frames into element names for both the screen's stack and the
 * surviving canvas's, while AnyOpen and HomeIsFree need only frame counts.
 */
#include "dialogs/open_dialogs.hpp"

#include "dialogs/hud.hpp"
#include "dialogs/persistent_canvas.hpp"
#include "host/engine.hpp"
#include "host/game_object.hpp"
#include "host/scene.hpp"

namespace dialogs {
namespace {

HUD* SurvivingStack() {
    // Existing rather than Get, so that asking what is open does not create the canvas.
    PersistentCanvas* canvas = PersistentCanvas::Existing();
    return canvas ? canvas->Dialogs() : nullptr;
}

}  // namespace

std::vector<std::string> OpenNames(const HUD* stack) {
    std::vector<std::string> names;
    if (!stack) return names;
    const host::GameObject* layer = stack->gameObject();
    for (IFrame* frame : stack->Frames()) {
        auto* component = dynamic_cast<host::Component*>(frame);
        if (!component) continue;
        // Climbs until the parent is the stack's own object: a frame at layer/ExitPopUp/variant
        // yields "ExitPopUp".
        host::GameObject* element = component->gameObject();
        while (element->parent() && element->parent() != layer) element = element->parent();
        names.push_back(element->name());
    }
    return names;
}

std::vector<std::string> OpenOnScreen() { return OpenNames(HUD::OfScreen()); }

std::vector<std::string> OpenOverEveryScreen() { return OpenNames(SurvivingStack()); }

bool AnyOpen() {
    const HUD* screen = HUD::OfScreen();
    const HUD* surviving = SurvivingStack();
    return (screen && screen->FrameCount() > 0) || (surviving && surviving->FrameCount() > 0);
}

bool HomeIsFree(const std::string& homeSceneName) {
    if (host::ActiveSceneName() != homeSceneName) return false;
    if (host::Engine* engine = host::Engine::Current(); engine && engine->holding()) return false;
    return !AnyOpen();
}

}  // namespace dialogs
