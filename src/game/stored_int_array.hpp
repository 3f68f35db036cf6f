#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Text form of an integer array in the preference store (the saved board matrix):
// standard Base64 (RFC 4648 alphabet, "=" padding) of the bytes
//   [1] [e0 as 4 bytes little-endian] [e1 ...] ...
// where 1 is the type code of an array of 32-bit two's-complement integers.
// This format is read by saved games of earlier installs; it must not change.
namespace stored_int_array {

inline constexpr std::uint8_t kInt32ArrayType = 1;

std::string Encode(std::span<const std::int32_t> values);

// The array held by `text`. Anything that is not such an array reads as an empty array: text that
// is not canonical padded Base64, an empty decoding, a type byte other than 1, or a payload whose
// length is not a multiple of 4.
std::vector<std::int32_t> Decode(std::string_view text);

// Plain Base64 with padding; Base64Decode gives nothing for text that is not valid padded Base64
// (wrong length, a character outside the alphabet, misplaced "=").
std::string Base64Encode(std::span<const std::uint8_t> bytes);
std::optional<std::vector<std::uint8_t>> Base64Decode(std::string_view text);

}  // namespace stored_int_array
