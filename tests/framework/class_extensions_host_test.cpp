/*
 * Checks the extension helpers that need live game objects, namely unique ids and tag searches,
 * together with small vector and stream helpers. The object tests use a fixture with an engine on
 * a null backend, while the vector test needs none.
 */
#include <memory>
#include <regex>
#include <set>

#include <gtest/gtest.h>

#include "framework/class_extensions.hpp"
#include "host/engine.hpp"
#include "host/null_backend.hpp"

using Kelvra::Extensions::ClassExtensions;

namespace {

class ClassExtensionsHost : public ::testing::Test {
protected:
    host::Engine engine{std::make_unique<host::NullBackend>()};
};

TEST_F(ClassExtensionsHost, UniqueIdIsAStableRandomGuidPerObject) {
    auto* a = host::GameObject::Create("a");
    auto* b = host::GameObject::Create("b");
    const std::string id = ClassExtensions::GetUniqueId(a);
    // The fixed 4 and the digit from 8 to b are the version and variant marks of a random GUID.
    EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")))
        << id;
    EXPECT_EQ(ClassExtensions::GetUniqueId(a), id);
    EXPECT_NE(ClassExtensions::GetUniqueId(b), id);
    EXPECT_EQ(ClassExtensions::GetUniqueId(nullptr), "");

    // Objects made where destroyed ones stood still get ids of their own.
    std::set<std::string> ids{id, ClassExtensions::GetUniqueId(b)};
    for (int i = 0; i < 20; ++i) {
        host::DestroyImmediate(a);
        a = host::GameObject::Create("again");
        // Inserting reports false for an id already in the set, so a new object that inherited an
        // earlier id would fail here.
        EXPECT_TRUE(ids.insert(ClassExtensions::GetUniqueId(a)).second);
    }
}

TEST_F(ClassExtensionsHost, FindChildWithTagIsDepthFirstAndSkipsTheObjectItself) {
    auto* root = host::GameObject::Create("root");
    // The root carries the tag too, so a search that counted its starting object would return it
    // first.
    root->SetTag("T");
    auto* a = host::GameObject::Create("a", root);
    auto* aDeep = host::GameObject::Create("a.deep", a);
    auto* b = host::GameObject::Create("b", root);
    aDeep->SetTag("T");
    b->SetTag("T");
    // Inactive branches are still searched: the tagged object below this one is found, and ahead
    // of its parent's sibling.
    a->SetActive(false);
    EXPECT_EQ(ClassExtensions::FindChildWithTag(root, "T"), aDeep);
    EXPECT_EQ(ClassExtensions::FindChildrenWithTag(root, "T"), (std::vector<host::GameObject*>{aDeep, b}));
    EXPECT_EQ(ClassExtensions::FindChildWithTag(b, "T"), nullptr);
    EXPECT_TRUE(ClassExtensions::FindChildrenWithTag(root, "none").empty());
}

TEST(ClassExtensionsVectors, ClampCrossDotAndStreams) {
    // Each component is limited on its own: x rises from -1 to 0 and y drops from 5 to 3.
    EXPECT_EQ(ClassExtensions::Clamp(host::Vec2{-1, 5}, {0, 0}, {2, 3}), (host::Vec2{0, 3}));
    EXPECT_EQ(ClassExtensions::Clamp(host::Vec3{1, -9, 9}, {0, -1, 0}, {2, 1, 4}), (host::Vec3{1, -1, 4}));
    EXPECT_EQ(ClassExtensions::ToVector3({1, 2}, 3), (host::Vec3{1, 2, 3}));
    // 1*4 - 2*3 = -2 for the cross product, and 1*3 + 2*4 = 11 for the dot product.
    EXPECT_EQ(ClassExtensions::Cross({1, 2}, {3, 4}), -2.0f);
    EXPECT_EQ(ClassExtensions::Dot({1, 2}, {3, 4}), 11.0f);

    auto growable = ClassExtensions::ToStream("ab");
    // Writing at offset 2 puts the new bytes after "ab", giving a length of 4.
    growable.Seek(2);
    growable.Write(std::string_view("cd"));
    EXPECT_EQ(growable.Length(), 4u);
    auto fixed = ClassExtensions::ToStreamUTF8("ab");
    EXPECT_FALSE(fixed.CanGrow());
    EXPECT_EQ(fixed.Position(), 0u);
}

}  // namespace
