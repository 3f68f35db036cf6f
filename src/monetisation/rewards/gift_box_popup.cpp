/*
 * Offers a rewarded video and, once it was watched, closes itself and passes a random entry of the
 * configured coin list to the coins pop-up. Awake makes the object reachable as the instance and
 * under its pop-up name, and OnDestroy takes both back. The outcome of the video arrives later, in
 * the callback given to AskForVideo.
 */
#include "monetisation/rewards/gift_box_popup.hpp"

#include "host/game_object.hpp"
#include "host/log.hpp"
#include "host/random.hpp"
#include "monetisation/ads/ad_manager.hpp"
#include "monetisation/rewards/coins_added_popup.hpp"

namespace {
host::Handle<GiftBoxPopUp> g_instance;
constexpr float kSlideFromAbove = 1000.0f;
}  // namespace

GiftBoxPopUp* GiftBoxPopUp::instance() { return g_instance.get(); }

void GiftBoxPopUp::Awake() {
    g_instance = host::Handle<GiftBoxPopUp>(this);
    named_popups::Register(named_popups::kGiftBoxPopUp, this);
    RewardPopUp::Awake();
}

void GiftBoxPopUp::OnDestroy() {
    named_popups::Unregister(named_popups::kGiftBoxPopUp, this);
    // Cleared only while it still points here, so a newer pop-up that took the place in its Awake
    // stays reachable.
    if (g_instance.get() == this) g_instance.reset();
    RewardPopUp::OnDestroy();
}

void GiftBoxPopUp::Open() {
    host::Log::Info("----------- welcomegift open");
    ShowPopUp();
    PreloadVideo();
    SlideIn(PopUp.get(), {0.0f, kSlideFromAbove, 0.0f});
    GrowIn(NoThanksBtn.get(), 1.5f);
}

void GiftBoxPopUp::ContinueBtnClick() {
    AskForVideo([this](bool watched) {
        if (!watched) return;
        host::Log::Info("------ GiftBox Watched video successfully");
        Close();
        const AdManager* manager = AdManager::instance();
        if (!manager || manager->M_Ad_Configs.GiftBoxCoinsList.empty()) {
            host::Log::Warning("GiftBoxPopUp: GiftBoxCoinsList is empty; no coins to announce");
            return;
        }
        const auto& list = manager->M_Ad_Configs.GiftBoxCoinsList;
        // Range leaves out its upper bound: three entries give positions 0 to 2. The empty list
        // was turned away above.
        const int coins = list[static_cast<std::size_t>(host::Random::Range(0, static_cast<int>(list.size())))];
        if (CoinsAddedPopUp* coinsPopUp = CoinsAddedPopUp::instance())
            coinsPopUp->Open(coins, RewardDescType::Gift);
        else
            host::Log::Warning("GiftBoxPopUp: no CoinsAddedPopUp to announce " + std::to_string(coins) + " coins");
    });
}

void GiftBoxPopUp::NoThanksBtnClick() { Close(); }

void GiftBoxPopUp::Close() { HidePopUp(); }
