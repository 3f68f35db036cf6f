#include "app/generated/game_assets.hpp"

#include <nlohmann/json.hpp>

#include "app/generated/placeholder_assets.hpp"
#include "host/engine.hpp"
#include "host/resources.hpp"
#include "play/theme_resource.hpp"

namespace game_assets {

bool Register(host::Engine& engine, std::string& error, const app::generated::ArtOptions& art) {
    app::generated::RegisterArtAndSound(engine, art);
    nlohmann::json asset = nlohmann::json::parse(kThemeResourceJson, nullptr, false);
    if (asset.is_discarded()) {
        error = "the theme asset is not valid JSON";
        return false;
    }
    // Check the shape before anything uses it.
    if (!ThemeResource::FromJson(asset, &error)) {
        error = "the theme asset: " + error;
        return false;
    }
    std::vector<std::vector<std::string>> paths;
    for (const auto& theme : asset["themes"]) paths.push_back(theme["sprites"].get<std::vector<std::string>>());
    host::Resources::RegisterJson(ThemeResource::kResourcePath, std::move(asset));
    placeholder_assets::RegisterMissing(paths);
    if (ThemeResource* themes = ThemeResource::Instance()) themes->Initialize();
    return true;
}

bool Register(std::string& error) {
    host::Engine* engine = host::Engine::Current();
    if (!engine) {
        error = "no engine is running";
        return false;
    }
    return Register(*engine, error);
}

}  // namespace game_assets
