#pragma once
// Library for other games: shipped with the framework, not called by this game (README.md, "Library and game").

#include <string>
#include <string_view>

namespace Kelvra::Core {

// Resource path formats. Every path is relative to the root of the host's resource store and uses
// "/" as separator. Folder paths end with "/" so that a name can be appended directly.
class BasePath {
public:
    // The folder of template objects inside a resource base path.
    static constexpr std::string_view TemplateFolder = "Templates/";

    static std::string GetGameContextPath();
    static std::string GetResourceBasePath();
    static std::string GetLocalizedResourceBasePath();
    static std::string GetTemplateBasePath();
    static std::string GetLocalizedTemplateBasePath();
    static std::string GetJSONPath(std::string_view name);
    // No "/" is put between "StageMap" and the name: stage maps are named StageMap1, StageMap2...
    static std::string GetStageMapPath(std::string_view name);
    static std::string GetCharacterPath(std::string_view name);
    static std::string GetBattleEffectPath(std::string_view name);
    static std::string GetSpriteCollectionPath(std::string_view name);
    static std::string GetProjectilePath(std::string_view name);
    static std::string GetDropItemPath(std::string_view name);
    static std::string GetLoadingIconPath(std::string_view name);
};

}  // namespace Kelvra::Core
