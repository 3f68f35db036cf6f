#pragma once
// Library for other games: shipped with the framework, not called by this game (README.md, "Library and game").

#include <map>
#include <string>

#include <nlohmann/json.hpp>

namespace Kelvra::Core {

// The data version of the app's language, from the JSON resource "Config/config" (member "lang").
class AppVersion {
public:
    static inline const std::map<std::string, int> VERSION{{"en", 20160406}};

    // VERSION's entry for the config's "lang" text: 20160406 for "en". The config is loaded on first
    // use and kept; while it cannot be loaded, each call tries again. 0, with a warning in the log,
    // when there is no config, its "lang" is not a text, or VERSION has no entry for the language.
    static int GetVersion();
    // The loaded config; null until it is loaded.
    static const nlohmann::json& config();
    // Forgets the loaded config, so the next GetVersion reads it again.
    static void Reset();
};

}  // namespace Kelvra::Core
