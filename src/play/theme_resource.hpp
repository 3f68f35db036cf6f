#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "host/result.hpp"
#include "play/theme.hpp"

// The list of tile themes, one per application, loaded from the JSON data asset "ThemeResource"
// on first use and cached for the engine's lifetime (one engine per process in the game).
//
// Asset format:
//   { "themes": [ { "id": "<guid>", "name": "Classic",
//                   "sprites": ["<sprite path of face 0>", ..., "<face 18>"] }, ... ] }
// Each sprite path is a sprite resource (host::Resources::LoadSprite) registered by the art
// generator before the first use; an empty path or one with nothing registered gives that face
// no sprite. The first theme is the default.
//
// The current theme is not kept here: it is the id stored by Settings::CurrentTheme in the
// current save area. An absent or empty id means the first theme.
class ThemeResource {
public:
    static constexpr const char* kResourcePath = "ThemeResource";
    // A theme needs faces 0 to 18 for the board view.
    static constexpr int kMinSprites = 19;

    // The loaded list, or nullptr (logged once per engine) when the asset is missing or malformed,
    // or when no engine is running.
    static ThemeResource* Instance();

    // Parses the asset: the list, or what is wrong with the asset. Sprites are resolved through the
    // current engine's resources; without an engine they stay empty.
    static host::Result<std::unique_ptr<ThemeResource>> FromJson(const nlohmann::json& asset);
    // The asset form of this list (ids, names and sprite paths).
    nlohmann::json ToJson() const;

    const std::vector<std::shared_ptr<Theme>>& Themes() const { return themes; }
    int ThemeCount() const { return static_cast<int>(themes.size()); }
    // The theme at `index` clamped to 0 .. ThemeCount - 1; nullptr only for an empty list.
    Theme* Item(int index) const;
    std::shared_ptr<Theme> ItemShared(int index) const;
    // The first theme whose id equals `id` exactly, or nullptr.
    Theme* Item(std::string_view id) const;
    // Position of `theme` in the list, -1 when absent.
    int GetIndex(const Theme* theme) const;

    // The theme of the stored current-theme id: the first theme when nothing (or "") is stored.
    // A stored id that names no theme (a theme removed from the asset) also gives the first theme,
    // so the board always has faces.
    Theme* CurrentTheme() const;
    // Stores `theme`'s id as the current theme of the current save area.
    void SetCurrentTheme(const Theme& theme);

    // Asset preparation: unlocks the first theme if it is not, then numbers every theme's Index.
    void Initialize();
    // GenerateID on every theme in list order.
    void GenerateID();

    std::vector<std::shared_ptr<Theme>> themes;
};
