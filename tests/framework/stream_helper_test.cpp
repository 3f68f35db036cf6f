/*
 * Checks the helpers that turn streams into text or bytes and copy one stream to another. They
 * differ in where they start and what they leave behind: StreamToString and ToArray read from 0
 * wherever the stream stood, CopyTo from the current position, and StreamToString closes its
 * stream.
 */
#include "framework/stream_helper.hpp"

#include <stdexcept>

#include <gtest/gtest.h>

using Kelvra::Core::MemoryStream;
using Kelvra::Core::StreamHelper;

namespace {

// Takes ints so that values such as 0xEF can be listed beside characters without a narrowing
// error.
MemoryStream Bytes(std::initializer_list<int> bytes) {
    std::vector<std::uint8_t> v;
    for (int b : bytes) v.push_back(static_cast<std::uint8_t>(b));
    return MemoryStream::Growable(std::move(v));
}

TEST(StreamHelper, StreamToStringRewindsHonoursByteOrderMarksAndCloses) {
    // The pair D83D DE00 is U+1F600, four bytes in UTF-8. In the last case C3 lacks its second
    // byte and FF is no valid byte, so each becomes U+FFFD.
    struct Case {
        MemoryStream stream;
        std::string text;
    } cases[] = {
        {Bytes({'h', 'i'}), "hi"},
        {Bytes({0xEF, 0xBB, 0xBF, 'h', 'i'}), "hi"},
        {Bytes({0xFF, 0xFE, 'h', 0, 0xE9, 0}), "h\xC3\xA9"},                // UTF-16 LE
        {Bytes({0xFE, 0xFF, 0xD8, 0x3D, 0xDE, 0x00}), "\xF0\x9F\x98\x80"},  // UTF-16 BE surrogate pair
        {Bytes({'a', 0xC3, 'b', 0xFF}), "a\xEF\xBF\xBD"
                                        "b\xEF\xBF\xBD"},  // ill-formed UTF-8
    };
    for (auto& c : cases) {
        c.stream.Seek(c.stream.Length());  // reading starts from 0 wherever the stream stood
        EXPECT_EQ(StreamHelper::StreamToString(c.stream), c.text);
        EXPECT_TRUE(c.stream.IsClosed());
        EXPECT_THROW(c.stream.Position(), std::logic_error);
    }
}

TEST(StreamHelper, FixedSizeStreamRefusesToGrow) {
    auto s = StreamHelper::StringToStream("abc");
    EXPECT_FALSE(s.CanGrow());
    s.Seek(1);
    s.Write(std::string_view("XY"));
    // XY filled positions 1 and 2 of the three bytes, so Z has no room; the text read afterwards
    // shows that the failed write changed nothing.
    EXPECT_THROW(s.Write(std::string_view("Z")), std::length_error);
    EXPECT_EQ(StreamHelper::StreamToString(s), "aXY");
}

TEST(StreamHelper, CopyToAndToArrayMoveEveryByteAcrossBufferBoundaries) {
    // Two full buffers and 7 bytes more, so the copy needs several rounds and ends on a partial
    // one. The byte pattern repeats every 256 positions and takes every value.
    std::string big(StreamHelper::CopyBufferSize * 2 + 7, '\0');
    for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 31);
    auto src = StreamHelper::StringToStream(big);
    src.Seek(5);
    MemoryStream out;
    StreamHelper::CopyTo(src, out);
    EXPECT_EQ(out.Length(), big.size() - 5);
    EXPECT_EQ(std::string(out.Bytes().begin(), out.Bytes().end()), big.substr(5));

    // The copy has read src to its end, yet ToArray returns all of it, including the first 5
    // bytes.
    const auto all = StreamHelper::ToArray(src);
    EXPECT_EQ(std::string(all.begin(), all.end()), big);
}

}  // namespace
