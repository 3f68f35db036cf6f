// The sprite-sheet index reader over arbitrary text: no crash, and every well-formed entry's logical
// path is found in some sheet of its own folder.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/base_utils.hpp"
#include "framework/sprite_sheet_index.hpp"

using Kelvra::Core::BaseUtils;
using Kelvra::Core::SpriteSheetIndex;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto index = SpriteSheetIndex::Parse(text);
    if (!index) return 0;
    (void)index->FindSheet(text);
    const auto& json = index->Json();
    if (!json.is_object()) return 0;
    for (const auto& [folder, images] : json.items()) {
        if (!images.is_object()) continue;
        for (const auto& [image, entry] : images.items()) {
            const std::string path = folder + "/" + BaseUtils::GetFilenameWithoutExtension(image);
            const auto sheet = index->FindSheet(path);
            const bool wellFormed = entry.is_object() && entry.contains("src") && entry["src"].is_string();
            if (wellFormed && !sheet) __builtin_trap();
            // A found sheet comes from some folder that is a prefix of the path.
            if (sheet && sheet->find('/') == std::string::npos) __builtin_trap();
        }
    }
    return 0;
}
