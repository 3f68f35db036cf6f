#pragma once
// The game's data assets and the placeholder art and sound that fill what the art generator
// has not registered. Call once per engine, before the first scene is built.

#include <string>

namespace game_assets {

// The theme list as shipped (assets/ThemeResource.json, built into the program).
extern const char* const kThemeResourceJson;

// Registers the "ThemeResource" asset, the placeholder sprites and sounds that are missing, and
// prepares the theme list (the first theme unlocked, indices numbered). False, with `error`
// set, when the shipped theme asset does not parse.
bool Register(std::string& error);

}  // namespace game_assets
