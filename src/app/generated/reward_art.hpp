#pragma once
// The reward pop-ups' art: the gift box, the burst of light behind a prize, a pile of coins.

#include <vector>

#include "app/generated/ui_art.hpp"

namespace app::generated {

// "ui/gift" (192 x 192), "ui/rays" (256 x 256, white: tint it), "ui/coin_pile" (224 x 176).
std::vector<NamedImage> RewardArt();

}  // namespace app::generated
