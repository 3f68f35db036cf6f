#pragma once
// Library for other games: shipped with the framework, not called by this game (README.md, "Library and game").

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Kelvra::Core {

// An in-memory byte stream with a position. A growable stream extends its length when written past
// its end; a fixed-size stream keeps the length it was made with and refuses such writes. Every
// operation on a closed stream throws std::logic_error; a write past the end of a fixed-size stream
// throws std::length_error and writes nothing.
class MemoryStream {
public:
    // An empty growable stream.
    MemoryStream() = default;
    static MemoryStream Growable(std::vector<std::uint8_t> bytes = {});
    static MemoryStream FixedSize(std::vector<std::uint8_t> bytes);

    std::size_t Read(std::span<std::uint8_t> buffer);
    void Write(std::span<const std::uint8_t> data);
    void Write(std::string_view text);
    // Moves to an absolute position; a position past the end is allowed (reads there give nothing).
    void Seek(std::size_t position);
    std::size_t Position() const;
    std::size_t Length() const;
    bool CanGrow() const { return growable_; }
    void Close() { closed_ = true; }
    bool IsClosed() const { return closed_; }
    // The whole content, independent of the position.
    const std::vector<std::uint8_t>& Bytes() const;

private:
    void CheckOpen() const;

    std::vector<std::uint8_t> bytes_;
    std::size_t position_ = 0;
    bool growable_ = true;
    bool closed_ = false;
};

class StreamHelper {
public:
    static constexpr std::size_t CopyBufferSize = 16384;

    // Rewinds the stream, reads it to its end as text and closes it. A leading byte-order mark
    // selects the encoding (UTF-8, UTF-16 little or big endian) and is not part of the text;
    // without one the bytes are UTF-8. Byte sequences that are not valid in the encoding become
    // U+FFFD.
    static std::string StreamToString(MemoryStream& stream);
    // A fixed-size stream over the UTF-8 bytes of the text, positioned at 0.
    static MemoryStream StringToStream(std::string_view src);
    // Copies from the input's position to its end into the output at the output's position.
    static void CopyTo(MemoryStream& input, MemoryStream& output);
    // Seeks the stream to 0 and returns a copy of all its bytes (the stream is left at its end).
    static std::vector<std::uint8_t> ToArray(MemoryStream& stream);
};

}  // namespace Kelvra::Core
