#pragma once
// Library for other games: shipped with the framework, not called by this game (README.md, "Library and game").

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/sprite_sheet_index.hpp"
#include "host/component.hpp"
#include "host/sprite.hpp"

namespace Kelvra::Core {

// Loads sprites by logical path: a standalone sprite resource at "lang/" + path, else the sprite of
// that name out of the sheet that the registered sheet index names for the path. Whatever it
// loaded stays cached until it, its sheet or everything is unloaded; there is no reference count.
//
// Unloading drops the service's references. The host's resource store keeps what is registered
// there, so an unloaded sprite or sheet is loaded afresh by the next request.
class TextureManager : public host::Component {
public:
    static constexpr std::string_view LANG = "lang/";

    // The service; when there is none (or it was destroyed), a new object "TextureManager" that
    // survives scene loads is made to carry it.
    static TextureManager* Instance();

    // Stores the sheet index, replacing an earlier one. Keys are searched in the index's own order.
    void RegisterJSON(nlohmann::ordered_json textureJSON);
    // Reads the index from its JSON text (in the text's key order). A text that is not JSON is
    // logged as an error and leaves the registered index as it was; returns whether it was read.
    bool RegisterJSONText(std::string_view text);
    // The registered index; none until RegisterJSON.
    const std::optional<SpriteSheetIndex>& textureJSON() const { return textureJSON_; }

    host::SpritePtr LoadTexture(const std::string& path);
    // Loads without looking at the standalone cache. With no index registered, a path that is not
    // a standalone sprite is not found (the same error as for a path missing from the index).
    host::SpritePtr LoadNewTexture(const std::string& path);
    host::SpritePtr LoadSpriteFromSpriteSheet(const std::string& path, const std::string& sheetPath);
    void UpdateCount();
    // Unloads the standalone sprite of the path, or else the whole sheet that holds it.
    void UnloadTexture(const std::string& path);
    void UnloadSheet(const std::string& sheetName);
    void UnloadAllTextures();

    // Standalone sprites by the path they were asked for.
    std::map<std::string, host::SpritePtr> AllSprites;
    // Loaded sheets by sheet path, each with its sprites by name.
    std::map<std::string, std::map<std::string, host::SpritePtr>> AllSheets;
    // Mirrors of the two maps' keys, refreshed by UpdateCount.
    std::vector<std::string> spriteNames;
    std::vector<std::string> sheetNames;

    void Awake() override;

private:
    std::optional<SpriteSheetIndex> textureJSON_;
};

}  // namespace Kelvra::Core
