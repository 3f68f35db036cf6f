/*
 * Checks the global orchestrator slot and the fixed numbers and names of the two ad enumerations.
 * An orchestrator enters the slot when constructed, the latest one winning, and its destruction
 * empties the slot only if it is still the one registered.
 */
#include "game/ad_orchestrator.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "support/recording_orchestrator.hpp"

namespace {

TEST(AdOrchestratorTest, InstanceIsEmptyUntilAnOrchestratorRegistersAndAfterItIsGone) {
    EXPECT_EQ(AdOrchestrator::instance(), nullptr);
    {
        auto first = std::make_unique<test_support::RecordingOrchestrator>();
        EXPECT_EQ(AdOrchestrator::instance(), first.get());
        test_support::RecordingOrchestrator second;
        EXPECT_EQ(AdOrchestrator::instance(), &second) << "a later orchestrator replaces the earlier";
        // Destroys the older orchestrator while the newer holds the slot, so its destructor must
        // not clear what it no longer owns.
        first.reset();
        EXPECT_EQ(AdOrchestrator::instance(), &second) << "destroying another one leaves it";
    }
    EXPECT_EQ(AdOrchestrator::instance(), nullptr);
}

TEST(AdOrchestratorTest, EnumerationValuesAndNamesAreFixed) {
    EXPECT_EQ(static_cast<int>(PageType::Loading), 9);
    EXPECT_EQ(static_cast<int>(PageType::LCPage), 4);
    EXPECT_EQ(static_cast<int>(Actiontype::LC_Next), 8);
    EXPECT_EQ(static_cast<int>(Actiontype::Lvl_Win), 4);
    // Each value goes to its name and back, which also shows that the values run from 0 without
    // gaps.
    for (int i = 0; i < kPageTypeCount; ++i)
        EXPECT_EQ(PageTypeFromName(PageTypeName(static_cast<PageType>(i))), static_cast<PageType>(i));
    for (int i = 0; i < kActiontypeCount; ++i)
        EXPECT_EQ(ActiontypeFromName(ActiontypeName(static_cast<Actiontype>(i))), static_cast<Actiontype>(i));
    EXPECT_EQ(PageTypeFromName("menu"), std::nullopt);
    EXPECT_EQ(ActiontypeName(static_cast<Actiontype>(9)), "");
}

}  // namespace
