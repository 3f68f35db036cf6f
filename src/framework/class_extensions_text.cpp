// The text and JSON helpers of ClassExtensions. They depend on nothing but the standard library and
// nlohmann-json, so the fuzz targets build this file on its own.
#include <cstdint>

#include "framework/class_extensions.hpp"

namespace Kelvra::Extensions {

namespace {

bool IsAsciiUpper(char c) { return c >= 'A' && c <= 'Z'; }
char AsciiLower(char c) { return IsAsciiUpper(c) ? static_cast<char>(c - 'A' + 'a') : c; }
char AsciiUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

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

} // namespace

std::string ClassExtensions::CamelCase2Underscore(std::string_view str) {
    std::string out;
    out.reserve(str.size() + str.size() / 2);
    for (std::size_t i = 0; i < str.size(); ++i) {
        if (i > 0 && IsAsciiUpper(str[i])) out += '_';
        out += AsciiLower(str[i]);
    }
    return out;
}

std::string ClassExtensions::UnderscoreToCamel(std::string_view str) {
    std::string out;
    out.reserve(str.size());
    std::size_t start = 0;
    while (true) {
        const std::size_t end = str.find('_', start);
        const std::string_view piece = str.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        // An empty piece (leading, trailing or doubled "_") contributes nothing.
        if (!piece.empty()) {
            out += AsciiUpper(piece.front());
            out.append(piece.substr(1));
        }
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    if (!out.empty()) out.front() = AsciiLower(out.front());
    return out;
}

std::string ClassExtensions::PascalToCamel(std::string_view str) {
    std::string out(str);
    if (!out.empty()) out.front() = AsciiLower(out.front());
    return out;
}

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

} // namespace Kelvra::Extensions
