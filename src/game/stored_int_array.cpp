/*
 * Turns an integer array into Base64 text and back, keeping nothing between calls. Encode lays out
 * a type byte and then four bytes per integer, and hands them to Base64Encode; Decode runs the
 * same two stages backwards. Numbers are split and joined by shifts, so the text does not depend
 * on the machine's byte order. A failed Base64 stage gives nullopt, which Decode folds into an
 * empty vector together with its own checks, so its callers cannot tell a stored empty array from
 * rejected text.
 */
#include "game/stored_int_array.hpp"

#include <array>

namespace stored_int_array {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Inverse of kAlphabet, built at compile time: 'A' gives 0, '/' gives 63, and -1 marks every other
// byte value.
constexpr std::array<std::int8_t, 256> MakeReverse() {
    std::array<std::int8_t, 256> table{};
    for (auto& v : table) v = -1;
    for (int i = 0; i < 64; ++i) table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
    return table;
}
constexpr std::array<std::int8_t, 256> kReverse = MakeReverse();

}  // namespace

std::string Base64Encode(std::span<const std::uint8_t> bytes) {
    std::string out;
    // Rounds up to whole groups: 4 bytes need (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const std::uint32_t n = (std::uint32_t{bytes[i]} << 16) | (std::uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
        out.push_back(kAlphabet[(n >> 18) & 63]);
        out.push_back(kAlphabet[(n >> 12) & 63]);
        out.push_back(kAlphabet[(n >> 6) & 63]);
        out.push_back(kAlphabet[n & 63]);
    }
    const std::size_t rest = bytes.size() - i;
    // The 8 bits fill the first character and the top of the second, the rest being zero. A lone
    // byte 1 gives indexes 0 and 16, so "AQ==", which is also what Encode returns for an empty
    // array.
    if (rest == 1) {
        const std::uint32_t n = std::uint32_t{bytes[i]} << 16;
        out.push_back(kAlphabet[(n >> 18) & 63]);
        out.push_back(kAlphabet[(n >> 12) & 63]);
        out += "==";
    } else if (rest == 2) {
        const std::uint32_t n = (std::uint32_t{bytes[i]} << 16) | (std::uint32_t{bytes[i + 1]} << 8);
        out.push_back(kAlphabet[(n >> 18) & 63]);
        out.push_back(kAlphabet[(n >> 12) & 63]);
        out.push_back(kAlphabet[(n >> 6) & 63]);
        out.push_back('=');
    }
    return out;
}

std::optional<std::vector<std::uint8_t>> Base64Decode(std::string_view text) {
    // Empty text passes this check and decodes to an empty vector, not to nullopt.
    if (text.size() % 4 != 0) return std::nullopt;
    std::vector<std::uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        // Padding counts only at the end of the last group, and a second '=' only when the final
        // character is one too, so "AB=C" is refused by the table lookup below.
        int pad = 0;
        if (last) {
            if (text[i + 3] == '=') pad = 1;
            if (pad == 1 && text[i + 2] == '=') pad = 2;
        }
        std::uint32_t n = 0;
        for (int k = 0; k < 4; ++k) {
            const char c = text[i + static_cast<std::size_t>(k)];
            std::int8_t v = 0;
            if (k >= 4 - pad) {
                v = 0;  // padding position, checked above
            } else {
                v = kReverse[static_cast<unsigned char>(c)];
                if (v < 0) return std::nullopt;  // outside the alphabet, including a stray '='
            }
            n = (n << 6) | static_cast<std::uint32_t>(v);
        }
        out.push_back(static_cast<std::uint8_t>((n >> 16) & 0xFF));
        if (pad < 2) out.push_back(static_cast<std::uint8_t>((n >> 8) & 0xFF));
        if (pad < 1) out.push_back(static_cast<std::uint8_t>(n & 0xFF));
    }
    return out;
}

std::string Encode(std::span<const std::int32_t> values) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(1 + values.size() * 4);
    bytes.push_back(kInt32ArrayType);
    for (std::int32_t v : values) {
        // Shifting the unsigned form keeps negatives exact: -2 becomes FE FF FF FF.
        const auto u = static_cast<std::uint32_t>(v);
        bytes.push_back(static_cast<std::uint8_t>(u & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>((u >> 8) & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>((u >> 16) & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>((u >> 24) & 0xFF));
    }
    return Base64Encode(bytes);
}

std::vector<std::int32_t> Decode(std::string_view text) {
    const auto bytes = Base64Decode(text);
    if (!bytes || bytes->empty()) return {};
    if ((*bytes)[0] != kInt32ArrayType) return {};
    // This check keeps the i + 3 read in the loop below within bounds.
    if ((bytes->size() - 1) % 4 != 0) return {};
    std::vector<std::int32_t> values;
    values.reserve((bytes->size() - 1) / 4);
    for (std::size_t i = 1; i < bytes->size(); i += 4) {
        const std::uint32_t u = std::uint32_t{(*bytes)[i]} | (std::uint32_t{(*bytes)[i + 1]} << 8) |
                                (std::uint32_t{(*bytes)[i + 2]} << 16) | (std::uint32_t{(*bytes)[i + 3]} << 24);
        values.push_back(static_cast<std::int32_t>(u));
    }
    return values;
}

}  // namespace stored_int_array
