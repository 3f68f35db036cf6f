/*
 * Shows the latest value dispatched for one event type in a text label. Enabling registers Handle
 * with the shared dispatcher and disabling removes it under the same eventType, which therefore
 * must not change in between. Handle gets its text from BoxedText, which tries numbers first, then
 * booleans and strings.
 */
#include "framework/event_view.hpp"

#include <charconv>
#include <type_traits>
#include <cstdint>
#include <string_view>

#include "framework/delegate.hpp"
#include "host/cxx_compat.hpp"
#include "host/log.hpp"
#include "host/ui/text.hpp"

namespace Kelvra::Events {

namespace {

template <class T>
std::optional<std::string> NumberText(const std::any& data) {
    const T* v = std::any_cast<T>(&data);
    if (v == nullptr) return std::nullopt;
    if constexpr (std::is_floating_point_v<T>) {
        return host::ShortestText(*v);
    } else {
        // A 64-bit integer needs at most 20 characters, sign included, so to_chars cannot run out
        // of room and its error code needs no check.
        char buffer[64];
        auto result = std::to_chars(buffer, buffer + sizeof buffer, *v);
        return std::string(buffer, result.ptr);
    }
}

// any_cast matches only the exact stored type, so each number type is tried by itself and the
// first hit is kept. Where two listed names mean one type, the second try is redundant.
template <class... T>
std::optional<std::string> FirstNumberText(const std::any& data) {
    std::optional<std::string> out;
    ((out = out ? out : NumberText<T>(data)), ...);
    return out;
}

}  // namespace

std::optional<std::string> EventView::BoxedText(const std::any& data) {
    if (!data.has_value()) return std::string();
    if (auto n = FirstNumberText<int, std::int64_t, long long, unsigned, std::uint64_t, unsigned long long, short,
                                 unsigned short, signed char, unsigned char, float, double>(data)) {
        return n;
    }
    if (const bool* b = std::any_cast<bool>(&data)) return std::string(*b ? "true" : "false");
    if (const std::string* s = std::any_cast<std::string>(&data)) return *s;
    if (const char* const* c = std::any_cast<const char*>(&data)) return std::string(*c ? *c : "");
    if (const std::string_view* sv = std::any_cast<std::string_view>(&data)) return std::string(*sv);
    return std::nullopt;
}

void EventView::OnEnable() {
    EventDispatcher::Instance().AddListener(eventType, EventDispatcher::Handler::Bind(this, &EventView::Handle), 0);
}

void EventView::OnDisable() {
    EventDispatcher::Instance().RemoveListener(eventType, EventDispatcher::Handler::Bind(this, &EventView::Handle));
}

void EventView::Handle(Drosk::EventType type, const std::any& data) {
    host::Text* label = text.get();
    if (label == nullptr) return;
    std::optional<std::string> value = BoxedText(data);
    // The label keeps its previous text when the value has no text form.
    if (!value) {
        host::Log::Warning("EventView: no text form for the value of " + Drosk::ToString(type) + " (" +
                           Kelvra::Core::detail::DemangledName(data.type()) + ")");
        return;
    }
    label->SetText(*value);
    // The test is on the text, so an int 0 and the string "0" are both replaced.
    if (*value == "0") {
        label->SetText(zeroConvert);
        label->SetBold(true);
    }
}

}  // namespace Kelvra::Events
