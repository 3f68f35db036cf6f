/*
 * Checks the exact strings the path helpers build: a fixed folder, then the given name as it
 * stands, so "3" ends up as StageMap3. GetLocalizedTemplateBasePath alone ends in "/", so a name
 * can be appended to it directly.
 */
#include "framework/base_path.hpp"

#include <gtest/gtest.h>

using Kelvra::Core::BasePath;

TEST(BasePath, FormatsJoinBaseFoldersAndNames) {
    EXPECT_EQ(BasePath::GetGameContextPath(), "Scenes/GameContext");
    EXPECT_EQ(BasePath::GetJSONPath("levels"), "JSON/levels");
    EXPECT_EQ(BasePath::GetLocalizedTemplateBasePath(), "lang/Templates/");
    EXPECT_EQ(BasePath::GetStageMapPath("3"), "lang/common/Templates/Stage/StageMap3");
    EXPECT_EQ(BasePath::GetCharacterPath("hero"), "lang/common/Templates/Characters/hero");
    EXPECT_EQ(BasePath::GetBattleEffectPath("boom"), "lang/common/Templates/Battle/Effects/boom");
    EXPECT_EQ(BasePath::GetSpriteCollectionPath("tiles"), "lang/common/Templates/SpriteCollections/tiles");
    EXPECT_EQ(BasePath::GetLoadingIconPath("spin"), "lang/common/Templates/LoadingIcon/spin");
}
