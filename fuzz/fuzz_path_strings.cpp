// Path and string helpers over arbitrary text: no crash, and the results keep their basic shape.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <unicode/utf8.h>

#include "framework/base_utils.hpp"
#include "framework/class_extensions.hpp"
#include "framework/stream_helper.hpp"

using Kelvra::Core::BaseUtils;
using Kelvra::Core::StreamHelper;
using Kelvra::Extensions::ClassExtensions;

namespace {
void Require(bool ok) {
    if (!ok) __builtin_trap();
}

// Characters of UTF-8 text, a malformed sequence counting as one.
std::size_t CodePoints(std::string_view text) {
    std::int64_t i = 0;
    std::size_t n = 0;
    while (i < static_cast<std::int64_t>(text.size())) {
        UChar32 c = 0;
        U8_NEXT(reinterpret_cast<const std::uint8_t*>(text.data()), i, static_cast<std::int64_t>(text.size()), c);
        (void)c;
        ++n;
    }
    return n;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // The first line is a name for the prefix helpers, the rest the text under test.
    const std::size_t nl = text.find('\n');
    const std::string_view name = nl == std::string_view::npos ? std::string_view{} : text.substr(0, nl);
    const std::string_view path = nl == std::string_view::npos ? text : text.substr(nl + 1);

    const std::string stem = BaseUtils::GetFilenameWithoutExtension(path);
    Require(path.find(stem) != std::string_view::npos);
    Require(stem.find('/') == std::string::npos);
    const std::string dir = BaseUtils::GetDirname(path);
    Require(path.substr(0, dir.size()) == dir);
    Require(ClassExtensions::GetFileNameOnly(path) == stem);

    const std::string under = ClassExtensions::CamelCase2Underscore(path);
    for (const char c : under) Require(c < 'A' || c > 'Z');
    const std::string camel = ClassExtensions::UnderscoreToCamel(path);
    // Case changes map one character to one character; its bytes may grow or shrink.
    Require(camel.find('_') == std::string::npos && CodePoints(camel) <= CodePoints(path));
    Require(CodePoints(ClassExtensions::PascalToCamel(path)) == CodePoints(path));
    (void)BaseUtils::IsAnimStateStartWith(path, name);

    auto stream = StreamHelper::StringToStream(text);
    const std::string decoded = StreamHelper::StreamToString(stream);
    Require(stream.IsClosed());
    auto again = StreamHelper::StringToStream(decoded);
    // Decoded text is valid UTF-8, so a second decode gives it back unchanged unless it starts
    // with an encoded U+FEFF, which reads as a byte-order mark.
    if (decoded.rfind("\xEF\xBB\xBF", 0) != 0) {
        Require(StreamHelper::StreamToString(again) == decoded);
    }
    return 0;
}
