#pragma once
// The parts of the C++20 library the game uses that one of its platforms' libraries lacks, in
// one place. The web build's libc++ (emscripten 3.1.6) has coroutines only as
// <experimental/coroutine> and no floating-point std::to_chars / std::from_chars; where the
// standard library has them (the desktop's libstdc++), they are used as they are.

#include <string>
#include <string_view>

#if __has_include(<coroutine>)
#include <coroutine>
namespace host::coro {
using std::coroutine_handle;
using std::noop_coroutine;
using std::suspend_always;
using std::suspend_never;
}  // namespace host::coro
#else
#include <experimental/coroutine>
namespace host::coro {
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace host::coro
#endif

namespace host {

// The shortest decimal text that reads back as the same value: "0.5", "1", "0.25", "1e+20".
std::string ShortestText(double value);
std::string ShortestText(float value);

// Reads `text` as one decimal floating-point number, the whole of it (no spaces, no sign "+",
// no hexadecimal), as std::from_chars does; false, leaving `out` alone, when it is not one or
// lies outside double's range.
bool ParseFloating(std::string_view text, double& out);

namespace detail {
// The versions built on the C library, for libraries without the floating-point <charconv>;
// always built so that the desktop's tests check them too.
std::string ShortestTextByPrintf(double value, bool asFloat);
bool ParseFloatingByStrtod(std::string_view text, double& out);
}  // namespace detail

}  // namespace host
