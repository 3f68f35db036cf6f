#pragma once
// Library for other games: shipped with the framework, not called by this game (README.md, "Library and game").

#include <string>
#include <vector>

#include "host/resources.hpp"
#include "host/sprite.hpp"

namespace Kelvra::Core {

// What the framework needs from the resource store beyond single look-ups: the templates of a
// folder, and the sprites of a sprite sheet. The host's store answers by exact path only, so
// templates meant for folder preloading and sheets are registered here; the templates also go to
// the host's store, so every single look-up finds them as usual.
class ResourceCatalog {
public:
    // Registers the template with the host and remembers it for TemplatesIn.
    static void RegisterTemplate(const std::string& path, host::TemplateBuilder builder);
    // The templates registered here that still exist in the host's store and lie directly in
    // `folder` (folder + name, name without "/"), in registration order, each held by its builder
    // (so it keeps building what was registered here even if the store's entry is replaced).
    struct FolderTemplate {
        std::string path;
        host::Template tmpl;
    };
    static std::vector<FolderTemplate> TemplatesIn(const std::string& folder);

    // A sheet: every sprite cut from one texture, under the sheet's path.
    static void RegisterSheet(const std::string& path, std::vector<host::SpritePtr> sprites);
    // The sprites of the sheet at `path`; empty when there is none.
    static std::vector<host::SpritePtr> LoadAllSprites(const std::string& path);
    static void UnregisterSheet(const std::string& path);

    // Forgets everything registered here (the host's store is left as it is).
    static void Clear();
};

}  // namespace Kelvra::Core
