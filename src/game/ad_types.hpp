#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

// Pages the screens report to the ad orchestrator. The values index the configuration's banner
// table (Ad_Configs::M_Ad_BannerAtPage), so they must not change.
enum class PageType : std::int32_t {
    Menu = 0,
    LvlSelection = 1,
    Upgrade = 2,
    InGame = 3,
    LCPage = 4,
    LFPage = 5,
    Pause = 6,
    Settings = 7,
    Store = 8,
    Loading = 9,
};
inline constexpr int kPageTypeCount = 10;

// User actions the screens report. The values index Ad_Configs::M_Ad_ButtonAction.
enum class Actiontype : std::int32_t {
    Launch_Ad = 0,
    Menu_Play = 1,
    LvlSelection_Play = 2,
    Upgrade_Play = 3,
    Lvl_Win = 4,
    Lvl_Fail = 5,
    Pause_Home = 6,
    Pause_Click = 7,
    LC_Next = 8,
};
inline constexpr int kActiontypeCount = 9;

// Told whether a rewarded video was watched to the reward.
using RewardVideoCallback = std::function<void(bool rewarded)>;

// Names as the designer writes them in the configuration ("Lvl_Win"); empty for an unknown value.
std::string_view PageTypeName(PageType page);
std::string_view ActiontypeName(Actiontype action);
std::optional<PageType> PageTypeFromName(std::string_view name);
std::optional<Actiontype> ActiontypeFromName(std::string_view name);
