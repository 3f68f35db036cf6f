// The text and JSON helpers of ClassExtensions. They depend on nothing but the standard library,
// nlohmann-json and ICU's character properties, so the fuzz targets build this file on its own.
#include <cstdint>

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include "framework/class_extensions.hpp"

namespace Kelvra::Extensions {

namespace {

// Case changes follow Unicode's simple case mapping (one code point to one code point, as ICU's
// u_tolower and u_toupper give it) over UTF-8 text. A malformed sequence is not a character: its bytes
// are kept as they are and are never upper case.
struct CodePoint {
    UChar32 c;          // negative for a malformed sequence
    std::size_t begin;  // its bytes in the text
    std::size_t end;
};

CodePoint NextCodePoint(std::string_view text, std::size_t at) {
    std::int64_t i = static_cast<std::int64_t>(at);
    const std::int64_t length = static_cast<std::int64_t>(text.size());
    UChar32 c = 0;
    U8_NEXT(reinterpret_cast<const std::uint8_t*>(text.data()), i, length, c);
    return {c, at, static_cast<std::size_t>(i)};
}

bool IsUpper(const CodePoint& cp) { return cp.c >= 0 && u_isupper(cp.c); }

// Appends the code point mapped by `map`, or its bytes unchanged when it is malformed.
void AppendMapped(std::string& out, std::string_view text, const CodePoint& cp, UChar32 (*map)(UChar32)) {
    if (cp.c < 0) {
        out.append(text.substr(cp.begin, cp.end - cp.begin));
        return;
    }
    char bytes[U8_MAX_LENGTH];
    std::int32_t n = 0;
    U8_APPEND_UNSAFE(bytes, n, map(cp.c));
    out.append(bytes, static_cast<std::size_t>(n));
}

UChar32 Lower(UChar32 c) { return u_tolower(c); }
UChar32 Upper(UChar32 c) { return u_toupper(c); }

// `text` with its first character mapped by `map` and the rest unchanged.
std::string MapFirst(std::string_view text, UChar32 (*map)(UChar32)) {
    if (text.empty()) return std::string();
    const CodePoint first = NextCodePoint(text, 0);
    std::string out;
    out.reserve(text.size() + U8_MAX_LENGTH);
    AppendMapped(out, text, first, map);
    out.append(text.substr(first.end));
    return out;
}

void AppendIndent(std::string& out, int level) {
    // The level can drop below zero when a quoted text holds closing brackets; no indentation then.
    for (int i = 0; i < level; ++i) out += ClassExtensions::INDENT_STRING;
}

template <class Json>
std::string FormatNode(const Json& node) {
    if (!node.is_object() && !node.is_array()) return "";
    // Invalid UTF-8 in a text made in code must not make the formatter throw: it is replaced.
    return ClassExtensions::ToStringFormatText(node.dump(-1, ' ', false, Json::error_handler_t::replace));
}

}  // namespace

std::string ClassExtensions::CamelCase2Underscore(std::string_view str) {
    std::string out;
    out.reserve(str.size() + str.size() / 2);
    for (std::size_t i = 0; i < str.size();) {
        const CodePoint cp = NextCodePoint(str, i);
        if (i > 0 && IsUpper(cp)) out += '_';
        AppendMapped(out, str, cp, Lower);
        i = cp.end;
    }
    return out;
}

std::string ClassExtensions::UnderscoreToCamel(std::string_view str) {
    std::string out;
    out.reserve(str.size());
    std::size_t start = 0;
    while (true) {
        const std::size_t end = str.find('_', start);
        const std::string_view piece =
            str.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        // An empty piece (leading, trailing or doubled "_") contributes nothing.
        out += MapFirst(piece, Upper);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return MapFirst(out, Lower);
}

std::string ClassExtensions::PascalToCamel(std::string_view str) { return MapFirst(str, Lower); }

std::string ClassExtensions::Concat(const std::vector<std::string>& strings) {
    std::size_t size = 0;
    for (const auto& s : strings) size += s.size();
    std::string out;
    out.reserve(size);
    for (const auto& s : strings) out += s;
    return out;
}

std::string ClassExtensions::GetFileNameOnly(std::string_view file) {
    const std::size_t slash = file.find_last_of('/');
    const std::string_view name = slash == std::string_view::npos ? file : file.substr(slash + 1);
    const std::size_t dot = name.find_last_of('.');
    return std::string(dot == std::string_view::npos ? name : name.substr(0, dot));
}

std::string ClassExtensions::ToStringFormatText(std::string_view json) {
    std::string out;
    out.reserve(json.size() * 2);
    std::size_t quotes = 0;
    int indent = 0;
    bool afterColon = false;
    for (const char c : json) {
        const std::size_t quotesBefore = quotes;
        if (c == '"') ++quotes;
        const bool colonMarked = afterColon;
        afterColon = (c == ':');
        if (c == ',' && quotesBefore % 2 == 0) {
            out += ',';
            out += LineBreak;
            AppendIndent(out, indent);
        } else if (c == '{' || c == '[') {
            if (colonMarked) {
                out += LineBreak;
                AppendIndent(out, indent);
            }
            out += c;
            out += LineBreak;
            AppendIndent(out, indent + 1);
            ++indent;
        } else if (c == '}' || c == ']') {
            --indent;
            out += LineBreak;
            AppendIndent(out, indent);
            out += c;
        } else {
            if (colonMarked) out += ' ';
            out += c;
        }
    }
    return out;
}

std::string ClassExtensions::ToStringFormat(const nlohmann::json& node) { return FormatNode(node); }
std::string ClassExtensions::ToStringFormat(const nlohmann::ordered_json& node) { return FormatNode(node); }

bool ClassExtensions::IsZero(double d) { return (d < 0 ? -d : d) < Epsilon; }
bool ClassExtensions::IsZero(float f) { return IsZero(static_cast<double>(f)); }

int ClassExtensions::ToAnimatorHash(std::string_view str) {
    // 32-bit FNV-1a over the UTF-8 bytes: stable across runs and platforms.
    std::uint32_t h = 2166136261u;
    for (const char c : str) {
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

}  // namespace Kelvra::Extensions
