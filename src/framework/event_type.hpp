#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "framework/enum_traits.hpp"

namespace Drosk {

// The app-wide event types of the priority dispatcher. 10 to 12 are reserved so that the
// numbers of the later types stay as they are.
enum class EventType : std::int32_t {
    NONE = 0,
    ON_LANGUAGE_CHANGED = 1,
    GDPR_CHANGED = 2,
    MOPUB_INITIALIZED = 3,
    INCENTIVIZED_AVAILABILITY_CHANGED = 4,
    INCENTIVIZED_EXPIRED = 5,
    INCENTIVIZED_SHOW = 6,
    INCENTIVIZED_RESULT_COMPLETE = 7,
    ADS_AUDIO_START = 8,
    ADS_AUDIO_FINISHED = 9,
    SEARCH_CHANGE = 13,  // data: the new hint-item count, a boxed int
    SHUFFE_CHANGE = 14,  // data: the new shuffle-item count, a boxed int
    TIME_CHANGE = 15,    // data: the new extra-time-item count, a boxed int
};

// The type's code name ("SEARCH_CHANGE"), or the integer text for an unnamed value.
std::string ToString(EventType type);

// The type whose code name is exactly `name` (case-sensitive), or nullopt.
std::optional<EventType> ParseEventType(std::string_view name);

// Key comparer of the app-wide dispatcher: plain integer equality and the integer as hash.
class EventTypeComparer {
public:
    EventTypeComparer() = default;
    bool Equals(EventType x, EventType y) const { return static_cast<std::int32_t>(x) == static_cast<std::int32_t>(y); }
    std::int32_t GetHashCode(EventType t) const { return static_cast<std::int32_t>(t); }
};

}  // namespace Drosk

template <>
struct Kelvra::Core::EnumTraits<Drosk::EventType> {
    using E = Drosk::EventType;
    static constexpr std::array<EnumEntry<E>, 13> entries{{
        {E::NONE, "NONE"},
        {E::ON_LANGUAGE_CHANGED, "ON_LANGUAGE_CHANGED"},
        {E::GDPR_CHANGED, "GDPR_CHANGED"},
        {E::MOPUB_INITIALIZED, "MOPUB_INITIALIZED"},
        {E::INCENTIVIZED_AVAILABILITY_CHANGED, "INCENTIVIZED_AVAILABILITY_CHANGED"},
        {E::INCENTIVIZED_EXPIRED, "INCENTIVIZED_EXPIRED"},
        {E::INCENTIVIZED_SHOW, "INCENTIVIZED_SHOW"},
        {E::INCENTIVIZED_RESULT_COMPLETE, "INCENTIVIZED_RESULT_COMPLETE"},
        {E::ADS_AUDIO_START, "ADS_AUDIO_START"},
        {E::ADS_AUDIO_FINISHED, "ADS_AUDIO_FINISHED"},
        {E::SEARCH_CHANGE, "SEARCH_CHANGE"},
        {E::SHUFFE_CHANGE, "SHUFFE_CHANGE"},
        {E::TIME_CHANGE, "TIME_CHANGE"},
    }};
};
