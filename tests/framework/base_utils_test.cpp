/*
 * Checks the static helpers for paths, numbers, templates, resources, geometry, colliders and
 * object search against small worked inputs. Plain TESTs cover the helpers that are pure
 * calculation. The BaseUtilsHost fixture adds an engine on a null backend for those that work with
 * game objects, registries or the log. Templates are named after the place they were registered,
 * so an instance's name tells which source was used.
 */
#include "framework/base_utils.hpp"

#include <gtest/gtest.h>

using Kelvra::Core::BaseUtils;

namespace {

// The stem runs from after the last slash to the last dot, so "a/b.c.png" gives "b.c" and
// ".hidden" gives nothing. The directory is what stands before the last slash; without a slash the
// whole path comes back, extension included, as "b.png" shows.
TEST(BaseUtilsPaths, FilenameWithoutExtensionAndDirname) {
    struct Case {
        const char* path;
        const char* stem;
        const char* dir;
    } cases[] = {
        {"ui/star.png", "star", "ui"},
        {"star", "star", "star"},
        {"a/b.c.png", "b.c", "a"},
        {"b.png", "b", "b.png"},
        {"a/b", "b", "a"},
        {"x/y/z.q", "z", "x/y"},
        // A "." before the last "/" belongs to a folder: no extension.
        {"a.b/c", "c", "a.b"},
        {"dir/", "", "dir"},
        {"", "", ""},
        {".hidden", "", ".hidden"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BaseUtils::GetFilenameWithoutExtension(c.path), c.stem) << c.path;
        EXPECT_EQ(BaseUtils::GetDirname(c.path), c.dir) << c.path;
    }
}

TEST(BaseUtilsNumbers, NumbersInGivesDigitsMostSignificantFirst) {
    EXPECT_EQ(BaseUtils::NumbersIn(123), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(BaseUtils::NumbersIn(7), (std::vector<int>{7}));
    EXPECT_EQ(BaseUtils::NumbersIn(1002), (std::vector<int>{1, 0, 0, 2}));
    // Zero yields no digits rather than a single 0, so a caller that displays the result has to
    // handle zero itself.
    EXPECT_TRUE(BaseUtils::NumbersIn(0).empty());
    EXPECT_TRUE(BaseUtils::NumbersIn(-5).empty());
}

// What follows the name must be a number from 0 to 999 written without a leading zero: "Attack0"
// passes, while "Attack07", "Attack1000" and the bare name do not.
TEST(BaseUtilsNumbers, AnimStateStartsWithNameAndNumber) {
    EXPECT_TRUE(BaseUtils::IsAnimStateStartWith("Attack0", "Attack"));
    EXPECT_TRUE(BaseUtils::IsAnimStateStartWith("Attack999", "Attack"));
    EXPECT_FALSE(BaseUtils::IsAnimStateStartWith("Attack1000", "Attack"));
    EXPECT_FALSE(BaseUtils::IsAnimStateStartWith("Attack", "Attack"));
    EXPECT_FALSE(BaseUtils::IsAnimStateStartWith("Attack07", "Attack"));
    EXPECT_FALSE(BaseUtils::IsAnimStateStartWith("Idle1", "Attack"));
}

}  // namespace

#include <memory>

#include "framework/collider_2d.hpp"
#include "framework/resource_catalog.hpp"
#include "host/engine.hpp"
#include "host/game_object.hpp"
#include "host/log.hpp"
#include "host/null_backend.hpp"

namespace {

using Kelvra::Core::BoxCollider2D;
using Kelvra::Core::CircleCollider2D;
using Kelvra::Core::PolygonCollider2D;
using Kelvra::Core::ResourceCatalog;

class BaseUtilsHost : public ::testing::Test {
protected:
    // The lambda captures the name by copy, because the builder is stored and runs long after this
    // call has returned.
    static host::TemplateBuilder Named(std::string name) {
        return [name](host::GameObject* parent) { return host::GameObject::Create(name, parent); };
    }
    host::Engine engine{std::make_unique<host::NullBackend>()};
};

TEST_F(BaseUtilsHost, LoadTemplatePrefersPreloadedUntilUnloaded) {
    // The second path lies in a subfolder of "Fx/", so preloading that folder must leave it out
    // and end with one template.
    ResourceCatalog::RegisterTemplate("Fx/Boom", Named("preloaded boom"));
    ResourceCatalog::RegisterTemplate("Fx/Nested/Deep", Named("deep"));
    host::LogCapture log;
    BaseUtils::PreloadTemplatesByPath("Fx/");
    EXPECT_TRUE(log.Contains(host::LogLevel::Info, "Fx/Boom"));
    ASSERT_EQ(BaseUtils::PreloadedTemplates().size(), 1u);  // only the folder's own templates
    EXPECT_EQ(BaseUtils::PreloadedTemplates().begin()->first, "Fx/Boom");

    // The same path now exists in both places under different names. The preloaded one hides this
    // one until UnloadTemplates drops it, after which the same call reaches the store.
    host::Resources::RegisterTemplate("Fx/Boom", Named("store boom"));
    EXPECT_EQ(BaseUtils::LoadTemplate("Fx/Boom").Instantiate()->name(), "preloaded boom");
    BaseUtils::UnloadTemplates();
    EXPECT_EQ(BaseUtils::LoadTemplate("Fx/Boom").Instantiate()->name(), "store boom");
    EXPECT_FALSE(BaseUtils::LoadTemplate("Fx/None"));
}

TEST_F(BaseUtilsHost, CloneTemplatePlacesTheCloneOrLogsAMissingTemplate) {
    host::Resources::RegisterTemplate("lang/common/Templates/Coin", Named("Coin"));
    host::GameObject* c =
        BaseUtils::CloneTemplate("lang/common/Templates/Coin", {1.0f, 2.0f, 0.0f}, {0.0f, 0.0f, 45.0f});
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->transform().position(), (host::Vec3{1.0f, 2.0f, 0.0f}));
    EXPECT_FLOAT_EQ(c->transform().eulerAngles().z, 45.0f);
    // The short name is enough here because the common loader finds it under the
    // "lang/common/Templates/" path registered above. The fast loader, given the same short name,
    // finds nothing.
    EXPECT_TRUE(BaseUtils::LoadCommonTemplate("Coin"));
    EXPECT_FALSE(BaseUtils::FastLoadTemplate("Coin"));

    host::LogCapture log;
    EXPECT_EQ(BaseUtils::CloneTemplate("nowhere"), nullptr);
    EXPECT_TRUE(log.Contains(host::LogLevel::Warning, "no template at nowhere"));
}

// One path lookup returns a variant, and the stored kind decides which alternative it holds. JSON
// comes back as a pointer, so it is dereferenced before indexing. An unknown path gives a result
// that tests false.
TEST_F(BaseUtilsHost, LoadResourceGivesWhateverKindIsStored) {
    host::Resources::RegisterSprite("r/sprite", std::make_shared<host::Sprite>());
    host::Resources::RegisterJson("r/data", nlohmann::json{{"k", 1}});
    host::Resources::RegisterTemplate("r/tmpl", Named("t"));
    EXPECT_TRUE(std::holds_alternative<host::SpritePtr>(BaseUtils::LoadResource("r/sprite").value));
    EXPECT_TRUE(std::holds_alternative<host::Template>(BaseUtils::LoadResource("r/tmpl").value));
    const auto data = BaseUtils::LoadResource("r/data");
    ASSERT_TRUE(std::holds_alternative<const nlohmann::json*>(data.value));
    EXPECT_EQ((*std::get<const nlohmann::json*>(data.value))["k"], 1);
    EXPECT_FALSE(BaseUtils::LoadResource("r/none"));
    EXPECT_EQ(BaseUtils::LoadJSONResource("r/data")->at("k"), 1);
    EXPECT_EQ(BaseUtils::JSONArrayToList(nlohmann::json::parse("[3,1]")), (std::vector<nlohmann::json>{3, 1}));
    // An object is not an array, so the list is empty instead of holding the object's values.
    EXPECT_TRUE(BaseUtils::JSONArrayToList(nlohmann::json{{"a", 1}}).empty());
}

TEST(BaseUtilsGeometry, LineSegmentIntersect) {
    struct Case {
        host::Vec2 p, p2, q, q2;
        bool hit;
        host::Vec2 at;
    } cases[] = {
        {{0, 0}, {2, 2}, {0, 2}, {2, 0}, true, {1, 1}},
        {{0, 0}, {1, 0}, {1, 0}, {1, 1}, true, {1, 0}},    // touching at an end point
        {{0, 0}, {1, 1}, {2, 0}, {3, -5}, false, {0, 0}},  // the lines cross outside the segments
        {{0, 0}, {1, 0}, {0, 1}, {1, 1}, false, {0, 0}},   // parallel
        {{0, 0}, {2, 0}, {1, 0}, {3, 0}, false, {0, 0}},   // collinear overlap
    };
    for (const auto& c : cases) {
        // The expected result is the same for both values of the last argument, even for the
        // collinear overlap.
        for (bool flag : {false, true}) {
            // Starting from (9, 9) shows that a miss also writes the output, setting it to (0, 0)
            // instead of leaving it alone.
            host::Vec2 at{9, 9};
            EXPECT_EQ(BaseUtils::LineSegmentIntersect(c.p, c.p2, c.q, c.q2, at, flag), c.hit);
            EXPECT_NEAR(at.x, c.at.x, 1e-5);
            EXPECT_NEAR(at.y, c.at.y, 1e-5);
        }
    }
}

TEST(BaseUtilsGeometry, RotatePointAroundPivot) {
    // The offset from the pivot is (1, 0); a quarter turn about z makes it (0, 1), and adding the
    // pivot back gives (1, 2).
    const host::Vec3 r = BaseUtils::RotatePointAroundPivot({2, 1, 0}, {1, 1, 0}, {0, 0, 90});
    EXPECT_NEAR(r.x, 1.0f, 1e-5);
    EXPECT_NEAR(r.y, 2.0f, 1e-5);
    // A quarter turn about y takes +x to -z, which fixes the sign convention of the rotation.
    const host::Vec3 y = BaseUtils::RotatePointAroundPivot({1, 0, 0}, {}, {0, 90, 0});
    EXPECT_NEAR(y.z, -1.0f, 1e-5);
}

TEST_F(BaseUtilsHost, ColliderEdgesAndCollisionPoint) {
    auto* boxObject = host::GameObject::Create("box");
    boxObject->transform().SetLocalPosition({1, 1, 0});
    boxObject->transform().SetLocalScale({2, 1, 1});
    auto* box = boxObject->AddComponent<BoxCollider2D>();
    // Size (1, 2) times scale (2, 1) is a 2 by 2 square in the world, centred on (1, 1), so its
    // corners lie at 0 and 2.
    box->size = {1, 2};
    const auto edges = BaseUtils::GetColliderEdges(box);
    ASSERT_EQ(edges.size(), 4u);
    // lower-left, upper-left, upper-right, lower-right, back to lower-left
    const host::Vec2 corners[] = {{0, 0}, {0, 2}, {2, 2}, {2, 0}, {0, 0}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(edges[i].p1.x, corners[i].x, 1e-5);
        EXPECT_NEAR(edges[i].p1.y, corners[i].y, 1e-5);
        EXPECT_NEAR(edges[i].p2.x, corners[i + 1].x, 1e-5);
        EXPECT_NEAR(edges[i].p2.y, corners[i + 1].y, 1e-5);
    }
    // The corner's local offset (-0.5, -1) is scaled to (-1, -1), then turned to (1, -1), which
    // lands on (2, 0). Rotating before scaling would give (3, 0.5) instead.
    boxObject->transform().SetLocalEulerAngles({0, 0, 90});
    const auto turned = BaseUtils::GetColliderEdges(box);
    EXPECT_NEAR(turned[0].p1.x, 2.0f, 1e-5);  // lower-left corner turned a quarter round the centre
    EXPECT_NEAR(turned[0].p1.y, 0.0f, 1e-5);

    auto* polyObject = host::GameObject::Create("poly");
    polyObject->transform().SetLocalPosition({10, 0, 0});
    auto* poly = polyObject->AddComponent<PolygonCollider2D>();
    poly->points = {{0, 0}, {1, 0}, {0, 1}};
    const auto sides = BaseUtils::GetColliderEdges(poly);
    ASSERT_EQ(sides.size(), 3u);
    // The last side runs from the third point back to the first, with the object's x of 10 added
    // to both.
    EXPECT_EQ(sides[2].p1, (host::Vec2{10, 1}));
    EXPECT_EQ(sides[2].p2, (host::Vec2{10, 0}));

    auto* circle = host::GameObject::Create("circle")->AddComponent<CircleCollider2D>();
    // A circle yields no edges, so the edge-based collision check below finds nothing for it
    // wherever it stands.
    EXPECT_TRUE(BaseUtils::GetColliderEdges(circle).empty());
    host::Vec2 point;
    EXPECT_FALSE(BaseUtils::DetectCollisionPoint(box, circle, point));
    EXPECT_FALSE(BaseUtils::DetectCollisionPoint(box, poly, point));
    // The triangle's bottom side now runs from (1.5, 1.5) to (2.5, 1.5) and crosses the box's
    // right side at (2, 1.5). The quarter turn left the square box covering the same area.
    polyObject->transform().SetLocalPosition({1.5f, 1.5f, 0});
    EXPECT_TRUE(BaseUtils::DetectCollisionPoint(box, poly, point));

    boxObject->SetTag("EnemyHitBox");
    EXPECT_TRUE(BaseUtils::IsHitBox(box));
    EXPECT_FALSE(BaseUtils::IsHurtBox(box));
}

TEST_F(BaseUtilsHost, GetChildRecursiveSearchesParentsFirstIncludingInactive) {
    auto* root = host::GameObject::Create("root");
    auto* a = host::GameObject::Create("a", root);
    auto* target1 = host::GameObject::Create("t", a);
    auto* target2 = host::GameObject::Create("t", root);
    a->SetActive(false);
    // The match inside the first child wins over the direct child created later, although it is
    // deeper and its parent is inactive: a branch is searched to its end before the next sibling.
    EXPECT_EQ(BaseUtils::GetChildRecursive(root, "t"), target1);
    EXPECT_EQ(BaseUtils::GetChildRecursive(root, "root"), root);
    // The search only goes down, so an object elsewhere in the tree is not found from here.
    EXPECT_EQ(BaseUtils::GetChildRecursive(target2, "a"), nullptr);
}

TEST(BaseUtilsOther, DamageColorNameNeedsTheExactColour) {
    EXPECT_EQ(BaseUtils::GetDamageColorName(host::Color::Red()), "red");
    EXPECT_EQ(BaseUtils::GetDamageColorName(host::Color::Yellow()), "yellow");
    EXPECT_EQ(BaseUtils::GetDamageColorName(host::Color(1, 0, 1, 1)), "magenta");
    // Any colour without an exact match falls back to "blue", so that answer alone does not prove
    // the colour was blue.
    EXPECT_EQ(BaseUtils::GetDamageColorName(host::Color(0.999f, 0, 0, 1)), "blue");
    EXPECT_EQ(BaseUtils::GetDamageColorName(host::Color::White()), "blue");
}

}  // namespace
