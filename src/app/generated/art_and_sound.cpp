/*
 * Makes the sprites and sounds on work lanes, keeps the results in maps keyed by the options, and
 * uploads them into the current engine. StartJob queues the steps, Collect packs their results
 * into one Generated, and Generate looks for a finished or half-finished result before it starts a
 * new job. PrepareArtAndSound drives the same kind of job in slices and leaves the result for the
 * next Generate with the same key. g_mutex guards the maps and the job under way; the sounds
 * started early have a mutex of their own.
 */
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
#include "host/background_work.hpp"
#include "host/engine.hpp"
#include "host/log.hpp"
#include "host/render/textures.hpp"
#include "host/resources.hpp"

namespace app::generated {

namespace {

// Has to equal the key of the Symbols theme in Themes(), or that theme's paths would name sprites
// that were not added.
constexpr const char* kSymbolsKey = "symbols";

// Alias first, then the path it stands for. The second path must already be registered when the
// alias is.
constexpr std::pair<const char*, const char*> kAliases[] = {
    {"tiles/back", "tiles/backing"},    {"tiles/select", "tiles/selection"}, {"ui/switch_on", "ui/toggle_on"},
    {"ui/switch_off", "ui/toggle_off"}, {"ui/lock", "ui/icon/lock_dark"},
};

// Everything generated, kept for the process: engines made later (tests) only upload it.
struct Generated {
    std::vector<RgbaImage> pages;
    // Each entry's `page` is an index into `pages`, so the two must come from the same Build.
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

// The async policy forces a real thread; the default one may put the work off until get().
std::future<std::vector<SynthClip>> StartSounds() {
    return std::async(std::launch::async, [] { return SynthesiseAll(kSampleRate); });
}

// The making of everything, in steps on up to four lanes that share nothing until Collect:
// the tile faces, the interface art (the larger part), the sound effects and the music (threads
// of their own where there are threads; in the browser, slices between frames:
// host/background_work.hpp). Collect packs the atlas, faces first, as one step.
struct Job {
    std::shared_ptr<Generated> out = std::make_shared<Generated>();
    AtlasBuilder atlas;
    // Kept apart from the atlas while the lanes run, because the faces lane adds to the atlas at
    // the same time.
    std::vector<NamedImage> uiArt;
    std::vector<RgbaImage> symbols;
    std::vector<std::vector<RgbaImage>> emojiFaces;
    std::vector<SynthClip> clips;
    // The sounds StartSoundSynthesis made, when this job takes them instead of its own lanes.
    std::future<std::vector<SynthClip>> earlySounds;
    // Declared last and so destroyed first, while the members its steps write to still exist.
    host::WorkLanes lanes;
};

std::unique_ptr<Job> StartJob(const ArtOptions& options) {
    auto job = std::make_unique<Job>();
    // The steps hold this raw pointer. It stays good when the unique_ptr is returned or moved,
    // since the Job itself does not move.
    Job* j = job.get();
    std::vector<host::WorkLanes::Step> art;
    art.push_back([j] { j->symbols = SymbolFaces(); });
    // Emoji themes: every glyph in one pass over the font, then split per theme.
    if (options.emoji) {
        art.push_back([j, fontPath = options.emojiFontPath] {
            std::vector<char32_t> codePoints;
            // Theme t's glyphs start at t * (kFaceCount - 1), so every theme must list exactly
            // that many code points. With 19 faces the second theme starts at glyph 18. Face 0 has
            // no glyph, as it is the empty cell.
            for (const EmojiThemeSpec& t : EmojiThemes())
                codePoints.insert(codePoints.end(), t.codePoints.begin(), t.codePoints.end());
            std::vector<RgbaImage> glyphs;
            const std::string font = fontPath.empty() ? DefaultEmojiFontPath() : fontPath;
            // On failure `emoji` stays false and the reason is left in `emojiProblem`; the job
            // carries on with the symbol faces.
            if (LoadEmojiGlyphs(font, codePoints, glyphs, j->out->emojiProblem)) {
                j->out->emoji = true;
                for (std::size_t t = 0; t < EmojiThemes().size(); ++t) {
                    const auto first = glyphs.begin() + static_cast<std::ptrdiff_t>(t * (kFaceCount - 1));
                    j->emojiFaces.push_back(EmojiFaces(std::vector<RgbaImage>(first, first + (kFaceCount - 1))));
                }
            }
        });
    } else {
        j->out->emojiProblem = "colour emoji switched off";
    }
    // Has to come after the steps above in the same lane: it reads `symbols`, `emoji` and
    // `emojiFaces` without a lock.
    art.push_back([j] {
        for (std::size_t t = 0; t < EmojiThemes().size(); ++t) {
            // Without emoji, the emoji themes get the symbol faces under their own paths, so the
            // theme list stays valid either way.
            const std::vector<RgbaImage>& faces = j->out->emoji ? j->emojiFaces[t] : j->symbols;
            for (int f = 0; f < kFaceCount; ++f) j->atlas.Add(TileFacePath(EmojiThemes()[t].key, f), faces[f]);
        }
        for (int f = 0; f < kFaceCount; ++f) j->atlas.Add(TileFacePath(kSymbolsKey, f), j->symbols[f]);
        j->atlas.Add("tiles/backing", TileBacking());
        j->atlas.Add("tiles/selection", SelectionMarker());
        j->atlas.Add("tiles/hint", HintMarker());
        j->atlas.Add("tiles/cursor", CursorMarker());
    });
    j->lanes.AddLane(std::move(art));
    j->lanes.AddLane({[j] { j->uiArt = UiArt(); }});
    if (options.sounds) {
        // The sounds owe nothing to the art: started early by StartSoundSynthesis (on threads
        // of their own), else made here on lanes of their own.
        {
            // Callers hold g_mutex here, so the order is g_mutex first, then this one. Taking them
            // the other way round elsewhere could deadlock.
            std::lock_guard lock(EarlySoundsMutex());
            // Moving the future out leaves the shared one invalid, so one job gets the early
            // sounds and a later job makes its own.
            if (EarlySounds().valid()) j->earlySounds = std::move(EarlySounds());
        }
        if (!j->earlySounds.valid()) {
            SoundSteps sounds = SynthesisSteps(kSampleRate, j->clips);
            j->lanes.AddLane(std::move(sounds.effects));
            j->lanes.AddLane(std::move(sounds.music));
        }
    }
    return job;
}

// Call once the lanes have finished, as it reads what they wrote. It empties the job's art and
// clips, so it works once per job.
std::shared_ptr<const Generated> Collect(Job& job) {
    for (NamedImage& ui : job.uiArt) job.atlas.Add(std::move(ui.path), std::move(ui.image));
    job.uiArt.clear();
    job.atlas.Build();
    job.out->pages = job.atlas.pages();
    job.out->entries = job.atlas.entries();
    // Waits here if the early sounds are still being made. The lanes' progress does not count
    // them.
    if (job.earlySounds.valid()) job.clips = job.earlySounds.get();
    for (SynthClip& clip : job.clips)
        job.out->clips.emplace_back("sounds/" + clip.name,
                                    host::MakeAudioClip(clip.name, std::move(clip.samples), kSampleRate));
    job.clips.clear();
    return job.out;
}

// Holds what changes the result, so keepForLaterEngines is left out and the font path counts only
// with emoji on. The default options give "emoji:|sounds"; with both switched off it is
// "no-emoji". A new option that alters the output must be added here.
std::string KeyOf(const ArtOptions& options) {
    return (options.emoji ? "emoji:" + options.emojiFontPath : std::string("no-emoji")) +
           (options.sounds ? "|sounds" : "");
}

// Guards the two maps, g_job and g_jobKey.
std::mutex g_mutex;
// Made for later engines (keepForLaterEngines).
std::map<std::string, std::shared_ptr<const Generated>> g_cache;
// Made by PrepareArtAndSound and not registered yet; the job under way.
std::map<std::string, std::shared_ptr<const Generated>> g_prepared;
// One job at a time; preparing with another key replaces it.
std::unique_ptr<Job> g_job;
std::string g_jobKey;

std::shared_ptr<const Generated> Generate(const ArtOptions& options) {
    const std::string key = KeyOf(options);
    // Held through the whole generation, so a second caller with the same key waits and then finds
    // the cached result instead of making it again.
    std::lock_guard lock(g_mutex);
    if (auto found = g_cache.find(key); found != g_cache.end()) return found->second;
    std::shared_ptr<const Generated> made;
    if (auto prepared = g_prepared.find(key); prepared != g_prepared.end()) {
        made = prepared->second;
        // Taken out of the map so that, with keepForLaterEngines off, the caller holds the last
        // reference and the pixels are freed when it lets go.
        g_prepared.erase(prepared);
    } else {
        // A job that PrepareArtAndSound left half done is finished rather than restarted. The move
        // leaves g_job null but g_jobKey unchanged, which is why the key is tested together with
        // g_job.
        std::unique_ptr<Job> job = g_job && g_jobKey == key ? std::move(g_job) : StartJob(options);
        job->lanes.Finish();
        made = Collect(*job);
    }
    if (options.keepForLaterEngines) g_cache.emplace(key, made);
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

// The interface names come from UiArt(), which makes the images as well, so this is far more work
// than building a list.
std::vector<std::string> SpritePaths() {
    std::vector<std::string> paths;
    for (const ThemeInfo& t : Themes())
        for (int f = 0; f < kFaceCount; ++f) paths.push_back(TileFacePath(t.key, f));
    for (const char* p : {"tiles/backing", "tiles/selection", "tiles/hint", "tiles/cursor"}) paths.emplace_back(p);
    for (const NamedImage& ui : UiArt()) paths.push_back(ui.path);
    for (auto [alias, path] : kAliases) paths.emplace_back(alias);
    return paths;
}

// Written by hand: these names must match the clip names from the synthesiser, which Collect puts
// behind "sounds/".
std::vector<std::string> ClipPaths() {
    std::vector<std::string> paths;
    for (const char* name : {"click", "getScore", "getScore1", "getScore2", "getScore3", "getScore4", "coins",
                             "levelComplete", "lose", "win", "deal", "music"})
        paths.push_back(std::string("sounds/") + name);
    return paths;
}

nlohmann::json ThemeResourceJson() {
    nlohmann::json themes = nlohmann::json::array();
    for (const ThemeInfo& t : Themes()) {
        nlohmann::json sprites = nlohmann::json::array();
        // A sprite's place in the array is its face number, so the empty face 0 has to stay first.
        for (int f = 0; f < kFaceCount; ++f) sprites.push_back(TileFacePath(t.key, f));
        themes.push_back({{"id", t.id}, {"name", t.name}, {"sprites", std::move(sprites)}});
    }
    return {{"themes", std::move(themes)}};
}

bool PrepareArtAndSound(const ArtOptions& options, std::chrono::steady_clock::duration budget, double* progress) {
    const std::string key = KeyOf(options);
    std::lock_guard lock(g_mutex);
    if (g_cache.count(key) || g_prepared.count(key)) {
        if (progress) *progress = 1.0;
        return true;
    }
    // A job for other options is dropped, and its work with it.
    if (!g_job || g_jobKey != key) {
        g_job = StartJob(options);
        g_jobKey = key;
    }
    const bool done = g_job->lanes.Advance(budget);
    if (progress) *progress = g_job->lanes.progress();
    if (!done) return false;
    // The last call also packs the atlas here, on top of the budget given to Advance.
    g_prepared.emplace(key, Collect(*g_job));
    g_job.reset();
    return true;
}

void StartSoundSynthesis() {
    // Without threads (the browser) there is nothing to start early: PrepareArtAndSound makes
    // the sounds in slices with the art.
    if constexpr (!host::kHasThreads) return;
    // Once for the process, even after a job has taken the sounds.
    static std::once_flag once;
    std::call_once(once, [] {
        std::lock_guard lock(EarlySoundsMutex());
        EarlySounds() = StartSounds();
    });
}

ArtReport RegisterArtAndSound(host::Engine& engine, const ArtOptions& options) {
    ArtReport report;
    // The Textures and Resources calls below take no engine, so a different current engine is
    // refused before anything is made.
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
        // A failed page still puts its 0 in the list, so that an entry's page number keeps
        // pointing at the right id.
        textureIds.push_back(
            host::Textures::Create("generated/atlas" + std::to_string(i), page.rgba, page.width, page.height));
        if (textureIds.back() != 0) ++report.textures;
    }
    for (const AtlasBuilder::Entry& e : gen->entries) {
        const int id = textureIds[static_cast<std::size_t>(e.page)];
        host::Resources::RegisterSprite(e.path,
                                        host::Textures::MakeSprite(id, e.path, e.rect, e.pixelsPerUnit, e.pivot));
        ++report.sprites;
    }
    // The names the scenes used before these paths were settled.
    for (auto [alias, path] : kAliases) {
        // Looks the target up by path, so it has to follow the loop that registers the atlas
        // entries.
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
