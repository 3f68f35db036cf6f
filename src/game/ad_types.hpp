#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "framework/enum_traits.hpp"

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

template <>
struct Kelvra::Core::EnumTraits<PageType> {
    using E = PageType;
    static constexpr std::array<EnumEntry<E>, 10> entries{{{E::Menu, "Menu"},
                                                           {E::LvlSelection, "LvlSelection"},
                                                           {E::Upgrade, "Upgrade"},
                                                           {E::InGame, "InGame"},
                                                           {E::LCPage, "LCPage"},
                                                           {E::LFPage, "LFPage"},
                                                           {E::Pause, "Pause"},
                                                           {E::Settings, "Settings"},
                                                           {E::Store, "Store"},
                                                           {E::Loading, "Loading"}}};
};
inline constexpr int kPageTypeCount = static_cast<int>(Kelvra::Core::EnumTraits<PageType>::entries.size());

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

template <>
struct Kelvra::Core::EnumTraits<Actiontype> {
    using E = Actiontype;
    static constexpr std::array<EnumEntry<E>, 9> entries{{{E::Launch_Ad, "Launch_Ad"},
                                                          {E::Menu_Play, "Menu_Play"},
                                                          {E::LvlSelection_Play, "LvlSelection_Play"},
                                                          {E::Upgrade_Play, "Upgrade_Play"},
                                                          {E::Lvl_Win, "Lvl_Win"},
                                                          {E::Lvl_Fail, "Lvl_Fail"},
                                                          {E::Pause_Home, "Pause_Home"},
                                                          {E::Pause_Click, "Pause_Click"},
                                                          {E::LC_Next, "LC_Next"}}};
};
inline constexpr int kActiontypeCount = static_cast<int>(Kelvra::Core::EnumTraits<Actiontype>::entries.size());

// Told whether a rewarded video was watched to the reward.
using RewardVideoCallback = std::function<void(bool rewarded)>;

// Names as the designer writes them in the configuration ("Lvl_Win"), from the EnumTraits entries
// above (the enumerations' one list of names); empty for an unknown value.
std::string_view PageTypeName(PageType page);
std::string_view ActiontypeName(Actiontype action);
std::optional<PageType> PageTypeFromName(std::string_view name);
std::optional<Actiontype> ActiontypeFromName(std::string_view name);
