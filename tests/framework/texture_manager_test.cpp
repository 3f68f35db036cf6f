/*
 * Checks a service that finds sprites by path, first as standalone resources and then through a
 * registered JSON index that names the sheet holding them. Standalone sprites and sheets are
 * cached apart, each with a list of names beside its cache. Several tests take a resource out of
 * the store, or add one, after a load, to show whether an answer came from the cache. Resources
 * are stored under a lang/ prefix that the requested paths leave out.
 */
#include "framework/texture_manager.hpp"

#include <memory>

#include <gtest/gtest.h>

#include "framework/resource_catalog.hpp"
#include "host/engine.hpp"
#include "host/log.hpp"
#include "host/null_backend.hpp"
#include "host/resources.hpp"

using Kelvra::Core::ResourceCatalog;
using Kelvra::Core::TextureManager;

namespace {

host::SpritePtr MakeSprite(const std::string& name) {
    auto s = std::make_shared<host::Sprite>();
    s->name = name;
    return s;
}

class TextureManagerTest : public ::testing::Test {
protected:
    host::Engine engine{std::make_unique<host::NullBackend>()};
    // Declared after the engine and so initialised after it; the service is a component and needs
    // a running engine.
    TextureManager* tm = TextureManager::Instance();
};

TEST_F(TextureManagerTest, StandaloneSpriteIsLoadedOnceAndCachedByPath) {
    auto logo = MakeSprite("logo");
    host::Resources::RegisterSprite("lang/ui/logo", logo);
    EXPECT_EQ(tm->LoadTexture("ui/logo"), logo);
    // The resource is gone from the store; the cache still answers, so it was not loaded again.
    host::Resources::Unload("lang/ui/logo");
    EXPECT_EQ(tm->LoadTexture("ui/logo"), logo);
    EXPECT_EQ(tm->spriteNames, (std::vector<std::string>{"ui/logo"}));

    tm->UnloadTexture("ui/logo");
    EXPECT_TRUE(tm->AllSprites.empty());
    EXPECT_TRUE(tm->spriteNames.empty());
}

TEST_F(TextureManagerTest, SheetIsLoadedOnceAndUnloadedWhole) {
    ASSERT_TRUE(
        tm->RegisterJSONText(R"({"ui":{"icons/star.png":{"src":"atlas.png"},"moon.png":{"src":"atlas.png"}}})"));
    auto star = MakeSprite("star"), moon = MakeSprite("moon");
    // The sheet holds both sprites, so loading star also brings in moon.
    ResourceCatalog::RegisterSheet("lang/ui/atlas", {star, moon});

    EXPECT_EQ(tm->LoadTexture("ui/star"), star);
    EXPECT_EQ(tm->sheetNames, (std::vector<std::string>{"ui/atlas"}));
    EXPECT_TRUE(tm->AllSprites.empty());  // sheet sprites are not cached as standalone ones
    // With the sheet out of the store, moon can only come from the copy already loaded.
    ResourceCatalog::UnregisterSheet("lang/ui/atlas");
    EXPECT_EQ(tm->LoadTexture("ui/moon"), moon);  // from the loaded sheet, not the store

    // Unloading one sprite of the sheet unloads all of it; the next request loads it again.
    tm->UnloadTexture("ui/star");
    EXPECT_TRUE(tm->AllSheets.empty());
    EXPECT_TRUE(tm->sheetNames.empty());
    // Same name but another object, so the comparison below proves a real reload.
    auto newMoon = MakeSprite("moon");
    ResourceCatalog::RegisterSheet("lang/ui/atlas", {newMoon});
    EXPECT_EQ(tm->LoadTexture("ui/moon"), newMoon);
}

TEST_F(TextureManagerTest, StandaloneResourceWinsOverTheIndex) {
    tm->RegisterJSON(nlohmann::ordered_json::parse(R"({"ui":{"star.png":{"src":"atlas.png"}}})"));
    auto standalone = MakeSprite("star");
    host::Resources::RegisterSprite("lang/ui/star", standalone);
    ResourceCatalog::RegisterSheet("lang/ui/atlas", {MakeSprite("star")});
    EXPECT_EQ(tm->LoadTexture("ui/star"), standalone);
    // The standalone sprite settled the request, so the sheet was not even loaded, although the
    // index names it.
    EXPECT_TRUE(tm->AllSheets.empty());
}

TEST_F(TextureManagerTest, MissingSpritesAreLoggedAndGiveNothing) {
    host::LogCapture log;
    EXPECT_EQ(tm->LoadTexture("ui/none"), nullptr);  // no index registered
    EXPECT_TRUE(log.Contains(host::LogLevel::Error, "TextureManager::LoadNewTexture Cannot load texture at ui/none"));

    // The index leads to a sheet that is not registered, so this failure comes from the sheet
    // lookup and logs a different message.
    tm->RegisterJSONText(R"({"ui":{"gone.png":{"src":"empty.png"}}})");
    EXPECT_EQ(tm->LoadTexture("ui/gone"), nullptr);
    EXPECT_TRUE(log.Contains(host::LogLevel::Error,
                             "TextureManager::LoadSpriteFromSpriteSheet Cannot load texture at ui/gone"));
    // A sheet that yields nothing stays stored, empty, and is not loaded again.
    ResourceCatalog::RegisterSheet("lang/ui/empty", {MakeSprite("gone")});
    // The sheet now exists in the store, but the empty result kept from the first attempt still
    // answers.
    EXPECT_EQ(tm->LoadTexture("ui/gone"), nullptr);
    EXPECT_EQ(tm->sheetNames, (std::vector<std::string>{"ui/empty"}));

    EXPECT_FALSE(tm->RegisterJSONText("{oops"));
    ASSERT_TRUE(tm->textureJSON().has_value());  // the earlier index stays
    // Unloading a path that was not loaded has to be harmless.
    tm->UnloadTexture("not/loaded");
}

TEST_F(TextureManagerTest, UnloadAllTexturesEmptiesBothCaches) {
    // The first call meets empty caches and must cope with that; the second, below, has something
    // to clear.
    tm->UnloadAllTextures();
    EXPECT_TRUE(tm->AllSprites.empty() && tm->AllSheets.empty());
    EXPECT_TRUE(tm->spriteNames.empty() && tm->sheetNames.empty());

    host::Resources::RegisterSprite("lang/a", MakeSprite("a"));
    tm->RegisterJSONText(R"({"f":{"b.png":{"src":"s.png"}}})");
    ResourceCatalog::RegisterSheet("lang/f/s", {MakeSprite("b")});
    // Fills one cache each: a is a standalone sprite, while f/b comes from the sheet s.
    ASSERT_TRUE(tm->LoadTexture("a") && tm->LoadTexture("f/b"));
    tm->UnloadAllTextures();
    EXPECT_TRUE(tm->AllSprites.empty() && tm->AllSheets.empty());
    EXPECT_TRUE(tm->spriteNames.empty() && tm->sheetNames.empty());
}

TEST_F(TextureManagerTest, InstanceIsOneServiceThatSurvivesSceneLoads) {
    EXPECT_EQ(TextureManager::Instance(), tm);
    EXPECT_EQ(tm->gameObject()->name(), "TextureManager");
    engine.RegisterScene("Next", 0, [] {});
    host::LoadScene("Next");
    engine.StepFrames(2);
    EXPECT_EQ(TextureManager::Instance(), tm);

    // From the next step on tm no longer points to a live service; Instance() then creates another
    // one, with empty caches.
    host::Destroy(tm->gameObject());
    engine.Step();
    TextureManager* again = TextureManager::Instance();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->AllSprites.empty());
}

}  // namespace
