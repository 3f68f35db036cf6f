/*
 * Puts small asset files into a temporary folder, or registers objects directly, and checks what
 * host::Resources hands back for a path. The fixture points the asset root at that folder before a
 * test and deletes the folder afterwards. The template test also reads the journal that its
 * recorder components fill. Failures are judged by a null result and, in several cases, by an
 * error line in a LogCapture, which has to exist before the failing call.
 */
#include "host/resources.hpp"

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "host/log.hpp"
#include "host_test_support.hpp"

using host_test::EngineTest;
using host_test::Recorder;
using ::testing::ElementsAre;

namespace {

class ResourcesTest : public EngineTest {
protected:
    std::filesystem::path root;
    void SetUp() override {
        // Process id and test name together keep test processes that run at the same time out of
        // each other's folder.
        root =
            std::filesystem::temp_directory_path() / ("twinlink_res_" + std::to_string(::getpid()) + "_" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Write creates no folders, so the one the JSON test writes into has to exist beforehand.
        std::filesystem::create_directories(root / "assets" / "data");
        host::Resources::SetAssetRoot(root.string());
    }
    void TearDown() override { std::filesystem::remove_all(root); }
    // The temporary stream closes at the end of the statement, so the text is in the file before
    // the next load.
    void Write(const std::string& rel, const std::string& text) { std::ofstream(root / "assets" / rel) << text; }
};

TEST_F(ResourcesTest, TemplatesBuildInsideABuildAndAreInstantiatedPerCall) {
    host::Resources::RegisterTemplate("ui/Tile", [this](host::GameObject* parent) {
        auto* go = host::GameObject::Create("Tile", parent);
        auto* r = Record(go, "tile");
        r->tag = "tile-configured";  // set before Awake runs
        return go;
    });
    auto* parent = Make("Board");
    auto* a = host::Resources::Instantiate("ui/Tile", parent);
    auto* b = host::Resources::LoadTemplate("ui/Tile").Instantiate(parent);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->parent(), parent);
    EXPECT_EQ(parent->children().size(), 2u);
    // The changed tag already shows in the Awake lines, so Awake did not run while the builder was
    // still setting the component up. Two pairs of lines mean that the builder ran once for each
    // instance.
    EXPECT_THAT(journal.lines, ElementsAre("tile-configured.Awake", "tile-configured.OnEnable", "tile-configured.Awake",
                                           "tile-configured.OnEnable"));

    host::Template field([](host::GameObject* p) { return host::GameObject::Create("FromField", p); });
    EXPECT_EQ(field.Instantiate()->name(), "FromField");

    host::LogCapture log;
    EXPECT_EQ(host::Resources::Instantiate("ui/Missing"), nullptr);
    EXPECT_FALSE(host::Template().valid());
    EXPECT_EQ(host::Template().Instantiate(), nullptr);
    EXPECT_TRUE(log.Contains(host::LogLevel::Error, "ui/Missing"));
}

TEST_F(ResourcesTest, JsonFromRegistryOrFileAndErrors) {
    host::Resources::RegisterJson("data/registered", nlohmann::json{{"a", 1}});
    ASSERT_NE(host::Resources::LoadJson("data/registered"), nullptr);
    EXPECT_EQ((*host::Resources::LoadJson("data/registered"))["a"], 1);

    Write("data/level.json", R"({"rows": 7, "cols": [1, 2]})");
    const nlohmann::json* level = host::Resources::LoadJson("data/level");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ((*level)["rows"], 7);
    EXPECT_EQ(host::Resources::LoadJson("data/level"), level);  // read once, kept

    host::LogCapture log;
    Write("data/broken.json", R"({"rows": )");
    EXPECT_EQ(host::Resources::LoadJson("data/broken"), nullptr);
    EXPECT_TRUE(log.Contains(host::LogLevel::Error, "not valid JSON"));
    EXPECT_EQ(host::Resources::LoadJson("data/absent"), nullptr);
    EXPECT_EQ(host::Resources::LoadJson("../outside"), nullptr);
    EXPECT_TRUE(log.Contains(host::LogLevel::Error, "refusing"));

    // With the kept copy dropped, the next load reads the rewritten file and gives 12 instead of
    // 7.
    host::Resources::Unload("data/level");
    Write("data/level.json", R"({"rows": 12})");
    EXPECT_EQ((*host::Resources::LoadJson("data/level"))["rows"], 12);
}

TEST(ResourcePaths, Validation) {
    for (const char* good : {"a", "data/level_1", "Sprites/tile-01.v2", "a b/c"})
        EXPECT_TRUE(host::Resources::IsValidPath(good)) << good;
    for (const char* bad : {"", "/etc/passwd", "a/../b", "..", "a//b", "a/", "./a", "a\\b", "a\nb"})
        EXPECT_FALSE(host::Resources::IsValidPath(bad)) << bad;
}

TEST_F(ResourcesTest, SpriteAndClipRegistries) {
    auto sprite = std::make_shared<host::Sprite>();
    sprite->name = "tile";
    // The numbers below follow from these fields: size is 64/64 by 128/64, or (1, 2); uvMin is
    // 64/256 = 0.25 and 0; uvMax is (64+64)/256 = 0.5 and 128/256 = 0.5.
    sprite->textureSize = {256, 256};
    sprite->rect = {64, 0, 64, 128};
    sprite->pixelsPerUnit = 64;
    host::Resources::RegisterSprite("tiles/1", sprite);
    // 22050 samples at 44100 per second give the length of 0.5 seconds expected below.
    auto clip = host::MakeAudioClip("click", std::vector<float>(22050, 0.0f), 44100);
    host::Resources::RegisterAudioClip("sfx/click", clip);

    ASSERT_EQ(host::Resources::LoadSprite("tiles/1"), sprite);
    EXPECT_EQ(sprite->size(), host::Vec2(1, 2));
    EXPECT_EQ(sprite->uvMin(), host::Vec2(0.25f, 0.0f));
    EXPECT_EQ(sprite->uvMax(), host::Vec2(0.5f, 0.5f));
    EXPECT_EQ(host::Resources::LoadAudioClip("sfx/click"), clip);
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);
    EXPECT_EQ(host::Resources::LoadSprite("tiles/2"), nullptr);
    host::Resources::Unload("tiles/1");
    EXPECT_EQ(host::Resources::LoadSprite("tiles/1"), nullptr);
}

}  // namespace
