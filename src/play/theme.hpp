#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/sprite.hpp"

// A tile theme: a named set of face sprites. Face number n of the board matrix is drawn with
// sprite n; entry 0 belongs to the empty cell and is never shown on an active tile.
//
// Themes are data: their ids, names and sprite paths come from the "ThemeResource" asset
// (see ThemeResource). The unlock flag is not part of the asset: it is kept in the preference
// store under the id followed by "unlock", as 1 (unlocked) or 0; only 1 counts as unlocked.
class Theme {
public:
    std::string id;                        // unique key; the value stored as the current theme
    std::string name;                      // title shown in the theme list
    std::vector<host::SpritePtr> sprites;  // entry n = face n; nullptr where the asset names no sprite
    std::vector<std::string> spritePaths;  // resource path of each entry, as the asset lists them

    // The theme's position in the theme list.
    int Index() const { return index_; }
    void SetIndex(int index) { index_ = index; }

    // Sprite `index`, or nullptr when the index is negative or not below the sprite count.
    host::SpritePtr GetSprite(int index) const;
    // The first sprite whose name is `spriteName`, or nullptr.
    host::SpritePtr GetSprite(std::string_view spriteName) const;

    // The stored unlock flag (preference key UnlockKey()).
    bool unlock() const;
    void SetUnlock(bool unlocked);
    void Unlock() { SetUnlock(true); }
    std::string UnlockKey() const { return id + "unlock"; }

    // Gives the theme a new GUID id when it has none (missing or empty); an existing id stays.
    void GenerateID();
    // Nothing to prepare for a single theme.
    void Initialize() {}

private:
    int index_ = 0;
};

// A random (version 4) GUID in its 36-character text form: lower-case hexadecimal digits in
// groups of 8-4-4-4-12 joined by hyphens. Drawn from the operating system's random source, so
// making ids never disturbs the game's seeded generator.
std::string NewGuidText();
// True for text of exactly that form.
bool IsGuidText(std::string_view text);
