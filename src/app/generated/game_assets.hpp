#pragma once
// The game's data assets, the generated art and sound, and the placeholders that fill whatever
// the art generator has not registered. Call once per engine, before the first scene is built.

#include <string>

#include "app/generated/art_and_sound.hpp"
#include "host/result.hpp"

namespace host {
class Engine;
}

namespace game_assets {

// The theme list as shipped (assets/ThemeResource.json, built into the program).
extern const char* const kThemeResourceJson;

// Registers the generated art and sound, the "ThemeResource" asset, placeholder sprites and
// sounds for whatever is still missing, and prepares the theme list (the first theme unlocked,
// indices numbered). A failure when the shipped theme asset does not parse.
host::Status Register(host::Engine& engine, const app::generated::ArtOptions& art = {});
// The same in the current engine (a failure when none is running).
host::Status Register();

}  // namespace game_assets
