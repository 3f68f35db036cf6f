#pragma once
// Library for other games: shipped with the framework, not called by this game (README.md, "Library and game").

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Kelvra::Core {

// The sprite-sheet index: which sheet holds the image of a logical sprite path.
//
// The index is a JSON object whose keys are folder names; each folder maps to an object whose keys
// are image file names (with extension, possibly with folders of their own); each image maps to an
// object whose member "src" is the file name of the sheet that holds it. Other members are ignored.
// Keys are searched in the index's own order (the text's order, not sorted), so the first entry in
// the text wins when two entries give the same logical path.
//
// A folder key F with image key I matches the logical path F + "/" + (I without folders and
// extension); the sheet path is then F + "/" + (the "src" text without folders and extension).
// Example: folder ui, image icons/star.png with "src" atlas.png: ui/star is found in sheet ui/atlas.
//
// Entries of another shape (a folder or image value that is not an object, a "src" that is missing
// or not a text) are no entries: the search goes past them.
class SpriteSheetIndex {
public:
    SpriteSheetIndex() = default;
    explicit SpriteSheetIndex(nlohmann::ordered_json index) : index_(std::move(index)) {}

    // The index of a JSON text, or nothing when the text is not JSON.
    static std::optional<SpriteSheetIndex> Parse(std::string_view text);

    // The sheet path that holds the logical path, or nothing when no entry matches.
    std::optional<std::string> FindSheet(std::string_view path) const;

    const nlohmann::ordered_json& Json() const { return index_; }

private:
    nlohmann::ordered_json index_;
};

}  // namespace Kelvra::Core
