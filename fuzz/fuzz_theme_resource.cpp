// The theme asset reader over arbitrary JSON: no crash; an accepted asset has themes with 19 or
// more sprite paths each and reads back the same from its own JSON form.
#include <cstddef>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "play/theme_resource.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const nlohmann::json asset = nlohmann::json::parse(data, data + size, nullptr, false);
    if (asset.is_discarded()) return 0;
    const auto parsed = ThemeResource::FromJson(asset);
    if (!parsed) {
        if (parsed.error().empty()) __builtin_trap();
        return 0;
    }
    const auto& themes = *parsed;
    if (themes->ThemeCount() < 1) __builtin_trap();
    for (const auto& theme : themes->Themes())
        if (theme->spritePaths.size() < static_cast<std::size_t>(ThemeResource::kMinSprites)) __builtin_trap();
    const auto reparsed = ThemeResource::FromJson(themes->ToJson());
    if (!reparsed) __builtin_trap();
    const auto& again = *reparsed;
    if (again->ThemeCount() != themes->ThemeCount()) __builtin_trap();
    for (int i = 0; i < themes->ThemeCount(); ++i) {
        if (again->Item(i)->id != themes->Item(i)->id || again->Item(i)->name != themes->Item(i)->name ||
            again->Item(i)->spritePaths != themes->Item(i)->spritePaths)
            __builtin_trap();
    }
    // Lookups stay inside the list whatever the index.
    if (themes->Item(-1) != themes->Item(0) || themes->Item(1 << 30) != themes->Item(themes->ThemeCount() - 1))
        __builtin_trap();
    return 0;
}
