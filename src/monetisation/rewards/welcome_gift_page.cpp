#include "monetisation/rewards/welcome_gift_page.hpp"

#include "game/game_sounds.hpp"
#include "host/game_object.hpp"
#include "host/log.hpp"
#include "host/prefs.hpp"
#include "host/ui/button.hpp"
#include "monetisation/ads/ad_manager.hpp"

namespace {
host::Handle<WelcomeGiftPage> g_instance;
constexpr float kSlideFromAbove = 1000.0f;
}  // namespace

WelcomeGiftPage* WelcomeGiftPage::instance() { return g_instance.get(); }

void WelcomeGiftPage::Awake() {
    g_instance = host::Handle<WelcomeGiftPage>(this);
    RewardPopUp::Awake();
}

void WelcomeGiftPage::OnDestroy() {
    if (g_instance.get() == this) g_instance.reset();
    RewardPopUp::OnDestroy();
}

void WelcomeGiftPage::Open() {
    host::Log::Info("----------- welcomegift open");
    // The gift is offered on the first start only (the stored session count is 0): the count of
    // this start is written before the page shows, so a crash from here on never offers it again.
    host::Prefs::Save();
    ShowPopUp();
    SlideIn(PopUp.get(), {0.0f, kSlideFromAbove, 0.0f});
}

void WelcomeGiftPage::claimBtnClick() {
    const AdManager* manager = AdManager::instance();
    CallbacksController::AddCoins(manager ? manager->WelcomeGiftReward : 0, RewardDescType::WelcomeGift,
                                  RewardType::WelcomeGift);
    IGameSounds::Play(GameSound::coins);
    if (host::Button* button = ClaimBtn.get()) button->SetInteractable(false);
    Close();
}

void WelcomeGiftPage::Close() {
    HidePopUp();
    if (AdManager* manager = AdManager::instance()) manager->LoadFirstScene();
}
