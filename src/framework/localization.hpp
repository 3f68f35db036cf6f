#pragma once
// Library for other games: shipped with the framework, not called by this game (README.md, "Library and game").

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/routine.hpp"

namespace Kelvra::Core {

// The text-lookup service. No text tables are loaded: every text asked for comes back as its key
// with a leading "*", which marks untranslated texts on screen.
class Localization {
public:
    // The service, made on first use.
    static Localization& Instance();

    // Waits one frame and ends; loads nothing.
    host::Routine Load();

    // "*" followed by key. The data and threshold are accepted for callers that format texts and
    // are not used.
    static std::string GetText(std::string_view key, const std::vector<std::string>& data = {}, int threshold = 0);
    std::string GetLocalizedText(std::string_view key, const std::vector<std::string>& data = {},
                                 int threshold = 0) const;

    // Text tables; nothing fills them.
    nlohmann::json content;

private:
    Localization() = default;
};

}  // namespace Kelvra::Core
