#pragma once
// AdManager: the one orchestrator of ads and retention pop-ups. It lives in the first scene
// (scene list index 0) on an object that survives every load, and is reached through
// AdOrchestrator::instance().
//
// At start it fills the waterfall's orders from the configuration, shows the loading panel with
// its percentage (a simulated creep up to a random target, then the real load progress), loads
// the home scene (index 1) and, 3 s after the first real scene is up, runs the launch action.
// Screens report pages and actions (RunActions); from the configuration it preloads or shows
// interstitials, shows or hides the banner, opens retention pop-ups, mediates rewarded videos
// and offers link-outs and a toast.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/enum_traits.hpp"
#include "game/ad_orchestrator.hpp"
#include "host/component.hpp"
#include "host/handle.hpp"
#include "host/sprite.hpp"
#include "monetisation/ads/ad_configs.hpp"
#include "monetisation/ads/ad_waterfall_listener.hpp"

namespace host {
class GameObject;
class Image;
class Text;
}  // namespace host

class AdController;

enum class RewardType : std::int32_t {
    WelcomeGift = 0,
    Coins = 1,
    DoubleCoins = 2,
    Resume = 3,
    WatchVideoAgain = 4,
    Gift = 5
};
enum class RewardDescType : std::int32_t {
    WelcomeGift = 0,
    WatchVideo = 1,
    Sharing = 2,
    Rating = 3,
    Notification = 4,
    Gift = 5,
    Other = 6,
};
enum class GameCategory : std::int32_t {
    Driving = 0,
    Simulation = 1,
    Action = 2,
    Racing = 3,
    Casual = 4,
    Tapping = 5,
    Match3 = 6,
    Other = 7,
};
// Declared for the designer; no operation reads it.
enum class e_publisher : std::int32_t { Brindlecap = 0, Quarnivo = 1, Porvane = 2 };

// The reward hand-off. The game keeps no coin balance: a grant goes to the listener (the
// retention layer or a test) and otherwise does nothing.
class CallbacksController {
public:
    using Listener = std::function<void(int coins, RewardDescType desc, RewardType type)>;
    static void AddCoins(int coins);
    static void AddCoins(int coins, RewardDescType desc, RewardType type);
    static void SetListener(Listener listener);
};

class AdManager : public AdOrchestrator, public AdWaterfallListener, public host::Component {
public:
    // The orchestrator of this process as an AdManager, or null.
    static AdManager* instance();

    // Settings.
    Ad_Configs M_Ad_Configs;
    GameCategory Game_Category = GameCategory::Match3;
    bool b_IslandScape = false;
    int WelcomeGiftReward = 0;
    int RewardToWatchAnotherVideo = 0;
    float menuAdDelay = 1.0f;
    int OfflineBonus_Hour = 200;
    int DailyBonus = 1000;
    host::Handle<host::GameObject> Loading;
    host::Handle<host::Text> LoadingTxt;
    host::Handle<host::Image> LoadingBar;
    host::Handle<host::GameObject> Upgrades_N_Camera;
    host::Handle<host::GameObject> ParticlesCamera;
    host::SpritePtr MenuAdTexture;
    host::SpritePtr ExitAdTexture;
    std::vector<host::SpritePtr> MgImgList;
    // The maker's addresses.
    std::string PromotionListBaseUrl = "https://twinlink.example.org/";
    std::string MoreGamesUrl = "https://twinlink.example.org/games";
    std::string PrivacyPolicyUrl = "https://twinlink.example.org/privacy";
    std::string YoutubeUrl = "https://www.youtube.com/@twinlink";
    std::string TwitterUrl = "https://twitter.com/twinlink";
    std::string FacebookUrl = "https://www.facebook.com/twinlink";
    std::string InstagramUrl = "https://www.instagram.com/twinlink";
    // Where ShowToast's messages are shown (the toast display); without one they are only kept
    // as lastToast.
    std::function<void(const std::string&)> ToastDisplay;

    // Run-time state.
    int SessionCount = 0;
    int PageNavigateCount = 0;
    bool IsMenuLoaded = false;
    bool IsMenuAdShown = false;
    bool IsForceHideBannerAd = true;
    bool IsShowBannerAd = false;
    int AdIndexAtRAdsList = 0;
    int AdIndexAtVideoRAdsList = 0;
    int AdIndexAtBannerAdsList = 0;
    bool RequestRwdFirstTime = false;
    host::RoutineHandle OpenMenuRoutine;
    float DummyLoadingvalue = 0.0f;
    float DummyLoadingPercentage = 0.0f;
    float FinalLoadingPercentage = 0.0f;
    bool IsLaunchAdChecked = false;
    std::string lastToast;

    // The contract.
    void RunActions(PageType CurrentPage, int LvlNo, int score) override;
    void RunActions(Actiontype CurrentAction, int LvlNo, int score) override;
    void ShowRewardVideoWithCallback(RewardVideoCallback SuccessCallback) override;
    // The orchestrator's contract; the last three are also what its waterfall reports.
    void CheckNShowBannerAd() override;
    void RequestRewardVideo() override;
    void ShowToast(const std::string& msg) override;

    // The one place the pending rewarded callback is taken and invoked: cleared before it runs,
    // so one that fails is never invoked a second time; the outcome is logged to analytics. An
    // error the callback raises goes to the caller (the waterfall logs it).
    void VideoWatchedSuccessfully(bool isRewarded) override;
    // A video closed before its reward: logged to analytics when a callback waited for it (the
    // callback stays pending).
    void VideoClosedEarly() override;
    void ShowAd();
    void RequestAd();
    void Request_Banner_Ad();
    void hideBannerAd();
    bool CheckAndDisplayRateNSharePopUp(int LvlNo);
    void CheckAndDisplayLCpopUp(int LvlNo);
    void CheckAndDisplayLFpopUp(int LvlNo);
    void ShowRatePopUp();
    void ShowSharePopUp();
    void ShowMoreGames();
    void PrivayPolicyClick();
    void YoutubeSubscribe(int rewardCoins);
    void TwitterFollow(int rewardCoins);
    void FBLike(int rewardCoins);
    void InstagramFollow(int rewardCoins);
    void FacebookShare(int rewardCoins);
    void ShowSocialBtns();
    void HideSocialBtns();
    host::Routine AddCoinsWithDelay(float waitTime, int coins, RewardDescType TypeofDesc);
    void LoadFirstScene();
    bool isWifi_OR_Data_Availble() const;
    void EnableParticlesCamera() {}
    void DisableParticlesCamera() {}
    void CheckNDisplayReopenPopups() {}
    void SetInterstitalAdInpages() {}
    void SetBannerAdInpages() {}

    void setNextInterstitialAdIndex();
    void setNextVideoAdIndex();
    void SetBannerAdIndex();
    void SetDefaultValues();
    void SetInitialAdIndex();
    void CallForLaunchAd();

    // The "Loading N%" text for a progress of 0..1.
    static std::string LoadingText(float progress);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

protected:
    void RegisterMethods(host::MethodTable& table) override;

private:
    AdController* Controller() const;
    void InitValues();
    void ShowProgress(float progress);
    void OnSceneLoaded(int index);
    void OpenSocial(const std::string& url, const char* key, int rewardCoins);
    // One guarded step of a request; an error is logged "Request Ad With Delay exception=".
    template <class F>
    void GuardedRequest(F&& step);
    host::Routine OpenMenuScene(float waitTime, bool IsFromXml);
    host::Routine LoadScene();

    int sceneLoadedListener_ = 0;
};

// The promotion-list address of a category: `base` + "PromotionXmls/" + name + ".xml"; empty
// for a value without a name.
std::string PromotionListUrl(const std::string& base, GameCategory category);

template <>
struct Kelvra::Core::EnumTraits<RewardType> {
    static constexpr std::array<Kelvra::Core::EnumEntry<RewardType>, 6> entries{{
        {RewardType::WelcomeGift, "WelcomeGift"},
        {RewardType::Coins, "Coins"},
        {RewardType::DoubleCoins, "DoubleCoins"},
        {RewardType::Resume, "Resume"},
        {RewardType::WatchVideoAgain, "WatchVideoAgain"},
        {RewardType::Gift, "Gift"},
    }};
};
template <>
struct Kelvra::Core::EnumTraits<RewardDescType> {
    static constexpr std::array<Kelvra::Core::EnumEntry<RewardDescType>, 7> entries{{
        {RewardDescType::WelcomeGift, "WelcomeGift"},
        {RewardDescType::WatchVideo, "WatchVideo"},
        {RewardDescType::Sharing, "Sharing"},
        {RewardDescType::Rating, "Rating"},
        {RewardDescType::Notification, "Notification"},
        {RewardDescType::Gift, "Gift"},
        {RewardDescType::Other, "Other"},
    }};
};
template <>
struct Kelvra::Core::EnumTraits<GameCategory> {
    static constexpr std::array<Kelvra::Core::EnumEntry<GameCategory>, 8> entries{{
        {GameCategory::Driving, "Driving"},
        {GameCategory::Simulation, "Simulation"},
        {GameCategory::Action, "Action"},
        {GameCategory::Racing, "Racing"},
        {GameCategory::Casual, "Casual"},
        {GameCategory::Tapping, "Tapping"},
        {GameCategory::Match3, "Match3"},
        {GameCategory::Other, "Other"},
    }};
};
template <>
struct Kelvra::Core::EnumTraits<e_publisher> {
    static constexpr std::array<Kelvra::Core::EnumEntry<e_publisher>, 3> entries{{
        {e_publisher::Brindlecap, "Brindlecap"},
        {e_publisher::Quarnivo, "Quarnivo"},
        {e_publisher::Porvane, "Porvane"},
    }};
};
