#include "framework/stream_helper.hpp"

#include <algorithm>
#include <stdexcept>

namespace Kelvra::Core {

MemoryStream MemoryStream::Growable(std::vector<std::uint8_t> bytes) {
    MemoryStream s;
    s.bytes_ = std::move(bytes);
    return s;
}

MemoryStream MemoryStream::FixedSize(std::vector<std::uint8_t> bytes) {
    MemoryStream s;
    s.bytes_ = std::move(bytes);
    s.growable_ = false;
    return s;
}

void MemoryStream::CheckOpen() const {
    if (closed_) throw std::logic_error("Cannot access a closed stream.");
}

std::size_t MemoryStream::Read(std::span<std::uint8_t> buffer) {
    CheckOpen();
    // Seek may have left the position past the end; returning here keeps the unsigned subtraction
    // below from wrapping around.
    if (position_ >= bytes_.size()) return 0;
    const std::size_t n = std::min(buffer.size(), bytes_.size() - position_);
    std::copy_n(bytes_.begin() + static_cast<std::ptrdiff_t>(position_), n, buffer.begin());
    position_ += n;
    return n;
}

void MemoryStream::Write(std::span<const std::uint8_t> data) {
    CheckOpen();
    // An empty write returns before the growth step, so it neither extends the stream nor throws,
    // even when the position lies past the end.
    if (data.empty()) return;
    const std::size_t end = position_ + data.size();
    if (end > bytes_.size()) {
        // Thrown before anything is modified, so content and position stay as they were.
        if (!growable_) throw std::length_error("Memory stream is not expandable.");
        // New bytes start as zero, which also fills a gap left by Seek: length 4, position 6 and 2
        // bytes of data give length 8 with bytes 4 and 5 zero.
        bytes_.resize(end);
    }
    std::copy(data.begin(), data.end(), bytes_.begin() + static_cast<std::ptrdiff_t>(position_));
    position_ = end;
}

void MemoryStream::Write(std::string_view text) {
    // Only the characters are written, with no length prefix or terminator.
    Write(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

void MemoryStream::Seek(std::size_t position) {
    CheckOpen();
    position_ = position;
}

std::size_t MemoryStream::Position() const {
    CheckOpen();
    return position_;
}

std::size_t MemoryStream::Length() const {
    CheckOpen();
    return bytes_.size();
}

const std::vector<std::uint8_t>& MemoryStream::Bytes() const {
    CheckOpen();
    return bytes_;
}

namespace {

constexpr char32_t Replacement = 0xFFFD;

// Spreads the code point over one to four bytes, six bits per continuation byte: U+20AC becomes E2
// 82 AC. Surrogates are not checked here; the decoders must not pass them.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Well-formed UTF-8 is copied; each maximal ill-formed subsequence becomes one U+FFFD.
std::string DecodeUtf8(std::span<const std::uint8_t> in) {
    std::string out;
    out.reserve(in.size());
    std::size_t i = 0;
    while (i < in.size()) {
        const std::uint8_t b = in[i];
        if (b < 0x80) {
            out += static_cast<char>(b);
            ++i;
            continue;
        }
        int need = 0;
        // Bounds for the first continuation byte only. The narrower ranges below reject overlong
        // forms (E0, F0), surrogates (ED) and values above U+10FFFF (F4).
        std::uint8_t lo = 0x80, hi = 0xBF;
        if (b >= 0xC2 && b <= 0xDF) {
            need = 1;
        } else if (b >= 0xE0 && b <= 0xEF) {
            need = 2;
            if (b == 0xE0) lo = 0xA0;
            if (b == 0xED) hi = 0x9F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            need = 3;
            if (b == 0xF0) lo = 0x90;
            if (b == 0xF4) hi = 0x8F;
        } else {
            // Reached by stray continuation bytes and by C0, C1 and F5 to FF, which cannot start a
            // sequence.
            AppendUtf8(out, Replacement);
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        int got = 0;
        while (got < need && j < in.size()) {
            const std::uint8_t c = in[j];
            const std::uint8_t l = got == 0 ? lo : 0x80;
            const std::uint8_t h = got == 0 ? hi : 0xBF;
            // The offending byte is not consumed, so the outer loop examines it as a new start: E2
            // 82 41 gives one U+FFFD and then the letter A.
            if (c < l || c > h) break;
            ++j;
            ++got;
        }
        if (got == need) {
            out.append(reinterpret_cast<const char*>(in.data() + i), j - i);
        } else {
            AppendUtf8(out, Replacement);
        }
        i = j;
    }
    return out;
}

std::string DecodeUtf16(std::span<const std::uint8_t> in, bool bigEndian) {
    std::string out;
    out.reserve(in.size());
    auto unit = [&](std::size_t k) -> char32_t {
        const std::uint8_t a = in[k], b = in[k + 1];
        return bigEndian ? static_cast<char32_t>((a << 8) | b) : static_cast<char32_t>((b << 8) | a);
    };
    std::size_t i = 0;
    while (i + 1 < in.size()) {
        const char32_t u = unit(i);
        i += 2;
        if (u >= 0xD800 && u <= 0xDBFF) {
            if (i + 1 < in.size()) {
                const char32_t v = unit(i);
                if (v >= 0xDC00 && v <= 0xDFFF) {
                    i += 2;
                    AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (v - 0xDC00));
                    continue;
                }
            }
            AppendUtf8(out, Replacement);
        } else if (u >= 0xDC00 && u <= 0xDFFF) {
            AppendUtf8(out, Replacement);
        } else {
            AppendUtf8(out, u);
        }
    }
    if (i < in.size()) AppendUtf8(out, Replacement);  // a lone trailing byte
    return out;
}

}  // namespace

std::string StreamHelper::StreamToString(MemoryStream& stream) {
    // The bytes must be taken before Close, because seeking and reading throw on a closed stream.
    const std::vector<std::uint8_t> bytes = ToArray(stream);
    stream.Close();
    const std::span<const std::uint8_t> all(bytes);
    if (all.size() >= 3 && all[0] == 0xEF && all[1] == 0xBB && all[2] == 0xBF) return DecodeUtf8(all.subspan(3));
    if (all.size() >= 2 && all[0] == 0xFF && all[1] == 0xFE) return DecodeUtf16(all.subspan(2), false);
    if (all.size() >= 2 && all[0] == 0xFE && all[1] == 0xFF) return DecodeUtf16(all.subspan(2), true);
    return DecodeUtf8(all);
}

MemoryStream StreamHelper::StringToStream(std::string_view src) {
    return MemoryStream::FixedSize(std::vector<std::uint8_t>(src.begin(), src.end()));
}

void StreamHelper::CopyTo(MemoryStream& input, MemoryStream& output) {
    std::vector<std::uint8_t> buffer(CopyBufferSize);
    while (const std::size_t n = input.Read(buffer)) output.Write(std::span<const std::uint8_t>(buffer.data(), n));
}

std::vector<std::uint8_t> StreamHelper::ToArray(MemoryStream& stream) {
    stream.Seek(0);
    // A default stream is growable, so it can take input of whatever length.
    MemoryStream copy;
    CopyTo(stream, copy);
    return copy.Bytes();
}

}  // namespace Kelvra::Core
