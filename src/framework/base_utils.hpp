#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Kelvra::Core {

// Static helpers: template and resource loading with a preload cache, path texts, numbers.
class BaseUtils {
public:
    // The text after the last "/" up to the last "." (to the end when there is no "."):
    // ui/star.png gives star, star gives star, a/b.c.png gives b.c. A "." before the last "/" is
    // part of a folder name, so a.b/c gives c.
    static std::string GetFilenameWithoutExtension(std::string_view path);
    // The text before the last "/", or the whole path when it holds no "/": ui/atlas gives ui.
    static std::string GetDirname(std::string_view path);

    // The decimal digits of value, most significant first; empty for 0 and negative values.
    static std::vector<int> NumbersIn(int value);

    // True when the animation state's name is name followed by a number from 0 to 999 written
    // without leading zeros (Idle0 ... Idle999).
    static bool IsAnimStateStartWith(std::string_view stateName, std::string_view name);
};

} // namespace Kelvra::Core
