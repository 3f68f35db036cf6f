#pragma once
// The one test double of the ad orchestrator: it is AdOrchestrator::instance() for its lifetime
// and writes every call it receives as a line of `calls`, in order:
//   "page Menu 1"          RunActions(PageType::Menu, 1, score)
//   "action Lvl_Win 1"     RunActions(Actiontype::Lvl_Win, 1, score)
//   "reward video"         ShowRewardVideoWithCallback (the callback is kept as RewardSuccessEvent)
//   "banner check"         CheckNShowBannerAd
//   "request reward video" RequestRewardVideo
//   "toast TEXT"           ShowToast(TEXT)
// The score argument is left out: the orchestrator does not use it.

#include <string>
#include <utility>
#include <vector>

#include "game/ad_orchestrator.hpp"

namespace test_support {

class RecordingOrchestrator : public AdOrchestrator {
public:
    RecordingOrchestrator() { Register(); }

    std::vector<std::string> calls;

    void RunActions(PageType page, int lvl, int) override {
        calls.push_back("page " + std::string(PageTypeName(page)) + " " + std::to_string(lvl));
    }
    void RunActions(Actiontype action, int lvl, int) override {
        calls.push_back("action " + std::string(ActiontypeName(action)) + " " + std::to_string(lvl));
    }
    void ShowRewardVideoWithCallback(RewardVideoCallback callback) override {
        calls.push_back("reward video");
        RewardSuccessEvent = std::move(callback);
    }
    void CheckNShowBannerAd() override { calls.push_back("banner check"); }
    void RequestRewardVideo() override { calls.push_back("request reward video"); }
    void ShowToast(const std::string& msg) override { calls.push_back("toast " + msg); }
};

}  // namespace test_support
