/*
 * Invites the player to share and records that the invitation was accepted. Open slides the page
 * in and lets the close control grow in later. ShareClick saves the flag, passes the sharing to
 * the manager and closes the page, while Close on its own leaves the flag as it was.
 */
#include "monetisation/social/share_page.hpp"

#include "host/game_object.hpp"
#include "host/prefs.hpp"
#include "monetisation/ads/ad_manager.hpp"

namespace {
host::Handle<SharePage> g_instance;
constexpr float kSlideFromAbove = 1000.0f;
}  // namespace

SharePage* SharePage::instance() { return g_instance.get(); }

void SharePage::Awake() {
    g_instance = host::Handle<SharePage>(this);
    named_popups::Register(named_popups::kSharePage, this);
    RewardPopUp::Awake();
}

void SharePage::OnDestroy() {
    named_popups::Unregister(named_popups::kSharePage, this);
    // Clears the instance only while it is still this page, so a newer one that registered itself
    // in Awake stays reachable.
    if (g_instance.get() == this) g_instance.reset();
    RewardPopUp::OnDestroy();
}

void SharePage::Open() {
    ShowPopUp();
    SlideIn(PopUp.get(), {0.0f, kSlideFromAbove, 0.0f});
    GrowIn(CloseBtn.get(), kCloseDelaySeconds);
}

void SharePage::ShareClick() {
    // Marks the press, not a finished share: it is saved before the hand-over and does not depend
    // on the result.
    host::Prefs::SetString(kIsSharedKey, "true");
    host::Prefs::Save();
    if (AdManager* manager = AdManager::instance()) manager->FacebookShare(0);
    Close();
}

void SharePage::Close() { HidePopUp(); }
