#pragma once
// A test scene for the SDL backend shaped like the Hard play screen: a 10 x 8 board of tiles
// (face and backing sprites) in the world, a connecting path, the hint and selection markers,
// and a screen UI with a top bar, texts, icon buttons with counters, a progress bar and a
// pop-up over a veil. Built from the generated art (RegisterArtAndSound first).

#include <string>

namespace host {
class Engine;
class GameObject;
}  // namespace host

namespace sdl_demo {

struct DemoScene {
    host::GameObject* board = nullptr;
    host::GameObject* popup = nullptr;  // inactive until shown
    int tiles = 0;
};

// `theme` is a theme key of the generated art ("fruit", "animals", "symbols").
DemoScene BuildDemoScene(const std::string& theme = "fruit", bool withPopup = false);

// Per frame: spins a tile, moves the selection marker, counts the score up.
void AnimateDemoScene(DemoScene& scene, int frame);

}  // namespace sdl_demo
