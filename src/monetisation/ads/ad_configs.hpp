#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/ad_types.hpp"
#include "host/result.hpp"

// One entry of the per-action table: may this action show an interstitial. The table is indexed
// by the action's value; CurrentAction is a label for the designer and is not consulted.
struct Ad_ButtonAction {
    Actiontype CurrentAction = Actiontype::Launch_Ad;
    bool IsActive = false;
};

// One entry of the per-page table: is a banner shown on this page. Indexed by the page's value.
struct Ad_BannerAtPage {
    PageType CurrentPage = PageType::Menu;
    bool IsActive = false;
};

// The designer's ad configuration: interstitial pacing, which actions may show one, which pages
// carry a banner, the levels of the retention pop-ups, gift amounts, cross-promotion links and
// the network rotation lists. It ships as a JSON data asset; the running app changes a few values
// in memory and never writes it back. A default-constructed record has the values of a newly
// created record (no action or page tables) and must be filled before an orchestrator uses it.
class Ad_Configs {
public:
    std::string CurrentVersion;  // none until set at start
    int AdDelay = 90;            // seconds between interstitial attempts
    float LastAdShownTime = 0.0f;
    int IsDebugOn = 0;
    int IsAdsOn = 0;
    int IsMenuAdOn = 0;
    std::vector<int> WatchToUnlockPopList_LC;
    std::vector<int> WatchToUnlockPopList_LF;
    std::vector<int> RatingPopInLevels;
    std::vector<int> SharingPopInLevels;
    std::vector<int> GiftPopInLevels;
    std::vector<int> GiftBoxCoinsList;
    std::string MenuAdImgLink;
    std::string ExitAdImgLink;
    std::string MenuAdLinkTo;
    std::string ExitAdLinkTo;
    std::string MenuAdUrl;
    std::vector<std::string> MgImgLinkList;
    std::vector<std::string> MgLinkToList;
    std::vector<Ad_ButtonAction> M_Ad_ButtonAction;
    std::vector<Ad_BannerAtPage> M_Ad_BannerAtPage;
    std::vector<int> RotationAdsList{1, 2};
    std::vector<int> RotationVideoAdsList{1, 2};
    std::vector<int> RotationBannerAdsList{1, 2};
    std::vector<int> AdPriorityList{1, 1, 1};
    int IsRwdAdBreakEnabled = 0;
    int AdStartFromlvl = 0;

    // Resets the record to the recommended configuration (offered to tools that prepare the
    // record; the running app does not call it). Action and page tables shorter than the
    // enumerations are completed first, so the result always has one entry per action and page.
    void InitValues();

    // Whether the action may show an interstitial / a banner belongs on the page; false for a
    // value without a table entry.
    bool ActionShowsInterstitial(Actiontype action) const;
    bool PageHasBanner(PageType page) const;

    // The most coins one gift-box amount may be (GiftBoxCoinsList): far above any designed gift,
    // and far enough below the coin counter's top that a grant cannot overflow it.
    static constexpr int kMaxGiftCoins = 1'000'000;

    // Reads a complete record from JSON: an object with every field name above as a key and no
    // other key (a misspelt key is reported, not skipped). Values are range-checked: switches
    // (IsDebugOn, IsAdsOn, IsMenuAdOn, IsRwdAdBreakEnabled) 0 or 1, AdDelay and AdStartFromlvl 0 or
    // more, level numbers 1 or more, gift amounts 0 to kMaxGiftCoins, every integer within 32 bits
    // (never wrapped). The tables hold one entry per action (9) and per page (10), each an object
    // {"CurrentAction": "Lvl_Win" (or its value 4), "IsActive": true}; entries may come in any
    // order and are placed by the action or page they name, each named once. The record, or the
    // message naming the key or entry and what is wrong with it.
    static host::Result<Ad_Configs> FromJson(const nlohmann::json& json);
    // FromJson on JSON text. Touches nothing else (no log, no files), for any text.
    static host::Result<Ad_Configs> Parse(std::string_view text);
    nlohmann::json ToJson() const;

    // The record of the JSON data asset at `path` (host::Resources::LoadJson). Nothing when the
    // asset is missing or malformed; the reason goes to the log as an error.
    static std::optional<Ad_Configs> LoadAsset(const std::string& path);

    // Resource path of the record shipped with the game (assets/ad_configs.json).
    static constexpr const char* kAssetPath = "ad_configs";
};
