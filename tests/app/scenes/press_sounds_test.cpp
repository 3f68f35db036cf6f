// The real screens on the null backend: every control a player presses answers with a sound,
// and a claim of coins with the coins' sound.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "app/generated/game_assets.hpp"
#include "app/headless/script.hpp"
#include "app/headless/script_runner.hpp"
#include "app/program/ads_setup.hpp"
#include "app/scenes/scenes.hpp"
#include "host/engine.hpp"
#include "host/memory_prefs_store.hpp"
#include "host/null_backend.hpp"
#include "host/prefs.hpp"

namespace {

// Walks one continuous session, from the welcome gift through the settings and a game back towards
// home, and measures each press as a change in the null audio device's play counts.
TEST(PressSoundsTest, EveryControlAnswersWithASoundAndClaimsWithTheCoins) {
    host::Prefs::SetStore(std::make_unique<host::MemoryPrefsStore>());
    host::Engine engine(std::make_unique<host::NullBackend>());
    // The downcast holds only because the engine was built just above with a NullBackend; another
    // backend there would make it undefined behaviour.
    auto& device = static_cast<host::NullBackend&>(engine.backend()).audio();
    app::generated::ArtOptions art;
    art.emoji = false;
    const host::Status assets = game_assets::Register(engine, art);
    ASSERT_TRUE(assets) << assets.error();
    // Ads on: the first start ever offers the welcome gift.
    app_ads::AdSetup ads;
    ads.mode = ad_network::SimulationMode::Fill;
    app_ads::Configure(std::move(ads));
    app_scenes::RegisterScenes(engine);
    // Assets, ads and scenes are all set up before the first scene loads, since that scene already
    // has to show the gift that the first row claims.
    engine.LoadScene(0);
    ScriptRunner runner(engine);
    ASSERT_TRUE(runner.WaitForScene(app_scenes::kHomeScene, 10.0));

    // Each row: what leads to the control, the control, and the sound its press plays.
    const struct {
        const char* before;
        const char* control;
        const char* sound;
    } presses[] = {
        {"wait 2.5", "WelcomeGiftClaimButton", "coins"},
        {"wait 1", "SettingsButton", "click"},
        {"wait 0.6", "MusicButton", "click"},
        {"wait 0.1", "MusicButton", "click"},
        {"wait 0.1", "SoundButton", "click"},
        {"wait 0.1", "SoundButton", "click"},
        {"wait 0.1", "SettingsCloseButton", "click"},
        {"wait 0.6", "DynamicButton", "click"},
        {"wait 2", "HintButton", "click"},
        {"wait 0.5", "ShuffleButton", "click"},
        {"wait 2.5", "PauseButton", "click"},
        {"wait 0.6", "ContinueButton", "click"},
        {"wait 0.5", "ThemeButton", "click"},
        {"wait 0.6", "ThemeCloseButton", "click"},
        {"wait 0.5", "PauseButton", "click"},
        {"wait 0.6", "PauseHomeButton", "click"},
    };
    for (const auto& p : presses) {
        SCOPED_TRACE(p.control);
        auto parsed = script::Parse(std::string(p.before) + "\n");
        ASSERT_TRUE(parsed);
        // Run yields a failure or nothing, so a false result means the wait succeeded. The wait
        // runs as its own script so that the counts below are taken after it, and sounds played
        // meanwhile are not credited to the press.
        ASSERT_FALSE(runner.Run(*parsed));
        const int clicks = device.PlayCount("click");
        const int sounds = device.PlayCount(p.sound);
        parsed = script::Parse(std::string("click ") + p.control + "\n");
        ASSERT_TRUE(parsed);
        if (auto failure = runner.Run(*parsed)) FAIL() << failure->message;
        // Exactly one more play is required, so a press that sounds twice fails as well as a
        // silent one.
        EXPECT_EQ(device.PlayCount(p.sound), sounds + 1);
        if (std::string(p.sound) != "click") {
            EXPECT_EQ(device.PlayCount("click"), clicks) << "a click beside it";
        }
    }
}

}  // namespace
