/*
 * Checks that the first launch leaves full screen at once, returns to it a second later and stores
 * a flag that keeps later launches from repeating this.
 */
#include "monetisation/analytics/full_screen_controller.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "host/engine.hpp"
#include "host/game_object.hpp"
#include "host/memory_prefs_store.hpp"
#include "host/null_backend.hpp"
#include "host/platform.hpp"
#include "host/prefs.hpp"

namespace {

TEST(FullScreenController, FirstLaunchLeavesAndReentersFullScreenOneSecondApartOnce) {
    host::Prefs::SetStore(std::make_unique<host::MemoryPrefsStore>());
    auto platform = std::make_unique<host::RecordingPlatform>();
    host::RecordingPlatform* recorded = platform.get();
    host::SetPlatform(std::move(platform));
    host::Engine engine{std::make_unique<host::NullBackend>()};

    host::GameObject::Create("FullScreenController")->AddComponent<FullScreenController>();
    // No step has run yet, so the first call must come from adding the component itself.
    EXPECT_EQ(recorded->fullScreenCalls, std::vector<bool>{false});
    engine.StepSeconds(0.9);
    EXPECT_EQ(recorded->fullScreenCalls.size(), 1u);
    engine.StepSeconds(0.2);
    EXPECT_EQ(recorded->fullScreenCalls, (std::vector<bool>{false, true}));
    EXPECT_EQ(host::Prefs::GetInt(FullScreenController::kDoneKey), 1);

    // The store still holds the flag, and 2 s is longer than the one-second gap, so a repeated
    // switch would be seen.
    host::GameObject::Create("FullScreenController")->AddComponent<FullScreenController>();  // a later launch
    engine.StepSeconds(2);
    EXPECT_EQ(recorded->fullScreenCalls.size(), 2u);
    host::SetPlatform(nullptr);
}

}  // namespace
