// The layer rules: which includes keep the order, which go against it, and cycles in the row of
// menu/, play/ and monetisation/.

#include "layers/layer_rules.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using layer_rules::AppIncludesOutsideApp;
using layer_rules::Include;
using layer_rules::Violations;

// Wraps one include in a list of its own, so the verdict rests on the two paths alone. A cycle in
// the row needs at least two includes and so cannot show up here. The line number 1 is a filler
// that no caller looks at, since only the emptiness of the result is used.
std::vector<std::string> Judge(const std::string& file, const std::string& target) {
    return Violations({Include{file, 1, target}});
}

TEST(LayerRulesTest, EachIncludeIsJudgedByTheLayersOfBothSides) {
    const struct {
        const char* file;
        const char* target;
        // True means no message at all. Each row is judged apart from the others, so a row that
        // passes here could still be part of a cycle when judged together with more includes.
        bool keeps;
    } cases[] = {
        {"game/game_manager.cpp", "board/core_game.hpp", true},
        {"game/game_manager.cpp", "game/settings.hpp", true},
        {"game/game_manager.cpp", "menu/sound_base.hpp", false},
        {"game/game_manager.cpp", "dialogs/hud.hpp", false},
        {"game/game_manager.cpp", "monetisation/ads/ad_configs.hpp", false},
        {"board/core_game.cpp", "host/log.hpp", false},  // the board is pure
        {"board/core_game.cpp", "board/cell.hpp", true},
        {"host/engine.cpp", "framework/scene_manager.hpp", false},
        {"host/ui/canvas.cpp", "host/render/camera.hpp", true},
        {"host/engine.cpp", "host/sdl/sdl_backend.hpp", false},
        {"host/sdl/sdl_backend.cpp", "host/engine.hpp", true},
        {"play/map_ui.cpp", "host/sdl/sdl_backend.hpp", false},
        {"app/backend_factory.cpp", "host/sdl/sdl_backend.hpp", true},
        {"app/generated/ui_art.cpp", "play/theme.hpp", true},
        {"dialogs/hud.cpp", "framework/base_scene.hpp", true},
        {"dialogs/hud.cpp", "play/hud1.hpp", false},
        {"menu/home_scene.cpp", "dialogs/hud.hpp", true},
        {"menu/home_scene.cpp", "app/scenes/ui_kit.hpp", false},
        {"play/map_ui.cpp", "menu/sound_base.hpp", true},         // one row, no cycle
        {"framework/base_scene.cpp", "nlohmann/json.hpp", true},  // no layer: not judged
        // The parts of monetisation/.
        {"monetisation/ads/ad_manager.cpp", "monetisation/analytics/analytics_controller.hpp", true},
        {"monetisation/ads/ad_controller.hpp", "monetisation/network/ad_network.hpp", true},
        {"monetisation/ads/ad_manager.cpp", "monetisation/rewards/reward_popup.hpp", false},
        {"monetisation/ads/ad_manager.cpp", "monetisation/social/rate_page.hpp", false},
        {"monetisation/ads/ad_manager.cpp", "monetisation/retention/date_controller.hpp", false},
        {"monetisation/rewards/gift_box_popup.cpp", "monetisation/ads/ad_manager.hpp", true},
        {"monetisation/rewards/reward_popup.cpp", "monetisation/social/share_page.hpp", false},
        {"monetisation/social/rate_page.hpp", "monetisation/rewards/reward_popup.hpp", true},
        {"monetisation/analytics/analytics_controller.cpp", "monetisation/ads/ad_manager.hpp", false},
        {"monetisation/network/simulated_ad_view.cpp", "monetisation/ads/ad_manager.hpp", false},
        {"monetisation/ad_manager.cpp", "monetisation/ads/ad_configs.hpp", false},   // in no part
        {"monetisation/retention/x.cpp", "monetisation/ads/ad_manager.hpp", false},  // no such part
        {"play/hud1.cpp", "monetisation/rewards/reward_popup.hpp", true},            // other layers: the row's rule
    };
    // EXPECT rather than ASSERT lets the remaining rows run after a failure. All rows share this
    // one line, so the two paths are streamed to tell which row failed.
    for (const auto& c : cases)
        EXPECT_EQ(Judge(c.file, c.target).empty(), c.keeps) << c.file << " includes " << c.target;
}

TEST(LayerRulesTest, NothingButAppIncludesApp) {
    const std::vector<Include> includes = {
        {"play/map_ui.cpp", 3, "app/scenes/scenes.hpp"},  // a layer below the root
        {"monetisation/ads/x.cpp", 4, "app/program/ads_setup.hpp"},
        {"app/scenes/scenes.cpp", 5, "app/program/ads_setup.hpp"},  // the root itself
        {"play/map_ui_test.cpp", 6, "play/map_ui.hpp"},
    };
    // The first two includes go up to app/ from play/ and monetisation/ads/. The third stays
    // inside app/ and the fourth inside play/, which leaves two messages.
    EXPECT_EQ(Violations(includes).size(), 2u);
    // The same list goes through the second rule, which looks only at includes of app/. It must
    // agree with the general order on files whose folders are layers.
    const std::vector<std::string> out = AppIncludesOutsideApp(includes);
    // ASSERT stops the test here on a wrong count, because indexing an empty vector below would be
    // undefined.
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0], "play/map_ui.cpp:3: includes \"app/scenes/scenes.hpp\" from app/, which only app/ may include");
    // A folder that is no layer of src/ (tests/support) may not either.
    EXPECT_EQ(AppIncludesOutsideApp({{"support/helper.hpp", 1, "app/headless/script.hpp"}}).size(), 1u);
}

TEST(LayerRulesTest, AMessageNamesTheFileTheLineAndBothLayers) {
    // The line is 18 rather than 1, so a message that printed a fixed number or the position in
    // the list would not match.
    const std::vector<std::string> out = Violations({Include{"game/game_manager.cpp", 18, "menu/sound_base.hpp"}});
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(
        out[0],
        "game/game_manager.cpp:18: game/ includes \"menu/sound_base.hpp\" from menu/, which game/ may not include");
}

TEST(LayerRulesTest, AMonetisationMessageNamesBothParts) {
    // Both files are in monetisation/, so a message naming only the layers would say that
    // monetisation/ may not include itself. The parts have to appear on both sides.
    const std::vector<std::string> out =
        Violations({Include{"monetisation/ads/ad_manager.cpp", 7, "monetisation/rewards/reward_popup.hpp"}});
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0],
              "monetisation/ads/ad_manager.cpp:7: monetisation/ads/ includes \"monetisation/rewards/reward_popup.hpp\" "
              "from monetisation/rewards/, which monetisation/ads/ may not include");
}

TEST(LayerRulesTest, LayersOfTheRowMayNotIncludeEachOtherInACycle) {
    // Neither include is against the order by itself, as menu/ and play/ share a row. Only the two
    // together make the cycle, so the whole list has to be judged at once.
    const std::vector<Include> twoWay = {{"play/a.cpp", 1, "menu/b.hpp"}, {"menu/b.cpp", 2, "play/a.hpp"}};
    EXPECT_FALSE(Violations(twoWay).empty());
    // No two layers include each other directly here: play/ reaches menu/, menu/ reaches
    // monetisation/, and monetisation/ leads back to play/. Comparing pairs alone would find
    // nothing.
    const std::vector<Include> around = {{"play/a.cpp", 1, "menu/b.hpp"},
                                         {"menu/b.cpp", 1, "monetisation/c.hpp"},
                                         {"monetisation/c.cpp", 1, "play/a.hpp"}};
    EXPECT_FALSE(Violations(around).empty());
    // Also three includes between the three layers, but they all follow the order play, menu,
    // monetisation, so no path leads back to its start. Two routes to the same layer are not a
    // cycle.
    const std::vector<Include> oneWay = {{"play/a.cpp", 1, "menu/b.hpp"},
                                         {"menu/b.cpp", 1, "monetisation/c.hpp"},
                                         {"play/a.cpp", 2, "monetisation/c.hpp"}};
    EXPECT_TRUE(Violations(oneWay).empty());
}

TEST(LayerRulesTest, OnlyQuotedIncludeLinesAreRead) {
    // Only the first two lines count. The third uses angle brackets, the fourth starts with
    // slashes, and in the fifth the '#' comes after other code, inside a string.
    const std::string text = "#include \"game/settings.hpp\"\n"
                             "  #  include \"menu/sound_base.hpp\"  // spaced\n"
                             "#include <vector>\n"
                             "// #include \"play/theme.hpp\" is text in a comment\n"
                             "const char* s = \"#include \\\"x/y.hpp\\\"\";\n";
    const std::vector<Include> got = layer_rules::ParseIncludes("game/x.cpp", text);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].target, "game/settings.hpp");
    EXPECT_EQ(got[0].line, 1);
    EXPECT_EQ(got[1].target, "menu/sound_base.hpp");
    EXPECT_EQ(got[1].line, 2);
}

}  // namespace
