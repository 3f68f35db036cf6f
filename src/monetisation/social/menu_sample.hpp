#pragma once
// MenuSample: the root component of the ads demonstration scene "MenuSample". It shows the
// demonstration's coin counter ("MyCoins", 100 when absent) and, menuAdDelay seconds after it
// starts, reports the menu page. Its buttons exercise the orchestrator: rewarded videos (one
// adds 1000 coins and announces them in the coins pop-up, one toasts " Rewarded "), an
// interstitial, more games and sharing. The two scenes it names, "LevelSelectionSample" and
// "AdsCheckPage", are not part of this game: when no such scene is registered, the button says
// so in a toast instead of loading.

#include <string>

#include "host/component.hpp"
#include "host/handle.hpp"

namespace host {
class Text;
}

class MenuSample : public host::Component {
public:
    static constexpr const char* kCoinsKey = "MyCoins";
    static constexpr int kDefaultCoins = 100;
    static constexpr int kVideoCoins = 1000;
    static constexpr const char* kLevelSelectionScene = "LevelSelectionSample";
    static constexpr const char* kAdsCheckScene = "AdsCheckPage";

    // --- designer fields ---
    host::Handle<host::Text> CoinsTxt;

    static int Coins();
    // "<scene> is not part of this game" for a scene that is not registered.
    static std::string MissingSceneMessage(const std::string& scene);

    void PlayClick();
    void WatchVideo();
    void ShowRewardVideoAd();
    void ShowAd();
    void MoreGamesClick();
    void FBShareClick();
    void AdsCheckButtonClick();
    // No effect.
    void FBLoginClick() {}
    void ValidateIronSource() {}
    void LoadIronSourceAd() {}
    void ShowIronSourceAd() {}
    void ShowIronSourceVideoAd() {}
    void CallRunActions();

    void Start() override;

protected:
    void RegisterMethods(host::MethodTable& table) override;

private:
    void ShowCoins();
    // Loads `scene` when the game has it; otherwise tells the player.
    void LoadOrSay(const std::string& scene);
};
