#include "game/ad_types.hpp"

#include <array>

namespace {

constexpr std::array<std::string_view, kPageTypeCount> kPageNames = {
    "Menu", "LvlSelection", "Upgrade", "InGame", "LCPage", "LFPage", "Pause", "Settings", "Store", "Loading",
};
constexpr std::array<std::string_view, kActiontypeCount> kActionNames = {
    "Launch_Ad", "Menu_Play",   "LvlSelection_Play", "Upgrade_Play", "Lvl_Win",
    "Lvl_Fail",  "Pause_Home", "Pause_Click",       "LC_Next",
};

template <std::size_t N>
std::string_view NameAt(const std::array<std::string_view, N>& names, std::int32_t v) {
    if (v < 0 || static_cast<std::size_t>(v) >= N) return {};
    return names[static_cast<std::size_t>(v)];
}

template <class E, std::size_t N>
std::optional<E> FromName(const std::array<std::string_view, N>& names, std::string_view name) {
    for (std::size_t i = 0; i < N; ++i) {
        if (names[i] == name) return static_cast<E>(i);
    }
    return std::nullopt;
}

}  // namespace

std::string_view PageTypeName(PageType page) { return NameAt(kPageNames, static_cast<std::int32_t>(page)); }
std::string_view ActiontypeName(Actiontype action) {
    return NameAt(kActionNames, static_cast<std::int32_t>(action));
}
std::optional<PageType> PageTypeFromName(std::string_view name) { return FromName<PageType>(kPageNames, name); }
std::optional<Actiontype> ActiontypeFromName(std::string_view name) {
    return FromName<Actiontype>(kActionNames, name);
}
