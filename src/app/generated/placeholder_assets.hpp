#pragma once
// Placeholder art and sound, generated at start-up for every resource path the game uses that
// nothing else has registered yet. The art generator (app/generated) registers the real art at
// the same paths first; these only fill gaps (a theme added to the asset before its art, a run
// without the generator), so a screen never lacks a sprite it needs.
//
// Tile faces ("tiles/<theme>/<n>", the paths the theme asset lists): face n of a theme is a
// shape of the theme (square, diamond or circle) in one of six hues, drawn solid, as a ring or
// with a white centre (hue = (n - 1) mod 6, style = (n - 1) / 6), so the 18 faces tell apart.
// Face 0 is empty. Other sprites: "tiles/back" (the tile's body), "tiles/select" (the selection
// marker), "tiles/hint" (the hint marker), "ui/switch_on", "ui/switch_off", "ui/lock".
// Sounds: "sounds/click", "sounds/getScore", "sounds/coins", "sounds/levelComplete",
// "sounds/lose", "sounds/win" and the looping "sounds/music".

#include <string>
#include <vector>

namespace placeholder_assets {

inline constexpr int kFacePixels = 64;

// Registers what is missing of the sprites above, faces for every sprite path of the theme
// asset's themes (`spritePaths[theme]`), and the sounds.
void RegisterMissing(const std::vector<std::vector<std::string>>& spritePaths);

// The RGBA pixels of placeholder face `face` (1..18) of theme style `themeIndex`, kFacePixels
// square; transparent for face 0.
std::vector<unsigned char> FacePixels(int themeIndex, int face);

}  // namespace placeholder_assets
