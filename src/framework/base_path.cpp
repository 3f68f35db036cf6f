/*
 * Composes resource paths by plain concatenation, with the folder getters feeding the ones that
 * take a name. A change to a base folder therefore moves the paths built on it. No getter checks
 * that a resource exists or adds a missing separator.
 */
#include "framework/base_path.hpp"

namespace Kelvra::Core {

namespace {
// Reserving the full length first avoids regrowth while appending. The views may refer to
// temporary strings, as in the calls below, since those live until the call has returned its own
// string.
std::string Join(std::string_view a, std::string_view b, std::string_view c = {}) {
    std::string out;
    out.reserve(a.size() + b.size() + c.size());
    out.append(a).append(b).append(c);
    return out;
}
}  // namespace

std::string BasePath::GetGameContextPath() { return "Scenes/GameContext"; }
std::string BasePath::GetResourceBasePath() { return "lang/common/"; }
std::string BasePath::GetLocalizedResourceBasePath() { return "lang/"; }
// Gives "lang/common/Templates/"; the localized variant gives "lang/Templates/".
std::string BasePath::GetTemplateBasePath() { return Join(GetResourceBasePath(), TemplateFolder); }
std::string BasePath::GetLocalizedTemplateBasePath() { return Join(GetLocalizedResourceBasePath(), TemplateFolder); }
std::string BasePath::GetJSONPath(std::string_view name) { return Join("JSON/", name); }
// For "3" the result is "lang/common/Templates/Stage/StageMap3".
std::string BasePath::GetStageMapPath(std::string_view name) {
    return Join(GetTemplateBasePath(), "Stage/StageMap", name);
}
std::string BasePath::GetCharacterPath(std::string_view name) {
    return Join(GetTemplateBasePath(), "Characters/", name);
}
std::string BasePath::GetBattleEffectPath(std::string_view name) {
    return Join(GetTemplateBasePath(), "Battle/Effects/", name);
}
std::string BasePath::GetSpriteCollectionPath(std::string_view name) {
    return Join(GetTemplateBasePath(), "SpriteCollections/", name);
}
std::string BasePath::GetProjectilePath(std::string_view name) {
    return Join(GetTemplateBasePath(), "Projectiles/", name);
}
std::string BasePath::GetDropItemPath(std::string_view name) { return Join(GetTemplateBasePath(), "DropItems/", name); }
std::string BasePath::GetLoadingIconPath(std::string_view name) {
    return Join(GetTemplateBasePath(), "LoadingIcon/", name);
}

}  // namespace Kelvra::Core
