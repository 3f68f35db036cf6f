#pragma once
// The engine's resource registries (see resources.hpp). Internal to the host.

#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "host/resources.hpp"

namespace host {

class ResourceStore {
public:
    ResourceStore();

    std::map<std::string, TemplateBuilder> templates;
    std::map<std::string, std::unique_ptr<nlohmann::json>> json;
    std::map<std::string, SpritePtr> sprites;
    std::map<std::string, AudioClipPtr> clips;
    std::string assetRoot;
};

}  // namespace host
