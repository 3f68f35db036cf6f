/*
 * Shows a picture advert after a delay and opens its link when pressed. Open only schedules
 * showMenuAd by its name, so the string must be the same in RegisterMethods, Open and Close.
 * showMenuAd brings up the pop-up and starts two separate tweens, one for the picture and one for
 * the close control. A press on the picture also ends in Close, which hands control back to the
 * menu page's rule.
 */
#include "monetisation/social/menu_ad_page.hpp"

#include "host/game_object.hpp"
#include "host/log.hpp"
#include "host/platform.hpp"
#include "host/tween.hpp"
#include "host/ui/image.hpp"
#include "monetisation/ads/ad_manager.hpp"

namespace {
host::Handle<MenuAdPage> g_instance;
}  // namespace

MenuAdPage* MenuAdPage::instance() { return g_instance.get(); }

void MenuAdPage::Awake() {
    g_instance = host::Handle<MenuAdPage>(this);
    named_popups::Register(named_popups::kMenuAdPage, this);
    RewardPopUp::Awake();
}

void MenuAdPage::OnDestroy() {
    named_popups::Unregister(named_popups::kMenuAdPage, this);
    // A newer page may have put itself into g_instance in its own Awake; the comparison keeps the
    // old page from clearing it.
    if (g_instance.get() == this) g_instance.reset();
    RewardPopUp::OnDestroy();
}

void MenuAdPage::RegisterMethods(host::MethodTable& table) {
    RewardPopUp::RegisterMethods(table);
    table.Add<void()>("showMenuAd", [this] { showMenuAd(); });
}

void MenuAdPage::Open() {
    const AdManager* manager = AdManager::instance();
    // Delayed calls run while the page's object is still hidden.
    Invoke("showMenuAd", manager ? manager->menuAdDelay : 1.0f);
}

void MenuAdPage::showMenuAd() {
    ShowPopUp();
    if (host::Image* image = MenuAdImg.get()) {
        // Stops a fade left from an earlier showing, which would otherwise change the same alpha
        // as the new one.
        host::Tween::Cancel(image->gameObject());
        image->SetColor(image->color().WithAlpha(0.0f));
        host::Tween::Alpha(image->gameObject(), 1.0f, kFadeSeconds).SetFrom(0.0f).SetIgnoreTimeScale(true);
    }
    if (host::GameObject* close = CloseBtn.get()) {
        host::Tween::Cancel(close);
        // Set at once because the growth waits 2.5 s; until then the control has no visible size.
        // It reaches full size about 2.9 s after the page shows (2.5 + 0.4).
        close->transform().SetLocalScale({0.0f, 0.0f, 1.0f});
        host::Tween::Scale(close, {1.0f, 1.0f, 1.0f}, kCloseGrowSeconds)
            .SetFrom(host::Vec3{0.0f, 0.0f, 1.0f})
            .SetDelay(kCloseDelaySeconds)
            .SetEase(host::Ease::spring);
    }
}

void MenuAdPage::MenuAdClick() {
    const AdManager* manager = AdManager::instance();
    const std::string link = manager ? manager->M_Ad_Configs.MenuAdLinkTo : std::string();
    host::Log::Info("MenuAdLink=" + link);
    host::Platform().OpenURL(link);
    Close();
}

void MenuAdPage::Close() {
    // Closing during the delay must also drop the scheduled call, or the page would appear after
    // it was closed.
    CancelInvoke("showMenuAd");
    HidePopUp();
    if (AdOrchestrator* ads = AdOrchestrator::instance()) ads->RunActions(PageType::Menu, 1, 0);
}
