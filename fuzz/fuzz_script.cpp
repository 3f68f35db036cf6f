// The headless script parser over arbitrary text: no crash, and what it accepts is well formed:
// commands in line order, every line number within the text, arguments inside their ranges.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/headless/script.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto parsed = script::Parse(text);
    int lines = 1;
    for (char c : text) lines += c == '\n';
    if (!parsed) {
        const script::ParseError& error = parsed.error();
        if (error.line < 1 || error.line > lines || error.message.empty()) __builtin_trap();
        return 0;
    }
    int previous = 0;
    for (const script::Command& c : *parsed) {
        if (c.line <= previous || c.line > lines) __builtin_trap();
        previous = c.line;
        using K = script::Command::Kind;
        switch (c.kind) {
            case K::Wait:
                if (!(c.seconds >= 0.0 && c.seconds <= 86400.0)) __builtin_trap();
                break;
            case K::Frames:
                if (c.frames < 0 || c.frames > 10'000'000) __builtin_trap();
                break;
            case K::Tap:
                if (!std::isfinite(c.x) || !std::isfinite(c.y)) __builtin_trap();
                break;
            case K::Click:
            case K::Dump:
            case K::Screenshot:
                if (c.text.empty() || c.text.find('\n') != std::string::npos) __builtin_trap();
                break;
            default: break;
        }
    }
    return 0;
}
