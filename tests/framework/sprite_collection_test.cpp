/*
 * Checks sprite collections that are cloned from a resource template when their name is first
 * requested and then shared by later requests. The fixture's template counts how often it is
 * cloned, which tells a cached answer from a fresh clone. Lookups that find nothing, by index, by
 * sprite name or by collection name, give null.
 */
#include "framework/sprite_collection.hpp"

#include <memory>

#include <gtest/gtest.h>

#include "framework/base_path.hpp"
#include "host/engine.hpp"
#include "host/log.hpp"
#include "host/null_backend.hpp"
#include "host/resources.hpp"

using Kelvra::Core::BasePath;
using Kelvra::Core::SpriteCollection;

namespace {

host::SpritePtr MakeSprite(const std::string& name) {
    auto s = std::make_shared<host::Sprite>();
    s->name = name;
    return s;
}

class SpriteCollectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        host::Resources::RegisterTemplate(BasePath::GetSpriteCollectionPath("tiles"), [this](host::GameObject* parent) {
            ++clones;
            auto* root = host::GameObject::Create("tiles", parent);
            // Index 1 is empty, and index 3 holds another sprite with the same name as index 0, so
            // the tests can probe both gaps and duplicate names.
            root->AddComponent<SpriteCollection>()->sprites = {a, nullptr, b, a2};
            return root;
        });
    }
    host::Engine engine{std::make_unique<host::NullBackend>()};
    host::SpritePtr a = MakeSprite("a"), b = MakeSprite("b"), a2 = MakeSprite("a");
    int clones = 0;
};

TEST_F(SpriteCollectionTest, CollectionIsClonedOncePerNameAndAnsweredByIndexOrName) {
    SpriteCollection* tiles = SpriteCollection::GetCollection("tiles");
    ASSERT_NE(tiles, nullptr);
    EXPECT_EQ(tiles->collectionName, "tiles");
    EXPECT_EQ(SpriteCollection::GetCollection("tiles"), tiles);
    EXPECT_EQ(clones, 1);

    EXPECT_EQ(tiles->GetSprite(0), a);
    EXPECT_EQ(tiles->GetSprite(3), a2);
    // Valid indexes run from 0 to 3; one step outside either end gives null.
    EXPECT_EQ(tiles->GetSprite(-1), nullptr);
    EXPECT_EQ(tiles->GetSprite(4), nullptr);
    EXPECT_EQ(tiles->GetSprite("a"), a);  // the first of two of that name
    EXPECT_EQ(tiles->GetSprite("b"), b);  // skipping the empty entry
    EXPECT_EQ(tiles->GetSprite("c"), nullptr);
}

TEST_F(SpriteCollectionTest, DestroyedCollectionIsClonedAgain) {
    SpriteCollection* tiles = SpriteCollection::GetCollection("tiles");
    host::Destroy(tiles->gameObject());
    // Lets the destruction finish, so that the next request finds the stored collection gone and
    // clones a new one.
    engine.Step();
    ASSERT_NE(SpriteCollection::GetCollection("tiles"), nullptr);
    EXPECT_EQ(clones, 2);
}

TEST_F(SpriteCollectionTest, MissingTemplateOrComponentGivesNothing) {
    host::LogCapture log;
    EXPECT_EQ(SpriteCollection::GetCollection("none"), nullptr);
    EXPECT_TRUE(log.Contains(host::LogLevel::Error, "no collection template for none"));

    // This template exists but its clone carries no SpriteCollection, so cloning succeeds and the
    // lookup still fails.
    host::Resources::RegisterTemplate(BasePath::GetSpriteCollectionPath("bare"),
                                      [](host::GameObject* p) { return host::GameObject::Create("bare", p); });
    EXPECT_EQ(SpriteCollection::GetCollection("bare"), nullptr);
    engine.Step();
    // The search covers inactive objects, so a clone that was merely switched off would be found
    // here.
    EXPECT_EQ(host::FindIncludingInactive("bare"), nullptr);  // the useless clone is gone
}

}  // namespace
