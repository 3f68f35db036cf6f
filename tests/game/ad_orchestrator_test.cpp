#include "game/ad_orchestrator.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace {

class FakeOrchestrator : public AdOrchestrator {
public:
    FakeOrchestrator() { Register(); }
    void RunActions(PageType, int, int) override {}
    void RunActions(Actiontype, int, int) override {}
    void ShowRewardVideoWithCallback(RewardVideoCallback cb) override { RewardSuccessEvent = std::move(cb); }
    void CheckNShowBannerAd() override {}
    void RequestRewardVideo() override {}
    void ShowToast(const std::string&) override {}
};

TEST(AdOrchestratorTest, InstanceIsEmptyUntilAnOrchestratorRegistersAndAfterItIsGone) {
    EXPECT_EQ(AdOrchestrator::instance(), nullptr);
    {
        auto first = std::make_unique<FakeOrchestrator>();
        EXPECT_EQ(AdOrchestrator::instance(), first.get());
        FakeOrchestrator second;
        EXPECT_EQ(AdOrchestrator::instance(), &second) << "a later orchestrator replaces the earlier";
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
    for (int i = 0; i < kPageTypeCount; ++i)
        EXPECT_EQ(PageTypeFromName(PageTypeName(static_cast<PageType>(i))), static_cast<PageType>(i));
    for (int i = 0; i < kActiontypeCount; ++i)
        EXPECT_EQ(ActiontypeFromName(ActiontypeName(static_cast<Actiontype>(i))), static_cast<Actiontype>(i));
    EXPECT_EQ(PageTypeFromName("menu"), std::nullopt);
    EXPECT_EQ(ActiontypeName(static_cast<Actiontype>(9)), "");
}

}  // namespace
