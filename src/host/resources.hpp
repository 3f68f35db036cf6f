#pragma once
// Resources by path in the current engine: templates (object builders), JSON data assets,
// sprites and audio clips. Paths are relative, '/'-separated, without an extension.

#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "host/audio_clip.hpp"
#include "host/sprite.hpp"

namespace host {

class GameObject;

// A builder of an object tree: returns the root it created under `parent`.
using TemplateBuilder = std::function<GameObject*(GameObject* parent)>;

// A template held in a designer field: either a builder or the path of a registered one.
// Instantiating runs the builder inside a build (engine.hpp, BuildScope), so the Awake and
// OnEnable of the new components run after the builder has set their fields.
class Template {
public:
    Template() = default;
    Template(TemplateBuilder builder) : builder_(std::move(builder)) {}  // NOLINT: implicit by design
    static Template FromPath(std::string path);

    // The new root, or nullptr (logged) for an empty template or an unknown path.
    GameObject* Instantiate(GameObject* parent = nullptr) const;
    bool valid() const;
    explicit operator bool() const { return valid(); }
    const std::string& path() const { return path_; }

private:
    TemplateBuilder builder_;
    std::string path_;
};

class Resources {
public:
    static void RegisterTemplate(const std::string& path, TemplateBuilder builder);
    static bool HasTemplate(const std::string& path);
    // Runs the template registered at `path`; nullptr (logged as an error) when there is none.
    static GameObject* Instantiate(const std::string& path, GameObject* parent = nullptr);
    static Template LoadTemplate(const std::string& path);

    // JSON data assets: a registered value, else the file <asset root>/assets/<path>.json, read
    // once and kept. nullptr when neither exists or the file does not parse (logged as an error).
    // The pointer stays valid until the asset is unloaded or the engine goes away.
    static void RegisterJson(const std::string& path, nlohmann::json value);
    static const nlohmann::json* LoadJson(const std::string& path);
    // The directory that holds assets/; defaults to $TWINLINK_ASSET_ROOT, else the current
    // directory.
    static void SetAssetRoot(std::string directory);
    static const std::string& assetRoot();

    static void RegisterSprite(const std::string& path, SpritePtr sprite);
    static SpritePtr LoadSprite(const std::string& path);
    static void RegisterAudioClip(const std::string& path, AudioClipPtr clip);
    static AudioClipPtr LoadAudioClip(const std::string& path);

    // Forgets whatever is registered or loaded at `path` (every kind).
    static void Unload(const std::string& path);

    // False for absolute paths, "..", empty segments and characters outside the portable set.
    static bool IsValidPath(const std::string& path);
};

}  // namespace host
