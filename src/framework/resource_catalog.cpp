#include "framework/resource_catalog.hpp"

#include <algorithm>
#include <map>

#include "host/engine.hpp"

namespace Kelvra::Core {

namespace {
struct Catalog {
    std::vector<std::string> templates;
    std::map<std::string, std::vector<host::SpritePtr>, std::less<>> sheets;
};
// Registrations belong to the engine whose store holds the templates; without an engine a
// process-wide catalogue serves.
Catalog& TheCatalog() {
    if (host::Engine* engine = host::Engine::Current()) return engine->Service<Catalog>();
    static Catalog catalog;
    return catalog;
}
} // namespace

void ResourceCatalog::RegisterTemplate(const std::string& path, host::TemplateBuilder builder) {
    host::Resources::RegisterTemplate(path, std::move(builder));
    auto& paths = TheCatalog().templates;
    if (std::find(paths.begin(), paths.end(), path) == paths.end()) paths.push_back(path);
}

std::vector<std::string> ResourceCatalog::TemplatesIn(const std::string& folder) {
    std::vector<std::string> out;
    for (const auto& path : TheCatalog().templates) {
        if (path.size() <= folder.size() || path.compare(0, folder.size(), folder) != 0) continue;
        if (path.find('/', folder.size()) != std::string::npos) continue;
        if (host::Resources::HasTemplate(path)) out.push_back(path);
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

} // namespace Kelvra::Core
