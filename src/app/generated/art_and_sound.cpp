#include "app/generated/art_and_sound.hpp"

#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <utility>

#include <nlohmann/json.hpp>

#include "app/generated/atlas.hpp"
#include "app/generated/emoji_source.hpp"
#include "app/generated/sound_synth.hpp"
#include "app/generated/tile_art.hpp"
#include "app/generated/ui_art.hpp"
#include "host/audio_clip.hpp"
#include "host/engine.hpp"
#include "host/log.hpp"
#include "host/render/textures.hpp"
#include "host/resources.hpp"

namespace app::generated {

namespace {

constexpr const char* kSymbolsKey = "symbols";

constexpr std::pair<const char*, const char*> kAliases[] = {
    {"tiles/back", "tiles/backing"},   {"tiles/select", "tiles/selection"}, {"ui/switch_on", "ui/toggle_on"},
    {"ui/switch_off", "ui/toggle_off"}, {"ui/lock", "ui/icon/lock_dark"},
};

// Everything generated, kept for the process: engines made later (tests) only upload it.
struct Generated {
    std::vector<RgbaImage> pages;
    std::vector<AtlasBuilder::Entry> entries;
    std::vector<std::pair<std::string, host::AudioClipPtr>> clips;
    bool emoji = false;
    std::string emojiProblem;
};

std::mutex& EarlySoundsMutex() {
    static std::mutex mutex;
    return mutex;
}

// The sounds StartSoundSynthesis began, until a Build takes them.
std::future<std::vector<SynthClip>>& EarlySounds() {
    static std::future<std::vector<SynthClip>> sounds;
    return sounds;
}

std::future<std::vector<SynthClip>> StartSounds() {
    return std::async(std::launch::async, [] { return SynthesiseAll(kSampleRate); });
}

std::shared_ptr<const Generated> Build(const ArtOptions& options) {
    auto out = std::make_shared<Generated>();
    // The sounds owe nothing to the art: they are made on other threads meanwhile (started
    // early by StartSoundSynthesis, else here).
    std::future<std::vector<SynthClip>> sounds;
    if (options.sounds) {
        std::lock_guard lock(EarlySoundsMutex());
        sounds = EarlySounds().valid() ? std::move(EarlySounds()) : StartSounds();
    }
    // The interface art owes nothing to the tile faces either (and is the larger part): drawn on
    // a thread of its own while this one makes the faces. The atlas takes it after them, as before.
    std::future<std::vector<NamedImage>> uiArt = std::async(std::launch::async, [] { return UiArt(); });
    AtlasBuilder atlas;
    const std::vector<RgbaImage> symbols = SymbolFaces();

    // Emoji themes: every glyph in one pass over the font, then split per theme.
    std::vector<std::vector<RgbaImage>> emojiFaces;
    if (options.emoji) {
        std::vector<char32_t> codePoints;
        for (const EmojiThemeSpec& t : EmojiThemes()) codePoints.insert(codePoints.end(), t.codePoints.begin(), t.codePoints.end());
        std::vector<RgbaImage> glyphs;
        const std::string font = options.emojiFontPath.empty() ? DefaultEmojiFontPath() : options.emojiFontPath;
        if (LoadEmojiGlyphs(font, codePoints, glyphs, out->emojiProblem)) {
            out->emoji = true;
            for (std::size_t t = 0; t < EmojiThemes().size(); ++t) {
                const auto first = glyphs.begin() + static_cast<std::ptrdiff_t>(t * (kFaceCount - 1));
                emojiFaces.push_back(EmojiFaces(std::vector<RgbaImage>(first, first + (kFaceCount - 1))));
            }
        }
    } else {
        out->emojiProblem = "colour emoji switched off";
    }
    for (std::size_t t = 0; t < EmojiThemes().size(); ++t) {
        const std::vector<RgbaImage>& faces = out->emoji ? emojiFaces[t] : symbols;
        for (int f = 0; f < kFaceCount; ++f) atlas.Add(TileFacePath(EmojiThemes()[t].key, f), faces[f]);
    }
    for (int f = 0; f < kFaceCount; ++f) atlas.Add(TileFacePath(kSymbolsKey, f), symbols[f]);
    atlas.Add("tiles/backing", TileBacking());
    atlas.Add("tiles/selection", SelectionMarker());
    atlas.Add("tiles/hint", HintMarker());
    atlas.Add("tiles/cursor", CursorMarker());
    for (NamedImage& ui : uiArt.get()) atlas.Add(std::move(ui.path), std::move(ui.image));
    atlas.Build();
    out->pages = atlas.pages();
    out->entries = atlas.entries();

    if (options.sounds) {
        for (SynthClip& clip : sounds.get())
            out->clips.emplace_back("sounds/" + clip.name, host::MakeAudioClip(clip.name, std::move(clip.samples), kSampleRate));
    }
    return out;
}

std::shared_ptr<const Generated> Generate(const ArtOptions& options) {
    static std::mutex mutex;
    static std::map<std::string, std::shared_ptr<const Generated>> cache;
    const std::string key = (options.emoji ? "emoji:" + options.emojiFontPath : std::string("no-emoji")) +
                            (options.sounds ? "|sounds" : "");
    std::lock_guard lock(mutex);
    auto found = cache.find(key);
    if (found != cache.end()) return found->second;
    std::shared_ptr<const Generated> made = Build(options);
    if (options.keepForLaterEngines) cache.emplace(key, made);
    return made;
}

}  // namespace

const std::vector<ThemeInfo>& Themes() {
    static const std::vector<ThemeInfo> themes = {
        {"fruit", "Fruit", "3f6c2a9e-5b1d-4c7a-9e2f-8d4b6a1c0e51"},
        {"animals", "Animals", "a81e4d27-c3f9-4b06-8d5e-1f7a2c9b3e64"},
        {"symbols", "Symbols", "c0d5b8f3-27e4-4a19-b6c8-5e9f0a3d7b12"},
    };
    return themes;
}

std::string TileFacePath(std::string_view themeKey, int face) {
    return "tiles/" + std::string(themeKey) + "/" + std::to_string(face);
}

std::vector<std::string> SpritePaths() {
    std::vector<std::string> paths;
    for (const ThemeInfo& t : Themes())
        for (int f = 0; f < kFaceCount; ++f) paths.push_back(TileFacePath(t.key, f));
    for (const char* p : {"tiles/backing", "tiles/selection", "tiles/hint", "tiles/cursor"}) paths.emplace_back(p);
    for (const NamedImage& ui : UiArt()) paths.push_back(ui.path);
    for (auto [alias, path] : kAliases) paths.emplace_back(alias);
    return paths;
}

std::vector<std::string> ClipPaths() {
    std::vector<std::string> paths;
    for (const char* name : {"click", "getScore", "getScore1", "getScore2", "getScore3", "getScore4", "coins",
                             "levelComplete", "lose", "win", "music"})
        paths.push_back(std::string("sounds/") + name);
    return paths;
}

nlohmann::json ThemeResourceJson() {
    nlohmann::json themes = nlohmann::json::array();
    for (const ThemeInfo& t : Themes()) {
        nlohmann::json sprites = nlohmann::json::array();
        for (int f = 0; f < kFaceCount; ++f) sprites.push_back(TileFacePath(t.key, f));
        themes.push_back({{"id", t.id}, {"name", t.name}, {"sprites", std::move(sprites)}});
    }
    return {{"themes", std::move(themes)}};
}

void StartSoundSynthesis() {
    static std::once_flag once;
    std::call_once(once, [] {
        std::lock_guard lock(EarlySoundsMutex());
        EarlySounds() = StartSounds();
    });
}

ArtReport RegisterArtAndSound(host::Engine& engine, const ArtOptions& options) {
    ArtReport report;
    if (host::Engine::Current() != &engine) {
        host::Log::Error("Art: RegisterArtAndSound needs the engine to be the current one");
        return report;
    }
    const std::shared_ptr<const Generated> gen = Generate(options);
    report.emojiThemes = gen->emoji;
    report.emojiProblem = gen->emojiProblem;
    if (options.emoji && !gen->emoji)
        host::Log::Warning("Art: colour emoji unavailable (" + gen->emojiProblem +
                           "); the Fruit and Animals themes show the symbol faces");

    std::vector<int> textureIds;
    for (std::size_t i = 0; i < gen->pages.size(); ++i) {
        const RgbaImage& page = gen->pages[i];
        textureIds.push_back(host::Textures::Create("generated/atlas" + std::to_string(i), page.rgba, page.width, page.height));
        if (textureIds.back() != 0) ++report.textures;
    }
    for (const AtlasBuilder::Entry& e : gen->entries) {
        const int id = textureIds[static_cast<std::size_t>(e.page)];
        host::Resources::RegisterSprite(e.path, host::Textures::MakeSprite(id, e.path, e.rect, e.pixelsPerUnit, e.pivot));
        ++report.sprites;
    }
    // The names the scenes used before these paths were settled.
    for (auto [alias, path] : kAliases) {
        host::Resources::RegisterSprite(alias, host::Resources::LoadSprite(path));
        ++report.sprites;
    }
    for (const auto& [path, clip] : gen->clips) {
        host::Resources::RegisterAudioClip(path, clip);
        ++report.clips;
    }
    return report;
}

}  // namespace app::generated
