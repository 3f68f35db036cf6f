/*
 * Checks that scene queries pass over template objects and still find inactive ones. The fixture
 * makes two objects with the same name, tag and component, a template first and an inactive scene
 * object second, so a query that ignored the difference could return the wrong one. Queries for a
 * single result throw when nothing matches, while the tag query for several returns an empty list.
 */
#include "framework/scene_object_helper.hpp"

#include <memory>

#include <gtest/gtest.h>

#include "host/null_backend.hpp"

namespace {

// Marker sits on both fixture objects. OtherMarker sits on neither, so a search for it has nothing
// to find.
struct Marker : host::Component {};
struct OtherMarker : host::Component {};

class SceneObjectHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        tmpl = host::GameObject::Create("thing");
        tmpl->SetTemplate(true);
        tmpl->SetTag("Enemy");
        tmpl->AddComponent<Marker>();
        hidden = host::GameObject::Create("thing");
        hidden->SetTag("Enemy");
        hiddenMarker = hidden->AddComponent<Marker>();
        // Deactivated last; every query below that returns this object thereby shows that inactive
        // objects count.
        hidden->SetActive(false);
    }
    host::Engine engine{std::make_unique<host::NullBackend>()};
    host::GameObject* tmpl = nullptr;
    host::GameObject* hidden = nullptr;
    Marker* hiddenMarker = nullptr;
};

TEST_F(SceneObjectHelperTest, QueriesSkipTemplatesAndSeeInactiveObjects) {
    EXPECT_TRUE(SceneObjectHelper::IsTemplate(tmpl));
    EXPECT_TRUE(SceneObjectHelper::IsTemplate(tmpl->GetComponent<Marker>()));
    // Passed as the base type, so the answer has to come from the object itself and not from its
    // static type.
    EXPECT_TRUE(SceneObjectHelper::IsTemplate(static_cast<host::Object*>(tmpl)));
    EXPECT_FALSE(SceneObjectHelper::IsTemplate(hiddenMarker));

    EXPECT_EQ(SceneObjectHelper::Find("thing"), hidden);
    EXPECT_EQ(SceneObjectHelper::FindObjectOfType<Marker>(), hiddenMarker);
    EXPECT_EQ(SceneObjectHelper::FindObjectsOfType<Marker>(), (std::vector<Marker*>{hiddenMarker}));
    EXPECT_EQ(SceneObjectHelper::FindObjectWithTag("Enemy"), hidden);
    EXPECT_EQ(SceneObjectHelper::FindObjectsWithTag("Enemy"), (std::vector<host::GameObject*>{hidden}));
    // Here the object is the match rather than one of its components, and the template is skipped
    // just the same.
    EXPECT_EQ(SceneObjectHelper::FindObjectOfType<host::GameObject>(), hidden);
}

TEST_F(SceneObjectHelperTest, SingleResultQueriesThrowWhenNothingMatches) {
    EXPECT_THROW(SceneObjectHelper::Find("nothing"), std::runtime_error);
    EXPECT_THROW(SceneObjectHelper::FindObjectOfType<OtherMarker>(), std::runtime_error);
    EXPECT_THROW(SceneObjectHelper::FindObjectWithTag("Player"), std::runtime_error);
    EXPECT_THROW(SceneObjectHelper::FindObjectOfType(std::type_index(typeid(OtherMarker))), std::runtime_error);
    EXPECT_TRUE(SceneObjectHelper::FindObjectsWithTag("Player").empty());
}

TEST_F(SceneObjectHelperTest, ByTypeValueGivesSceneObjectsOnly) {
    // A component found by type value is not a scene object itself.
    EXPECT_EQ(SceneObjectHelper::FindObjectOfType(std::type_index(typeid(Marker))), nullptr);
    // The match keeps its place as a null, so the list has one element, not zero. Null thus means
    // found but not a scene object, whereas a type without any match makes the single query throw.
    EXPECT_EQ(SceneObjectHelper::FindObjectsOfType(std::type_index(typeid(Marker))),
              (std::vector<host::GameObject*>{nullptr}));
    EXPECT_EQ(SceneObjectHelper::FindObjectOfType(std::type_index(typeid(host::GameObject))), hidden);
}

TEST_F(SceneObjectHelperTest, GetOrAddAddsOnlyWhenMissing) {
    EXPECT_EQ(SceneObjectExtension::GetOrAdd<Marker>(hidden), hiddenMarker);
    auto* added = SceneObjectExtension::GetOrAdd<OtherMarker>(hidden);
    ASSERT_NE(added, nullptr);
    // The second call returns the component the first one added, so the count below stays at 1.
    EXPECT_EQ(SceneObjectExtension::GetOrAdd<OtherMarker>(hidden), added);
    EXPECT_EQ(hidden->GetComponents<OtherMarker>().size(), 1u);
}

}  // namespace
