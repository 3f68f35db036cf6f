#include "framework/resource_catalog.hpp"

#include <algorithm>
#include <map>

#include "host/engine.hpp"

namespace Kelvra::Core {

namespace {
struct Catalog {
    std::vector<std::pair<std::string, host::TemplateBuilder>> templates;
    std::map<std::string, std::vector<host::SpritePtr>, std::less<>> sheets;
};
// Registrations belong to the engine whose store holds the templates; without an engine a
// process-wide catalogue serves.
Catalog& TheCatalog() {
    if (host::Engine* engine = host::Engine::Current()) return engine->Service<Catalog>();
    static Catalog catalog;
    return catalog;
}
}  // namespace

void ResourceCatalog::RegisterTemplate(const std::string& path, host::TemplateBuilder builder) {
    host::Resources::RegisterTemplate(path, builder);
    auto& entries = TheCatalog().templates;
    auto it = std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.first == path; });
    if (it != entries.end()) {
        // Replacing in place keeps the path at its first position, so registering it again does
        // not change the order TemplatesIn reports.
        it->second = std::move(builder);
    } else {
        entries.emplace_back(path, std::move(builder));
    }
}

std::vector<ResourceCatalog::FolderTemplate> ResourceCatalog::TemplatesIn(const std::string& folder) {
    std::vector<FolderTemplate> out;
    for (const auto& [path, builder] : TheCatalog().templates) {
        // The folder is a plain text prefix and needs its trailing slash. With "Items/", the path
        // "Items/Coin" passes and "Items/Old/Coin" fails the next test. With "Items", even
        // "Items/Coin" fails there, because the slash itself is found at index 5.
        if (path.size() <= folder.size() || path.compare(0, folder.size(), folder) != 0) continue;
        if (path.find('/', folder.size()) != std::string::npos) continue;
        if (host::Resources::HasTemplate(path)) out.push_back({path, host::Template(builder)});
    }
    return out;
}

void ResourceCatalog::RegisterSheet(const std::string& path, std::vector<host::SpritePtr> sprites) {
    TheCatalog().sheets[path] = std::move(sprites);
}

std::vector<host::SpritePtr> ResourceCatalog::LoadAllSprites(const std::string& path) {
    const auto& sheets = TheCatalog().sheets;
    auto it = sheets.find(path);
    return it == sheets.end() ? std::vector<host::SpritePtr>{} : it->second;
}

void ResourceCatalog::UnregisterSheet(const std::string& path) { TheCatalog().sheets.erase(path); }

void ResourceCatalog::Clear() {
    TheCatalog().templates.clear();
    TheCatalog().sheets.clear();
}

}  // namespace Kelvra::Core
