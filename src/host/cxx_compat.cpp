/*
 * Turns floating-point numbers into short text and back, through <charconv> where the library's
 * feature macro announces it and through snprintf and strtod elsewhere. The C-library pair in
 * detail is compiled either way; the #if below only picks what the public functions call.
 */
#include "host/cxx_compat.hpp"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace host {

namespace detail {

std::string ShortestTextByPrintf(double value, bool asFloat) {
    if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    char buffer[40];
    // The fewest significant digits that read back as the same value.
    for (int digits = 1; digits <= 17; ++digits) {
        std::snprintf(buffer, sizeof buffer, "%.*g", digits, value);
        const double back = std::strtod(buffer, nullptr);
        // Comparing as floats stops sooner: 0.1f widens to 0.10000000149011612, yet "0.1" at one
        // digit already narrows back to it.
        if (asFloat ? static_cast<float>(back) == static_cast<float>(value) : back == value) break;
    }
    return buffer;
}

bool ParseFloatingByStrtod(std::string_view text, double& out) {
    if (text.empty() || text.size() > 400) return false;
    const unsigned char first = static_cast<unsigned char>(text.front());
    // strtod would skip leading white space and accept a plus sign, which from_chars refuses.
    if (first == '+' || first == ' ' || (first >= '\t' && first <= '\r')) return false;
    for (const char c : text)
        if (c == 'x' || c == 'X' || c == '\0') return false;
    // strtod needs a terminator, which a string_view does not promise.
    const std::string copy(text);
    char* end = nullptr;
    // strtod never clears errno, so a stale ERANGE would reject a good number.
    errno = 0;
    const double value = std::strtod(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size() || errno == ERANGE) return false;
    out = value;
    return true;
}

}  // namespace detail

#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L

std::string ShortestText(double value) {
    char buffer[40];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminator; result.ptr marks the end.
    return std::string(buffer, result.ptr);
}

std::string ShortestText(float value) {
    char buffer[40];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

bool ParseFloating(std::string_view text, double& out) {
    if (text.empty()) return false;
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [p, ec] = std::from_chars(text.data(), end, value);
    // "1.5a" parses without an error, and only p short of end reveals the leftover.
    if (ec != std::errc() || p != end) return false;
    out = value;
    return true;
}

#else

std::string ShortestText(double value) { return detail::ShortestTextByPrintf(value, false); }
std::string ShortestText(float value) { return detail::ShortestTextByPrintf(value, true); }
bool ParseFloating(std::string_view text, double& out) { return detail::ParseFloatingByStrtod(text, out); }

#endif

}  // namespace host
