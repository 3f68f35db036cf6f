/*
 * Loads the theme list from its JSON asset, once per engine, and answers which theme is current.
 * Instance fills the engine's cache through FromJson, which checks each entry with ParseTheme
 * before loading its sprites. The current theme is stored by id in Settings, while list positions
 * serve rows and lookups by index.
 */
#include "play/theme_resource.hpp"

#include <nlohmann/json.hpp>

#include "game/settings.hpp"
#include "host/engine.hpp"
#include "host/log.hpp"
#include "host/resources.hpp"

namespace {

// The engine's cached list; `loaded` once the asset was tried, so a broken asset is reported once.
struct ThemeCache {
    // Stays null when the asset is missing or malformed, and Instance then returns nullptr.
    std::unique_ptr<ThemeResource> resource;
    bool loaded = false;
};

// Fills `theme` as it goes, so after a failure it may be half filled and must be dropped.
// `position` serves only the error texts.
host::Status ParseTheme(const nlohmann::json& entry, std::size_t position, Theme& theme) {
    const std::string where = "theme " + std::to_string(position);
    if (!entry.is_object()) return host::Fail(where + " is not an object");
    // The id may be absent; GenerateID can supply one later. A present id of another type is an
    // error.
    if (auto it = entry.find("id"); it != entry.end()) {
        if (!it->is_string()) return host::Fail(where + ": \"id\" is not a string");
        theme.id = it->get<std::string>();
    }
    auto name = entry.find("name");
    if (name == entry.end() || !name->is_string()) return host::Fail(where + ": \"name\" is missing or not a string");
    theme.name = name->get<std::string>();
    auto sprites = entry.find("sprites");
    if (sprites == entry.end() || !sprites->is_array())
        return host::Fail(where + ": \"sprites\" is missing or not an array");
    for (const auto& path : *sprites) {
        if (!path.is_string()) return host::Fail(where + ": a sprite path is not a string");
        theme.spritePaths.push_back(path.get<std::string>());
    }
    // Counts entries, not loadable sprites: an empty path still holds its face's place.
    if (theme.spritePaths.size() < static_cast<std::size_t>(ThemeResource::kMinSprites))
        return host::Fail(where + " (\"" + theme.name + "\") lists " + std::to_string(theme.spritePaths.size()) +
                          " sprites; faces 0 to 18 need " + std::to_string(ThemeResource::kMinSprites));
    return host::Ok();
}

}  // namespace

ThemeResource* ThemeResource::Instance() {
    host::Engine* engine = host::Engine::Current();
    if (!engine) return nullptr;
    auto& cache = engine->Service<ThemeCache>();
    if (!cache.loaded) {
        // Set before loading, so a failed attempt is not repeated on every call.
        cache.loaded = true;
        const nlohmann::json* asset = host::Resources::LoadJson(kResourcePath);
        if (!asset) {
            host::Log::Error("ThemeResource: no data asset \"ThemeResource\"; tiles have no faces");
        } else {
            host::Result<std::unique_ptr<ThemeResource>> parsed = FromJson(*asset);
            if (parsed)
                cache.resource = std::move(parsed).value();
            else
                host::Log::Error("ThemeResource: " + parsed.error());
        }
    }
    return cache.resource.get();
}

// All or nothing: the first bad entry fails the whole list, and the themes parsed before it are
// discarded.
host::Result<std::unique_ptr<ThemeResource>> ThemeResource::FromJson(const nlohmann::json& asset) {
    if (!asset.is_object()) return host::Fail("the asset is not a JSON object");
    auto list = asset.find("themes");
    if (list == asset.end() || !list->is_array()) return host::Fail("\"themes\" is missing or not an array");
    if (list->empty()) return host::Fail("\"themes\" is empty");
    auto resource = std::make_unique<ThemeResource>();
    // Without an engine the list is still parsed and keeps its paths, but every sprite stays null.
    const bool withEngine = host::Engine::Current() != nullptr;
    std::size_t position = 0;
    for (const auto& entry : *list) {
        auto theme = std::make_shared<Theme>();
        if (const host::Status parsed = ParseTheme(entry, position, *theme); !parsed) return host::Fail(parsed.error());
        theme->SetIndex(static_cast<int>(position));
        for (const auto& path : theme->spritePaths) {
            host::SpritePtr sprite;
            if (withEngine && !path.empty() && host::Resources::IsValidPath(path))
                sprite = host::Resources::LoadSprite(path);
            // Pushed even when null, so that entry n remains face n; skipping one would shift all
            // later faces.
            theme->sprites.push_back(std::move(sprite));
        }
        resource->themes.push_back(std::move(theme));
        ++position;
    }
    return resource;
}

// Writes the paths rather than the loaded sprites, so entries whose sprite is null keep their
// path. Index and unlock flag are left out.
nlohmann::json ThemeResource::ToJson() const {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& theme : themes)
        list.push_back({{"id", theme->id}, {"name", theme->name}, {"sprites", theme->spritePaths}});
    return {{"themes", std::move(list)}};
}

Theme* ThemeResource::Item(int index) const { return ItemShared(index).get(); }

// Clamps instead of failing: with four themes, -1 gives the first and 9 gives the last. Only an
// empty list yields nullptr. The shared pointer lets a caller keep the theme alive by itself,
// unlike the raw one from Item.
std::shared_ptr<Theme> ThemeResource::ItemShared(int index) const {
    if (themes.empty()) return nullptr;
    if (index < 0) index = 0;
    if (index >= ThemeCount()) index = ThemeCount() - 1;
    return themes[static_cast<std::size_t>(index)];
}

// The first match wins if two themes share an id.
Theme* ThemeResource::Item(std::string_view id) const {
    for (const auto& theme : themes)
        if (theme->id == id) return theme.get();
    return nullptr;
}

// Compares addresses, not ids, so a copy of a listed theme gives -1.
int ThemeResource::GetIndex(const Theme* theme) const {
    for (std::size_t i = 0; i < themes.size(); ++i)
        if (themes[i].get() == theme) return static_cast<int>(i);
    return -1;
}

// A stored id that matches no theme falls back to the first one, as does having none stored. The
// result is null only for an empty list.
Theme* ThemeResource::CurrentTheme() const {
    const std::optional<std::string> stored = Settings::CurrentTheme();
    if (!stored || stored->empty()) return Item(0);
    if (Theme* theme = Item(std::string_view(*stored))) return theme;
    return Item(0);
}

void ThemeResource::SetCurrentTheme(const Theme& theme) { Settings::SetCurrentTheme(theme.id); }

void ThemeResource::Initialize() {
    // The first theme is the fallback of CurrentTheme, so it must be unlocked; the flag is written
    // only if not yet set.
    if (!themes.empty() && !themes.front()->unlock()) themes.front()->Unlock();
    // Rows are placed by this index, so it has to follow the list's present order.
    for (std::size_t i = 0; i < themes.size(); ++i) themes[i]->SetIndex(static_cast<int>(i));
}

// Unlock flags are stored under a key built from the id, so ids should be in place before any flag
// is written.
void ThemeResource::GenerateID() {
    for (const auto& theme : themes) theme->GenerateID();
}
