/*
 * Pins the stored form of integer arrays: a type byte of 1, then four little-endian bytes per
 * value, all written as Base64. Exact text, length and round trips are checked first, then damaged
 * input, then the Base64 layer alone. Damaged text decodes to an empty array, so the result alone
 * does not tell it from a stored empty one.
 */
#include "game/stored_int_array.hpp"

#include <gtest/gtest.h>

#include <climits>

namespace sia = stored_int_array;

TEST(StoredIntArrayTest, EncodesTypeByteThenLittleEndianIntegers) {
    // [1][01 00 00 00][FF FF FF FF][00 01 00 00] = 13 bytes
    const std::vector<std::int32_t> values{1, -1, 256};
    const std::string text = sia::Encode(values);
    EXPECT_EQ(text, "AQEAAAD/////AAEAAA==");
    EXPECT_EQ(sia::Decode(text), values);
}

TEST(StoredIntArrayTest, RoundTripsExtremesAndBoardSizes) {
    for (std::size_t n : {std::size_t{0}, std::size_t{1}, std::size_t{84}, std::size_t{120}}) {
        std::vector<std::int32_t> values(n);
        for (std::size_t i = 0; i < n; ++i) values[i] = static_cast<std::int32_t>(i * 7919) - 300;
        if (n > 0) values[0] = INT32_MIN;
        if (n > 1) values[n - 1] = INT32_MAX;
        const std::string text = sia::Encode(values);
        // The type byte and 4 * n value bytes fill groups of three, rounded up, at four characters
        // each: n = 84 gives 337 bytes, 113 groups, 452 characters.
        EXPECT_EQ(text.size(), (1 + 4 * n + 2) / 3 * 4) << n;
        EXPECT_EQ(sia::Decode(text), values) << n;
    }
}

TEST(StoredIntArrayTest, DamagedTextReadsAsEmptyArray) {
    const std::string good = sia::Encode(std::vector<std::int32_t>{5, 6});
    struct Case {
        const char* why;
        std::string text;
    };
    // The good text holds 9 bytes, so 12 characters and no padding. The whitespace case swaps its
    // first character for a space, which keeps the length a multiple of four.
    const std::vector<Case> cases = {
        {"empty", ""},
        {"type byte 2", sia::Base64Encode(std::vector<std::uint8_t>{2, 0, 0, 0, 0})},
        {"payload not a multiple of 4", sia::Base64Encode(std::vector<std::uint8_t>{1, 0, 0, 0})},
        {"missing padding", good.substr(0, good.size() - 1)},
        {"character outside the alphabet", "AQ*AAAAF"},
        {"padding in the middle", "AQ==AQ=="},
        {"whitespace", " " + good.substr(1)},
        {"padding before data in the last group", "AQE=A==="},
    };
    for (const auto& c : cases) EXPECT_TRUE(sia::Decode(c.text).empty()) << c.why;
}

TEST(StoredIntArrayTest, Base64MatchesRfcVectors) {
    const std::vector<std::pair<std::string, std::string>> vectors = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : vectors) {
        const std::vector<std::uint8_t> bytes(plain.begin(), plain.end());
        EXPECT_EQ(sia::Base64Encode(bytes), encoded);
        auto decoded = sia::Base64Decode(encoded);
        // Stops the test before an empty optional would be dereferenced.
        ASSERT_TRUE(decoded.has_value()) << encoded;
        EXPECT_EQ(*decoded, bytes);
    }
}
