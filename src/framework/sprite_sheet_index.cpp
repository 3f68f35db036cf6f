#include "framework/sprite_sheet_index.hpp"

#include "framework/base_utils.hpp"

namespace Kelvra::Core {

std::optional<SpriteSheetIndex> SpriteSheetIndex::Parse(std::string_view text) {
    auto json = nlohmann::ordered_json::parse(text, nullptr, /*allow_exceptions=*/false);
    // With exceptions off, a syntax error shows up as a discarded value. Valid JSON that is not an
    // object passes here, and FindSheet then finds nothing in it.
    if (json.is_discarded()) return std::nullopt;
    return SpriteSheetIndex(std::move(json));
}

std::optional<std::string> SpriteSheetIndex::FindSheet(std::string_view path) const {
    if (!index_.is_object()) return std::nullopt;
    for (const auto& [folder, images] : index_.items()) {
        if (!images.is_object()) continue;
        // Cheap filter before any text is built: the path must start with the folder and a "/".
        if (path.size() <= folder.size() || path.compare(0, folder.size(), folder) != 0 || path[folder.size()] != '/') {
            continue;
        }
        // A matching folder does not end the search: for ui/icons/star, key ui leaves icons/star,
        // while a later key ui/icons leaves star.
        const std::string_view name = path.substr(folder.size() + 1);
        for (const auto& [image, entry] : images.items()) {
            if (!entry.is_object()) continue;
            const auto src = entry.find("src");
            if (src == entry.end() || !src->is_string()) continue;
            if (BaseUtils::GetFilenameWithoutExtension(image) != name) continue;
            return folder + "/" + BaseUtils::GetFilenameWithoutExtension(src->get_ref<const std::string&>());
        }
    }
    return std::nullopt;
}

}  // namespace Kelvra::Core
