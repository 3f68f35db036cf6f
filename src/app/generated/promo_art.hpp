#pragma once
// The cross-promotion and demonstration art: the menu-ad poster, the exit-ad picture, three
// more-games tiles and the prize wheel with its pointer.

#include <vector>

#include "app/generated/ui_art.hpp"

namespace app::generated {

// "promo/menu_ad" (360 x 480), "promo/exit_ad" (320 x 200), "promo/game_1".."promo/game_3"
// (160 x 160), "ui/prize_wheel" (256 x 256, six cells), "ui/wheel_pointer" (48 x 64).
std::vector<NamedImage> PromoArt();

}  // namespace app::generated
