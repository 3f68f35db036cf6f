// The shipped theme asset, the registration of the game's art and sound, and the placeholders.

#include <gtest/gtest.h>

#include <vector>

#include <nlohmann/json.hpp>

#include "app/generated/game_assets.hpp"
#include "app/generated/art_and_sound.hpp"
#include "app/generated/placeholder_assets.hpp"
#include "host/engine.hpp"
#include "host/memory_prefs_store.hpp"
#include "host/null_backend.hpp"
#include "host/prefs.hpp"
#include "host/resources.hpp"
#include "play/theme_resource.hpp"

namespace {

// Both sides are compared as parsed JSON values, so whitespace and the order of an object's keys
// do not matter, while a different order inside an array does fail.
TEST(GameAssetsTest, TheShippedThemeAssetListsTheGeneratorsThemes) {
    // assets/ThemeResource.json and the art generator must name the same themes, ids and paths.
    EXPECT_EQ(nlohmann::json::parse(game_assets::kThemeResourceJson), app::generated::ThemeResourceJson());
}

TEST(GameAssetsTest, EverySpriteAndSoundTheScreensUseIsRegistered) {
    host::Engine engine(std::make_unique<host::NullBackend>());
    // Preferences are kept in memory here and set before the assets are registered, so values
    // saved on the machine cannot sway the theme checks below.
    host::Prefs::SetStore(std::make_unique<host::MemoryPrefsStore>());
    app::generated::ArtOptions art;
    art.emoji = false;
    art.sounds = false;  // the placeholders stand in
    const host::Status assets = game_assets::Register(engine, art);
    ASSERT_TRUE(assets) << assets.error();
    ThemeResource* themes = ThemeResource::Instance();
    // Fatal, because every check after it goes through this pointer.
    ASSERT_NE(themes, nullptr);
    EXPECT_EQ(themes->ThemeCount(), 3);
    EXPECT_TRUE(themes->Item(0)->unlock());
    EXPECT_FALSE(themes->Item(1)->unlock());
    // Faces are numbered from 1, so the three themes expected above make 3 x 18 = 54 lookups; a
    // failure prints the theme's name followed directly by the face number.
    for (const auto& theme : themes->Themes())
        for (int face = 1; face <= 18; ++face) EXPECT_NE(theme->GetSprite(face), nullptr) << theme->name << face;
    for (const char* path :
         {"tiles/back", "tiles/select", "tiles/hint", "tiles/cursor", "ui/switch_on", "ui/switch_off", "ui/lock"})
        EXPECT_NE(host::Resources::LoadSprite(path), nullptr) << path;
    for (const char* path :
         {"sounds/click", "sounds/getScore", "sounds/levelComplete", "sounds/lose", "sounds/music"}) {
        // A null clip ends the test here, since the next line reads its length.
        host::AudioClipPtr clip = host::Resources::LoadAudioClip(path);
        ASSERT_NE(clip, nullptr) << path;
        EXPECT_GT(clip->length(), 0.0f) << path;
    }
}

TEST(GameAssetsTest, PlaceholderFacesTellEveryFaceApart) {
    for (int theme = 0; theme < 3; ++theme) {
        std::vector<std::vector<unsigned char>> faces;
        for (int face = 1; face <= 18; ++face) faces.push_back(placeholder_assets::FacePixels(theme, face));
        // Each unordered pair is compared once, 18 x 17 / 2 = 153 per theme. Index 0 holds face 1,
        // hence the + 1 in the message.
        for (std::size_t a = 0; a < faces.size(); ++a)
            for (std::size_t b = a + 1; b < faces.size(); ++b)
                EXPECT_NE(faces[a], faces[b]) << "theme " << theme << ": faces " << a + 1 << " and " << b + 1;
        // Face 0 lies outside the 1 to 18 range drawn above. Pixels take four bytes with alpha
        // last, so the loop visits bytes 3, 7, 11 and so on.
        const auto empty = placeholder_assets::FacePixels(theme, 0);
        for (std::size_t i = 3; i < empty.size(); i += 4) ASSERT_EQ(empty[i], 0) << "face 0 is transparent";
    }
}

}  // namespace
