/*
 * Runs a demonstration menu whose buttons try out the ad orchestrator. Start draws the coin
 * counter and schedules the menu-page report by method name. The coin count has no field: Coins
 * reads it from the preferences each time, so a change must be stored before ShowCoins is called.
 * Both video buttons go through AskForVideo, and both scene buttons through LoadOrSay, which
 * answers with a toast when the scene is not registered.
 */
#include "monetisation/social/menu_sample.hpp"

#include "game/counter_limits.hpp"
#include "host/engine.hpp"
#include "host/game_object.hpp"
#include "host/log.hpp"
#include "host/prefs.hpp"
#include "host/scene.hpp"
#include "host/ui/text.hpp"
#include "monetisation/ads/ad_manager.hpp"
#include "monetisation/rewards/coins_added_popup.hpp"

namespace {
void Toast(const std::string& msg) {
    if (AdOrchestrator* ads = AdOrchestrator::instance())
        ads->ShowToast(msg);
    else
        host::Log::Warning("no ad orchestrator to show the toast \"" + msg + "\"");
}

// Asks for a rewarded video; `onResult` runs with the result while `self` still exists.
void AskForVideo(host::Component* self, std::function<void(bool)> onResult) {
    AdOrchestrator* ads = AdOrchestrator::instance();
    if (!ads) {
        host::Log::Warning("no ad orchestrator: no rewarded video");
        // The callback is not run on this path, so a caller cannot count on getting a false
        // result.
        return;
    }
    // The video may finish after the scene is gone. WatchVideo's callback captures a raw this, and
    // the handle is what keeps it from running on a destroyed component.
    host::Handle<host::Object> alive(self);
    ads->ShowRewardVideoWithCallback([alive, onResult = std::move(onResult)](bool watched) {
        if (alive) onResult(watched);
    });
}
}  // namespace

// Clamping on every read means a stored number outside the limits is neither shown nor used as the
// base for an addition.
int MenuSample::Coins() { return counters::ClampCoins(host::Prefs::GetInt(kCoinsKey, kDefaultCoins)); }

std::string MenuSample::MissingSceneMessage(const std::string& scene) { return scene + " is not part of this game"; }

void MenuSample::RegisterMethods(host::MethodTable& table) {
    host::Component::RegisterMethods(table);
    // Start passes this name to Invoke as a string, so the two must stay equal.
    table.Add<void()>("CallRunActions", [this] { CallRunActions(); });
}

void MenuSample::Start() {
    host::Log::Info("MenuSample start");
    ShowCoins();
    const AdManager* manager = AdManager::instance();
    Invoke("CallRunActions", manager ? manager->menuAdDelay : 1.0f);
}

void MenuSample::ShowCoins() {
    if (host::Text* text = CoinsTxt.get()) text->SetText("Coins:" + std::to_string(Coins()));
}

void MenuSample::CallRunActions() {
    if (AdOrchestrator* ads = AdOrchestrator::instance()) ads->RunActions(PageType::Menu, 1, 0);
}

void MenuSample::LoadOrSay(const std::string& scene) {
    host::Engine* engine = host::Engine::Current();
    // The scene is looked up first, so a name that is not registered never reaches LoadSceneAsync.
    // With no current engine the player gets the same toast.
    if (engine && engine->HasScene(scene)) {
        host::LoadSceneAsync(scene);
        return;
    }
    host::Log::Warning("MenuSample: " + MissingSceneMessage(scene));
    Toast(MissingSceneMessage(scene));
}

void MenuSample::PlayClick() {
    host::Log::Info("PlayClick");
    LoadOrSay(kLevelSelectionScene);
}

void MenuSample::AdsCheckButtonClick() { LoadOrSay(kAdsCheckScene); }

void MenuSample::WatchVideo() {
    host::Log::Info("---- MenuWatchVideo Click");
    AskForVideo(this, [this](bool watched) {
        if (!watched) return;
        // The sum starts from the clamped count: with nothing stored, Coins() gives 100 and the
        // new value is 1100, if the counter's limit allows it. It is written before ShowCoins and
        // the log line, which both read it back from the store.
        host::Prefs::SetInt(kCoinsKey, counters::AddCoins(Coins(), kVideoCoins));
        host::Prefs::Save();
        ShowCoins();
        host::Log::Info("MenuSample: " + std::to_string(kVideoCoins) + " coins added, now " + std::to_string(Coins()));
        if (CoinsAddedPopUp* popup = CoinsAddedPopUp::instance()) popup->Open(kVideoCoins, RewardDescType::WatchVideo);
    });
}

// Leaves the coin counter alone; a watched video only brings up the toast, and an unwatched one
// does nothing.
void MenuSample::ShowRewardVideoAd() {
    AskForVideo(this, [](bool watched) {
        if (watched) Toast(" Rewarded ");
    });
}

void MenuSample::ShowAd() {
    if (AdManager* manager = AdManager::instance()) manager->ShowAd();
}

void MenuSample::MoreGamesClick() {
    if (AdManager* manager = AdManager::instance()) manager->ShowMoreGames();
}

void MenuSample::FBShareClick() {
    if (AdManager* manager = AdManager::instance()) manager->FacebookShare(0);
}
