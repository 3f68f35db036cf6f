/*
 * Looks up templates, JSON, sprites and audio clips by path in the current engine's store.
 * Registering under a path that is taken replaces the earlier entry. Only JSON falls back to disk:
 * LoadJson reads a file below the asset root and keeps the parsed document for later calls. A
 * template is a builder function run anew for each instance, and both ways of instantiating one
 * end in RunBuilder, which turns a standard exception into a log entry and nullptr.
 */
#include "host/resources.hpp"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "host/engine.hpp"
#include "host/log.hpp"
#include "host/resource_store.hpp"

namespace host {

ResourceStore::ResourceStore() {
    const char* env = std::getenv("TWINLINK_ASSET_ROOT");
    // A variable that is set but empty counts as unset. SetAssetRoot can replace the value later.
    assetRoot = (env && *env) ? env : ".";
}

namespace {

ResourceStore& Store() { return Engine::Require("Resources").resources(); }

GameObject* RunBuilder(const TemplateBuilder& builder, GameObject* parent, const std::string& what) {
    // Lives until the function returns, so it spans the builder call and also the logging of a
    // failure.
    BuildScope build;
    try {
        return builder(parent);
    } catch (const std::exception& e) {
        Log::Error("Template '" + what + "' failed: " + e.what());
        return nullptr;
    }
}

}  // namespace

// Checks the path segment by segment, so that a file name built from it stays below the assets
// directory. "levels/one" passes; "../one", "levels//one" and "/one" do not. The character list
// also shuts out backslashes and colons, which have a meaning in Windows paths.
bool Resources::IsValidPath(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.back() == '/') return false;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t slash = path.find('/', start);
        if (slash == std::string::npos) slash = path.size();
        const std::string_view seg(path.data() + start, slash - start);
        if (seg.empty() || seg == "." || seg == "..") return false;
        for (char ch : seg) {
            const bool ok = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') ||
                            ch == '_' || ch == '-' || ch == '.' || ch == ' ';
            if (!ok) return false;
        }
        // After the last segment slash equals size(), so start becomes size() + 1 and the loop
        // ends.
        start = slash + 1;
    }
    return true;
}

// ---- templates --------------------------------------------------------------------------

void Resources::RegisterTemplate(const std::string& path, TemplateBuilder builder) {
    Store().templates[path] = std::move(builder);
}

bool Resources::HasTemplate(const std::string& path) { return Store().templates.count(path) > 0; }

GameObject* Resources::Instantiate(const std::string& path, GameObject* parent) {
    auto& t = Store().templates;
    auto it = t.find(path);
    // An entry holding an empty function is treated as missing, since calling it would throw.
    if (it == t.end() || !it->second) {
        Log::Error("Resources: no template at '" + path + "'");
        return nullptr;
    }
    // Without the copy, a builder that replaced or unloaded its own path would destroy the
    // function while it was running.
    TemplateBuilder builder = it->second;  // the builder may register templates
    return RunBuilder(builder, parent, path);
}

// Only stores the path. The lookup happens at Instantiate, so the template may be registered after
// this call.
Template Resources::LoadTemplate(const std::string& path) { return Template::FromPath(path); }

Template Template::FromPath(std::string path) {
    Template t;
    t.path_ = std::move(path);
    return t;
}

GameObject* Template::Instantiate(GameObject* parent) const {
    // A builder wins over a path; the path then serves only as the name in the log.
    if (builder_) return RunBuilder(builder_, parent, path_.empty() ? std::string("(field)") : path_);
    if (!path_.empty()) return Resources::Instantiate(path_, parent);
    Log::Error("Template: instantiating an empty template");
    return nullptr;
}

bool Template::valid() const {
    if (builder_) return true;
    // Uses Engine::Current and tests it, so without an engine a template known only by path is
    // simply not valid.
    Engine* e = Engine::Current();
    return !path_.empty() && e && e->resources().templates.count(path_) > 0;
}

// ---- JSON -------------------------------------------------------------------------------

void Resources::RegisterJson(const std::string& path, nlohmann::json value) {
    // Replacing an entry frees the old document, and with it any pointer LoadJson returned for
    // this path.
    Store().json[path] = std::make_unique<nlohmann::json>(std::move(value));
}

void Resources::SetAssetRoot(std::string directory) {
    // An empty root would make LoadJson's file name start with "/assets", at the root of the file
    // system.
    Store().assetRoot = directory.empty() ? std::string(".") : std::move(directory);
}

const std::string& Resources::assetRoot() { return Store().assetRoot; }

const nlohmann::json* Resources::LoadJson(const std::string& path) {
    ResourceStore& s = Store();
    auto it = s.json.find(path);
    // Comes before the path check, so registered documents may use names that IsValidPath rejects.
    if (it != s.json.end()) return it->second.get();
    if (!IsValidPath(path)) {
        Log::Error("Resources: refusing the asset path '" + path + "'");
        return nullptr;
    }
    const std::string file = s.assetRoot + "/assets/" + path + ".json";
    std::ifstream in(file, std::ios::binary);
    // A missing file is not logged or remembered, so the next call tries the disk again.
    if (!in) return nullptr;
    std::ostringstream text;
    text << in.rdbuf();
    // With exceptions off, bad input gives a discarded value, tested below, instead of a throw.
    nlohmann::json value = nlohmann::json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
    if (value.is_discarded()) {
        Log::Error("Resources: " + file + " is not valid JSON");
        return nullptr;
    }
    // The slot is created only after a successful parse. Created earlier, it would stay behind
    // empty on failure, and later calls would return its null pointer without reading the file.
    auto& slot = s.json[path];
    slot = std::make_unique<nlohmann::json>(std::move(value));
    return slot.get();
}

// ---- sprites and clips ------------------------------------------------------------------

void Resources::RegisterSprite(const std::string& path, SpritePtr sprite) { Store().sprites[path] = std::move(sprite); }

SpritePtr Resources::LoadSprite(const std::string& path) {
    auto& m = Store().sprites;
    auto it = m.find(path);
    return it == m.end() ? nullptr : it->second;
}

void Resources::RegisterAudioClip(const std::string& path, AudioClipPtr clip) { Store().clips[path] = std::move(clip); }

AudioClipPtr Resources::LoadAudioClip(const std::string& path) {
    auto& m = Store().clips;
    auto it = m.find(path);
    return it == m.end() ? nullptr : it->second;
}

// Drops the path from all four registries. Pointers from LoadJson end here, while sprites already
// handed out live on with their holders. JSON that came from a file is read again at the next
// LoadJson.
void Resources::Unload(const std::string& path) {
    ResourceStore& s = Store();
    s.templates.erase(path);
    s.json.erase(path);
    s.sprites.erase(path);
    s.clips.erase(path);
}

}  // namespace host
