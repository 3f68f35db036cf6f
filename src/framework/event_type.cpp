/*
 * Converts event types to code names and back through the EnumTraits table beside the enum.
 */
#include "framework/event_type.hpp"

namespace Drosk {

std::string ToString(EventType type) { return Kelvra::Core::EnumToString(type); }

std::optional<EventType> ParseEventType(std::string_view name) { return Kelvra::Core::EnumParse<EventType>(name); }

}  // namespace Drosk
