// Tile themes: the theme asset, the current theme per save area, unlock flags and the list view.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/settings.hpp"
#include "host/engine.hpp"
#include "host/game_object.hpp"
#include "host/log.hpp"
#include "host/memory_prefs_store.hpp"
#include "host/null_backend.hpp"
#include "host/prefs.hpp"
#include "host/ui/text.hpp"
#include "monetisation/rewards/watch_to_unlock_popup.hpp"
#include "play/theme_resource.hpp"
#include "play/theme_unlocks.hpp"
#include "play/themes_view.hpp"
#include "play_test_support.hpp"

namespace {

// Needs no camera, board or manager, so it sets up only the engine, an empty memory store and the
// two registered themes. With the store empty, no theme has a stored unlock flag or selection when
// a test begins.
class ThemeTest : public ::testing::Test {
protected:
    ThemeTest() : engine_(std::make_unique<host::NullBackend>()) {
        host::Prefs::SetStore(std::make_unique<host::MemoryPrefsStore>());
        Settings::SetSaveMode(0);
        play_test::RegisterThemes();
    }
    // Some tests switch to save area 1; the mode is static and would otherwise carry over into the
    // next test.
    ~ThemeTest() override { Settings::SetSaveMode(0); }
    // Returns the cached list itself and not a copy, so a change made through the reference is
    // seen by later calls within the same test.
    ThemeResource& Themes() {
        ThemeResource* r = ThemeResource::Instance();
        EXPECT_NE(r, nullptr);
        return *r;
    }
    host::Engine engine_;
};

// A reward's item n is the theme at position n: unlocking through the rewards' interface unlocks
// both, and at start-up what either side holds unlocked counts for the other.
TEST_F(ThemeTest, ThemeUnlocksKeepTheThemesAndTheRewardItemsInStep) {
    Theme* second = Themes().Item(1);
    // An assertion that ends the test, because a theme already unlocked here would make the checks
    // after Unlock meaningless.
    ASSERT_FALSE(second->unlock());
    IRewardUnlocks& unlocks = ThemeUnlocks::Shared();
    unlocks.Unlock(1);
    EXPECT_TRUE(second->unlock());
    EXPECT_TRUE(WatchToUnlockPopUp::IsItemUnlocked(1));
    unlocks.Unlock(7);  // no such theme: only the item's record
    EXPECT_TRUE(WatchToUnlockPopUp::IsItemUnlocked(7));

    // The first two rows each unlock one side only and expect both unlocked after Sync. The last
    // row shows that Sync grants nothing by itself.
    const struct { bool theme, item; } cases[] = {{true, false}, {false, true}, {false, false}};
    for (const auto& c : cases) {
        // A new store drops the flags of the previous case. The pointer in second stays usable,
        // since the theme belongs to the cached list and only its flag lives in the store.
        host::Prefs::SetStore(std::make_unique<host::MemoryPrefsStore>());
        second->SetUnlock(c.theme);
        if (c.item) WatchToUnlockPopUp::UnlockItem(1);
        ThemeUnlocks::Sync();
        const bool either = c.theme || c.item;
        EXPECT_EQ(second->unlock(), either) << c.theme << c.item;
        EXPECT_EQ(WatchToUnlockPopUp::IsItemUnlocked(1), either) << c.theme << c.item;
    }
}

TEST_F(ThemeTest, TheAssetGivesThemesWithTheirSprites) {
    ThemeResource& themes = Themes();
    ASSERT_EQ(themes.ThemeCount(), 2);
    EXPECT_EQ(themes.Item(0)->name, "Theme a");
    EXPECT_EQ(themes.Item(1)->Index(), 1);
    EXPECT_EQ(themes.Item(0)->GetSprite(7)->name, "a/7");
    // The nearest numbers outside 0 to 18 give null. Sprite lookup does not clamp, unlike the
    // lookup of themes by position.
    EXPECT_EQ(themes.Item(0)->GetSprite(-1), nullptr);
    EXPECT_EQ(themes.Item(0)->GetSprite(19), nullptr);
    EXPECT_EQ(themes.Item(1)->GetSprite("b/3"), themes.Item(1)->GetSprite(3));
    EXPECT_EQ(ThemeResource::Instance(), &themes);  // cached
}

TEST_F(ThemeTest, ItemClampsIndicesAndFindsIdsExactly) {
    ThemeResource& themes = Themes();
    // Positions are clamped to the list: -5 becomes 0, and 2, one past the end of two themes,
    // becomes 1.
    EXPECT_EQ(themes.Item(-5), themes.Item(0));
    EXPECT_EQ(themes.Item(2), themes.Item(1));
    // The explicit string_view selects the lookup by id. The next line drops the last character of
    // the same id and gets null, so a prefix is not enough.
    EXPECT_EQ(themes.Item(std::string_view("22222222-2222-4222-8222-222222222222")), themes.Item(1));
    EXPECT_EQ(themes.Item(std::string_view("22222222-2222-4222-8222-22222222222")), nullptr);
    EXPECT_EQ(themes.GetIndex(themes.Item(1)), 1);
    // A theme outside the list gives -1 and is not clamped to a valid position.
    Theme stranger;
    EXPECT_EQ(themes.GetIndex(&stranger), -1);
}

TEST_F(ThemeTest, EachSaveAreaKeepsItsOwnCurrentTheme) {
    ThemeResource& themes = Themes();
    EXPECT_EQ(themes.CurrentTheme(), themes.Item(0));
    Settings::SetSaveMode(1);
    ThemeItem item;
    item.theme = themes.ItemShared(1);
    item.OnSelected();
    EXPECT_EQ(themes.CurrentTheme(), themes.Item(1));
    // The key ends in the number of the save mode, which is what keeps the areas apart.
    EXPECT_EQ(host::Prefs::GetString("CURRENT_THEME1"), themes.Item(1)->id);
    Settings::SetSaveMode(0);
    EXPECT_EQ(themes.CurrentTheme(), themes.Item(0));
    // Reading the current theme of area 0 twice has not written its key: the first theme is a
    // fallback and is not stored as a choice.
    EXPECT_FALSE(host::Prefs::HasKey("CURRENT_THEME0"));
    // A stored id that names no theme (one taken out of the asset) falls back to the first.
    Settings::SetCurrentTheme("gone");
    EXPECT_EQ(themes.CurrentTheme(), themes.Item(0));
}

TEST_F(ThemeTest, OnlyTheStoredValueOneUnlocks) {
    Theme& theme = *Themes().Item(1);
    const struct {
        // An empty optional stands for a key that is absent, which is a different case from a
        // stored 0.
        std::optional<int> stored;
        bool unlocked;
    } cases[] = {{std::nullopt, false}, {0, false}, {1, true}, {2, false}, {-1, false}};
    for (const auto& c : cases) {
        // Removes the value left by the previous case; without this the flag of one row could
        // decide the next.
        host::Prefs::DeleteKey(theme.UnlockKey());
        if (c.stored) host::Prefs::SetInt(theme.UnlockKey(), *c.stored);
        // The message prints -99 for an absent key, because -1 is itself one of the stored values.
        EXPECT_EQ(theme.unlock(), c.unlocked) << (c.stored ? *c.stored : -99);
    }
    theme.Unlock();
    // The key is the theme's id followed by "unlock". Changing the id or this form would lose
    // unlocks that players already have.
    EXPECT_EQ(host::Prefs::GetInt(theme.id + "unlock", 0), 1);
}

TEST_F(ThemeTest, InitializeUnlocksTheFirstThemeAndGenerateIdFillsOnlyMissingIds) {
    ThemeResource& themes = Themes();
    themes.Initialize();
    EXPECT_TRUE(themes.Item(0)->unlock());
    EXPECT_FALSE(themes.Item(1)->unlock());

    // Unlock flags and the stored selection both hang on the id, so GenerateID must leave an
    // existing one as it is.
    const std::string kept = themes.Item(0)->id;
    themes.Item(1)->id.clear();
    themes.GenerateID();
    EXPECT_EQ(themes.Item(0)->id, kept);
    EXPECT_TRUE(IsGuidText(themes.Item(1)->id)) << themes.Item(1)->id;
    EXPECT_NE(NewGuidText(), NewGuidText());
}

TEST_F(ThemeTest, MalformedAssetsAreRefusedWithAReason) {
    // The reason is only a fragment to be found in the error text, so the wording around it may
    // change freely.
    const struct {
        const char* json;
        const char* reason;
    } cases[] = {
        {R"([])", "not a JSON object"},
        {R"({"themes": 3})", "\"themes\""},
        {R"({"themes": []})", "empty"},
        {R"({"themes": [{"id": 1, "name": "x", "sprites": []}]})", "\"id\""},
        {R"({"themes": [{"sprites": []}]})", "\"name\""},
        {R"({"themes": [{"name": "x", "sprites": ["a", 2]}]})", "sprite path"},
        {R"({"themes": [{"name": "x", "sprites": ["a", "b"]}]})", "faces 0 to 18"},
    };
    for (const auto& c : cases) {
        const auto parsed = ThemeResource::FromJson(nlohmann::json::parse(c.json));
        // Has to stop the test on success, because the next line reads error(), which is there
        // only after a failed parse.
        ASSERT_FALSE(parsed) << c.json;
        EXPECT_NE(parsed.error().find(c.reason), std::string::npos) << c.json << " -> " << parsed.error();
    }
    // The asset round-trips through its JSON form.
    const auto again = ThemeResource::FromJson(Themes().ToJson());
    ASSERT_TRUE(again);
    EXPECT_EQ((*again)->Item(1)->spritePaths, Themes().Item(1)->spritePaths);
}

TEST_F(ThemeTest, AMissingAssetGivesNoThemeList) {
    host::Engine other(std::make_unique<host::NullBackend>());  // a fresh cache, nothing registered
    const std::string root = host::Resources::assetRoot();
    // Points the lookup at a directory without the asset, so that a theme file under the usual
    // root cannot satisfy it. The root is static and is put back at the end.
    host::Resources::SetAssetRoot(::testing::TempDir());
    host::LogCapture log;
    EXPECT_EQ(ThemeResource::Instance(), nullptr);
    EXPECT_TRUE(log.Contains(host::LogLevel::Error, "ThemeResource"));
    host::Resources::SetAssetRoot(root);
}

// The list view shows one item per theme and rebuilds itself every time it is shown.
TEST_F(ThemeTest, TheThemeListIsRebuiltOnEachShowingWithoutDuplicates) {
    // Unlocking only the first theme gives one row of each kind, so both states of the lock icon
    // are checked.
    Themes().Item(0)->Unlock();
    auto* container = host::GameObject::Create("Content");
    auto* listObject = host::GameObject::Create("ThemeList");
    // Hidden before the view is added, so parent and template are set by the time the first
    // showing needs them.
    listObject->SetActive(false);
    auto* view = listObject->AddComponent<ThemesView>();
    view->parent = host::Handle<host::GameObject>(container);
    view->itemTemplate = host::Template([](host::GameObject* parent) {
        auto* row = host::GameObject::Create("Row", parent);
        auto* item = row->AddComponent<ThemeItem>();
        auto* lock = host::GameObject::Create("Lock", row);
        item->lockIcon = host::Handle<host::GameObject>(lock);
        item->title = host::Handle<host::Text>(host::GameObject::Create("Title", row)->AddComponent<host::Text>());
        // Rows leave the template hidden; an active row is therefore one that the view has filled
        // and shown.
        row->SetActive(false);
        return row;
    });
    auto activeRows = [&] {
        // A row marked for destruction can still be among the children, so it is left out of the
        // count.
        int n = 0;
        for (host::GameObject* child : container->children())
            if (child->activeSelf() && !child->destroyRequested()) ++n;
        return n;
    };
    listObject->SetActive(true);
    EXPECT_EQ(activeRows(), 0);  // built at the end of the frame
    engine_.Step();
    ASSERT_EQ(view->items.size(), 2u);
    EXPECT_EQ(activeRows(), 2);
    auto* first = dynamic_cast<ThemeItem*>(view->items[0].get());
    auto* second = dynamic_cast<ThemeItem*>(view->items[1].get());
    EXPECT_EQ(first->title->text(), "Theme a");
    EXPECT_FALSE(first->lockIcon->activeSelf());
    EXPECT_TRUE(second->lockIcon->activeSelf());

    second->Unlock();
    listObject->SetActive(false);
    listObject->SetActive(true);
    engine_.Step();
    engine_.Step();
    EXPECT_EQ(view->items.size(), 2u);
    // Counts every child, hidden or not, so an old row left over from the first showing would be
    // noticed here.
    EXPECT_EQ(container->children().size(), 2u);
    // The item is fetched again because the rebuild replaced the list to which second belonged.
    EXPECT_FALSE(dynamic_cast<ThemeItem*>(view->items[1].get())->lockIcon->activeSelf());
}

TEST_F(ThemeTest, AThemeItemShowsOnlyThemes) {
    ThemeItem item;
    // A wrong type and an empty any are both reported as invalid_argument, not as the bad_any_cast
    // of a plain failed cast.
    EXPECT_THROW(item.UpdateUI(std::any(3)), std::invalid_argument);
    EXPECT_THROW(item.UpdateUI(std::any()), std::invalid_argument);
}

}  // namespace
