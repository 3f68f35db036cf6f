/*
 * Looks up the data version by caching one parsed JSON config and matching its language text
 * against VERSION. The three methods share that one cached value, and a null value marks it as not
 * loaded.
 */
#include "framework/app_version.hpp"

#include "host/log.hpp"
#include "host/resources.hpp"

namespace Kelvra::Core {

namespace {
nlohmann::json& Config() {
    static nlohmann::json config;
    return config;
}
}  // namespace

const nlohmann::json& AppVersion::config() { return Config(); }

void AppVersion::Reset() { Config() = nullptr; }

int AppVersion::GetVersion() {
    nlohmann::json& config = Config();
    if (config.is_null()) {
        // Copied into the static. A stored document that is itself null leaves the cache null and
        // counts as missing.
        if (const nlohmann::json* loaded = host::Resources::LoadJson("Config/config")) config = *loaded;
    }
    if (config.is_null()) {
        host::Log::Warning("AppVersion: no config at Config/config");
        return 0;
    }
    // A config that is not an object takes end(), so the test below covers it too.
    const auto lang = config.is_object() ? config.find("lang") : config.end();
    if (lang == config.end() || !lang->is_string()) {
        host::Log::Warning("AppVersion: the config has no \"lang\" text");
        return 0;
    }
    const auto& code = lang->get_ref<const std::string&>();
    if (auto it = VERSION.find(code); it != VERSION.end()) return it->second;
    host::Log::Warning("AppVersion: no data version for lang " + code);
    return 0;
}

}  // namespace Kelvra::Core
