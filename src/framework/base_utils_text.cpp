// The path texts and number helpers of BaseUtils. Pure: the fuzz targets build this file on its own.
#include "framework/base_utils.hpp"

namespace Kelvra::Core {

std::string BaseUtils::GetFilenameWithoutExtension(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    std::size_t dot = path.rfind('.');
    // A "." that comes before the last "/" belongs to a folder name: the file has no extension.
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) dot = path.size();
    const std::size_t start = slash == std::string_view::npos ? 0 : slash + 1;
    return std::string(path.substr(start, dot - start));
}

std::string BaseUtils::GetDirname(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(0, slash));
}

std::vector<int> BaseUtils::NumbersIn(int value) {
    std::vector<int> digits;
    while (value > 0) {
        digits.push_back(value % 10);
        value /= 10;
    }
    return {digits.rbegin(), digits.rend()};
}

bool BaseUtils::IsAnimStateStartWith(std::string_view stateName, std::string_view name) {
    if (stateName.size() <= name.size() || stateName.substr(0, name.size()) != name) return false;
    const std::string_view suffix = stateName.substr(name.size());
    for (int i = 0; i <= 999; ++i) {
        if (suffix == std::to_string(i)) return true;
    }
    return false;
}

}  // namespace Kelvra::Core
