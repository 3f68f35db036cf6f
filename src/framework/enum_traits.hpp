#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Kelvra::Core {

template <class E>
struct EnumEntry {
    E value;
    std::string_view name;
};

// The values and names of an enumeration, which C++ cannot list by itself. The owner of an
// enumeration specialises this next to its definition:
//
//     template <> struct Kelvra::Core::EnumTraits<GameState> {
//         static constexpr std::array<Kelvra::Core::EnumEntry<GameState>, 2> entries{{
//             {GameState::Entry, "Entry"}, {GameState::StartGame, "StartGame"}}};
//     };
//
// Every value appears once with its code name; the order of the entries does not matter.
template <class E>
struct EnumTraits;

template <class E>
concept ListedEnum = std::is_enum_v<E> && requires {
    { EnumTraits<E>::entries.size() } -> std::convertible_to<std::size_t>;
};

// The listed values in ascending order of their integer value.
template <ListedEnum E>
std::vector<EnumEntry<E>> EnumEntriesAscending() {
    std::vector<EnumEntry<E>> sorted(EnumTraits<E>::entries.begin(), EnumTraits<E>::entries.end());
    std::stable_sort(sorted.begin(), sorted.end(), [](const EnumEntry<E>& a, const EnumEntry<E>& b) {
        return static_cast<std::underlying_type_t<E>>(a.value) < static_cast<std::underlying_type_t<E>>(b.value);
    });
    return sorted;
}

// The code name of a listed value, or nullopt for a value that has no name.
template <ListedEnum E>
constexpr std::optional<std::string_view> EnumName(E value) {
    for (const auto& entry : EnumTraits<E>::entries) {
        if (entry.value == value) return entry.name;
    }
    return std::nullopt;
}

// The code name of a value, or its integer text for a value that has no name.
template <ListedEnum E>
std::string EnumToString(E value) {
    if (auto name = EnumName(value)) return std::string(*name);
    return std::to_string(static_cast<long long>(static_cast<std::underlying_type_t<E>>(value)));
}

// The value whose code name is exactly `name` (case-sensitive), or nullopt.
template <ListedEnum E>
constexpr std::optional<E> EnumParse(std::string_view name) {
    for (const auto& entry : EnumTraits<E>::entries) {
        if (entry.name == name) return entry.value;
    }
    return std::nullopt;
}

}  // namespace Kelvra::Core
