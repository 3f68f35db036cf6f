#include "framework/texture_manager.hpp"

#include "framework/base_utils.hpp"
#include "framework/dont_destroy.hpp"
#include "framework/resource_catalog.hpp"
#include "host/game_object.hpp"
#include "host/log.hpp"
#include "host/resources.hpp"

namespace Kelvra::Core {

namespace {
host::Handle<TextureManager>& TheInstance() {
    static host::Handle<TextureManager> instance;
    return instance;
}

std::string Localized(std::string_view path) {
    std::string full(TextureManager::LANG);
    full += path;
    return full;
}
}  // namespace

TextureManager* TextureManager::Instance() {
    TextureManager* service = TheInstance().get();
    if (service && !service->destroyRequested()) return service;
    host::GameObject* object = host::GameObject::Create("TextureManager");
    object->AddComponent<DontDestroy>();
    service = object->AddComponent<TextureManager>();
    // Awake fills only an empty handle, so a former instance still awaiting destruction has to be
    // replaced here.
    TheInstance() = host::Handle<TextureManager>(service);
    return service;
}

void TextureManager::Awake() {
    // A component that wakes while another is registered leaves that one in place.
    if (!TheInstance()) TheInstance() = host::Handle<TextureManager>(this);
}

void TextureManager::RegisterJSON(nlohmann::ordered_json textureJSON) {
    textureJSON_ = SpriteSheetIndex(std::move(textureJSON));
}

bool TextureManager::RegisterJSONText(std::string_view text) {
    auto index = SpriteSheetIndex::Parse(text);
    if (!index) {
        host::Log::Error("TextureManager::RegisterJSONText the sprite-sheet index is not JSON");
        return false;
    }
    textureJSON_ = std::move(index);
    return true;
}

host::SpritePtr TextureManager::LoadTexture(const std::string& path) {
    // Sprites that came from a sheet are not in this map; they go through LoadNewTexture again and
    // are found in AllSheets there.
    if (auto it = AllSprites.find(path); it != AllSprites.end()) return it->second;
    return LoadNewTexture(path);
}

host::SpritePtr TextureManager::LoadNewTexture(const std::string& path) {
    if (host::SpritePtr sprite = host::Resources::LoadSprite(Localized(path))) {
        AllSprites[path] = sprite;
        UpdateCount();
        return sprite;
    }
    if (textureJSON_) {
        if (auto sheet = textureJSON_->FindSheet(path)) return LoadSpriteFromSpriteSheet(path, *sheet);
    }
    host::Log::Error("TextureManager::LoadNewTexture Cannot load texture at " + path);
    return nullptr;
}

host::SpritePtr TextureManager::LoadSpriteFromSpriteSheet(const std::string& path, const std::string& sheetPath) {
    auto sheet = AllSheets.find(sheetPath);
    if (sheet == AllSheets.end()) {
        // The entry is kept even if no sprite loads, so later requests fail without another load
        // until the sheet is unloaded.
        sheet = AllSheets.emplace(sheetPath, std::map<std::string, host::SpritePtr>{}).first;
        for (host::SpritePtr& sprite : ResourceCatalog::LoadAllSprites(Localized(sheetPath))) {
            // When two sprites of a sheet share a name, the later one replaces the earlier.
            if (sprite) sheet->second[sprite->name] = std::move(sprite);
        }
        UpdateCount();
    }
    const std::string name = BaseUtils::GetFilenameWithoutExtension(path);
    if (auto it = sheet->second.find(name); it != sheet->second.end()) return it->second;
    host::Log::Error("TextureManager::LoadSpriteFromSpriteSheet Cannot load texture at " + path);
    return nullptr;
}

void TextureManager::UpdateCount() {
    // The lists are rebuilt from scratch, so code that changes either map directly must call this
    // afterwards.
    spriteNames.clear();
    for (const auto& [path, sprite] : AllSprites) spriteNames.push_back(path);
    sheetNames.clear();
    for (const auto& [path, sprites] : AllSheets) sheetNames.push_back(path);
}

void TextureManager::UnloadTexture(const std::string& path) {
    if (auto it = AllSprites.find(path); it != AllSprites.end()) {
        AllSprites.erase(it);
        UpdateCount();
        return;
    }
    for (const auto& [sheetPath, sprites] : AllSheets) {
        const std::string dir = BaseUtils::GetDirname(sheetPath) + "/";
        if (path.compare(0, dir.size(), dir) != 0) continue;
        const std::string_view rest = std::string_view(path).substr(dir.size());
        if (sprites.count(std::string(rest)) != 0) {
            const std::string toUnload = sheetPath;  // the map entry goes away below
            UnloadSheet(toUnload);
            return;
        }
    }
}

void TextureManager::UnloadSheet(const std::string& sheetName) {
    AllSheets.erase(sheetName);
    UpdateCount();
}

void TextureManager::UnloadAllTextures() {
    AllSheets.clear();
    AllSprites.clear();
    UpdateCount();
}

}  // namespace Kelvra::Core
