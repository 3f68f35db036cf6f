/*
 * Registers generated art, theme data and placeholders in an order that matters: placeholders fill
 * only paths the art left empty, and the theme list is initialised last.
 */
#include "app/generated/game_assets.hpp"

#include <nlohmann/json.hpp>

#include "app/generated/placeholder_assets.hpp"
#include "host/engine.hpp"
#include "host/resources.hpp"
#include "play/theme_resource.hpp"

namespace game_assets {

host::Status Register(host::Engine& engine, const app::generated::ArtOptions& art) {
    app::generated::RegisterArtAndSound(engine, art);
    // With exceptions off, bad JSON comes back as a discarded value.
    nlohmann::json asset = nlohmann::json::parse(kThemeResourceJson, nullptr, false);
    if (asset.is_discarded()) return host::Fail("the theme asset is not valid JSON");
    // Check the shape before anything uses it.
    if (const auto themes = ThemeResource::FromJson(asset); !themes)
        return host::Fail("the theme asset: " + themes.error());
    // Copied out before `asset` is moved away below. The reads rely on the shape check above.
    std::vector<std::vector<std::string>> paths;
    for (const auto& theme : asset["themes"]) paths.push_back(theme["sprites"].get<std::vector<std::string>>());
    host::Resources::RegisterJson(ThemeResource::kResourcePath, std::move(asset));
    placeholder_assets::RegisterMissing(paths);
    if (ThemeResource* themes = ThemeResource::Instance()) themes->Initialize();
    return host::Ok();
}

host::Status Register() {
    host::Engine* engine = host::Engine::Current();
    // Checked here because the other overload needs an engine reference.
    if (!engine) return host::Fail("no engine is running");
    return Register(*engine);
}

}  // namespace game_assets
