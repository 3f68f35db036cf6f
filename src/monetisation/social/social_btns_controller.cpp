/*
 * Runs the social follow panel as one shared instance: Awake publishes it under a name and through
 * instance(), and OnDestroy takes both back. Open and FollowClick both go through HasAddress, so a
 * service without an address has neither a visible button nor a working click.
 */
#include "monetisation/social/social_btns_controller.hpp"

#include "host/game_object.hpp"
#include "monetisation/ads/ad_manager.hpp"

namespace {
host::Handle<SocialBtnsController> g_instance;
constexpr float kSlideFromAbove = 1000.0f;
}  // namespace

SocialBtnsController* SocialBtnsController::instance() { return g_instance.get(); }

void SocialBtnsController::Awake() {
    g_instance = host::Handle<SocialBtnsController>(this);
    named_popups::Register(named_popups::kSocialBtnsController, this);
    RewardPopUp::Awake();
}

void SocialBtnsController::OnDestroy() {
    named_popups::Unregister(named_popups::kSocialBtnsController, this);
    // A later controller's Awake replaces the handle, so an earlier one that is destroyed
    // afterwards must leave it alone.
    if (g_instance.get() == this) g_instance.reset();
    RewardPopUp::OnDestroy();
}

bool SocialBtnsController::HasAddress(Service service) {
    const AdManager* manager = AdManager::instance();
    if (!manager) return false;
    switch (service) {
        case Service::Youtube: return !manager->YoutubeUrl.empty();
        case Service::Twitter: return !manager->TwitterUrl.empty();
        case Service::Facebook: return !manager->FacebookUrl.empty();
        case Service::Instagram: return !manager->InstagramUrl.empty();
    }
    // Reached only by a value outside the enum, which counts as having no address.
    return false;
}

void SocialBtnsController::Open() {
    ShowPopUp();
    // The index doubles as the Service value, so FollowBtns must keep the enum's order; an
    // unassigned button is skipped.
    for (int i = 0; i < kServiceCount; ++i)
        if (host::GameObject* button = FollowBtns[static_cast<std::size_t>(i)].get())
            button->SetActive(HasAddress(static_cast<Service>(i)));
    SlideIn(PopUp.get(), {0.0f, kSlideFromAbove, 0.0f});
}

void SocialBtnsController::FollowClick(Service service) {
    AdManager* manager = AdManager::instance();
    if (!manager || !HasAddress(service)) return;
    switch (service) {
        case Service::Youtube: manager->YoutubeSubscribe(followCoins); break;
        case Service::Twitter: manager->TwitterFollow(followCoins); break;
        case Service::Facebook: manager->FBLike(followCoins); break;
        case Service::Instagram: manager->InstagramFollow(followCoins); break;
    }
}

void SocialBtnsController::Close() { HidePopUp(); }
