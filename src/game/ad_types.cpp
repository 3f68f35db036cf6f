/*
 * Converts page and action values to names and back through their EnumTraits entries; an unknown
 * value gives an empty name.
 */
#include "game/ad_types.hpp"

std::string_view PageTypeName(PageType page) { return Kelvra::Core::EnumName(page).value_or(std::string_view{}); }

std::string_view ActiontypeName(Actiontype action) {
    return Kelvra::Core::EnumName(action).value_or(std::string_view{});
}

std::optional<PageType> PageTypeFromName(std::string_view name) { return Kelvra::Core::EnumParse<PageType>(name); }

std::optional<Actiontype> ActiontypeFromName(std::string_view name) {
    return Kelvra::Core::EnumParse<Actiontype>(name);
}
