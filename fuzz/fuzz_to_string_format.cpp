// ToStringFormat over arbitrary JSON and over arbitrary text: no crash, and the rewrite only ever
// adds line breaks and blanks.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/class_extensions.hpp"

using Kelvra::Extensions::ClassExtensions;

namespace {

// Drops just blanks and line feeds. Tabs and carriage returns stay, so a rewrite that adds or
// loses one counts as a difference.
std::string WithoutLayout(std::string_view s) {
    std::string out;
    for (const char c : s) {
        if (c != ' ' && c != '\n') out += c;
    }
    return out;
}

void CheckOnlyLayoutAdded(std::string_view in, std::string_view out) {
    if (WithoutLayout(in) != WithoutLayout(out)) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckOnlyLayoutAdded(text, ClassExtensions::ToStringFormatText(text));

    // With exceptions switched off, bad JSON gives a discarded value. The ordered type keeps keys
    // in input order, so `dump()` and the formatted text can be compared character by character.
    const auto ordered = nlohmann::ordered_json::parse(text, nullptr, false);
    if (!ordered.is_discarded()) {
        const std::string formatted = ClassExtensions::ToStringFormat(ordered);
        if (ordered.is_object() || ordered.is_array()) {
            CheckOnlyLayoutAdded(ordered.dump(), formatted);
        } else if (!formatted.empty()) {
            // A lone string, number, boolean or null must format to an empty string.
            __builtin_trap();
        }
    }
    const auto sorted = nlohmann::json::parse(text, nullptr, false);
    // Run for crashes alone; the result is not compared.
    if (!sorted.is_discarded()) (void)ClassExtensions::ToStringFormat(sorted);
    return 0;
}
