/*
 * Checks the ad settings record through its life: created, filled with recommended values, written
 * to JSON and read back, and loaded as an asset. The action and page tables are arrays indexed by
 * enum value, so the tests check sizes and also that each entry carries the label of its own
 * position. Reading JSON directly throws std::invalid_argument on bad content, while loading an
 * asset reports the same trouble in the log and returns an empty optional.
 */
#include "monetisation/ad_configs.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "host/engine.hpp"
#include "host/log.hpp"
#include "host/null_backend.hpp"
#include "host/resources.hpp"

namespace {

// The two tables start empty, so the lookups have to answer false for an action or page beyond the
// end instead of reading it.
TEST(AdConfigsTest, NewRecordHasTheCreationDefaults) {
    const Ad_Configs c;
    EXPECT_EQ(c.AdDelay, 90);
    EXPECT_EQ(c.IsDebugOn, 0);
    EXPECT_EQ(c.IsAdsOn, 0);
    EXPECT_EQ(c.IsMenuAdOn, 0);
    EXPECT_EQ(c.IsRwdAdBreakEnabled, 0);
    EXPECT_TRUE(c.M_Ad_ButtonAction.empty());
    EXPECT_TRUE(c.M_Ad_BannerAtPage.empty());
    EXPECT_EQ(c.RotationAdsList, (std::vector<int>{1, 2}));
    EXPECT_EQ(c.RotationVideoAdsList, (std::vector<int>{1, 2}));
    EXPECT_EQ(c.RotationBannerAdsList, (std::vector<int>{1, 2}));
    EXPECT_EQ(c.AdPriorityList, (std::vector<int>{1, 1, 1}));
    EXPECT_FALSE(c.ActionShowsInterstitial(Actiontype::Lvl_Win)) << "no table: no entry is active";
    EXPECT_FALSE(c.PageHasBanner(PageType::Pause));
}

TEST(AdConfigsTest, InitValuesGivesTheRecommendedConfiguration) {
    // The fields are filled first so that InitValues has something to clear or keep; on a new
    // record a list it skipped would look the same as one it emptied.
    Ad_Configs c;
    c.GiftBoxCoinsList = {10, 20};
    c.MgImgLinkList = {"a"};
    c.MenuAdUrl = "http://example.invalid/list";
    c.GiftPopInLevels = {3};
    // A short table (fewer entries than actions) from an older record.
    c.M_Ad_ButtonAction = {{Actiontype::Launch_Ad, true}, {Actiontype::Menu_Play, true}};
    // Has to exist before InitValues runs, because it collects messages logged from then on.
    host::LogCapture log;
    c.InitValues();
    EXPECT_TRUE(log.Contains(host::LogLevel::Info, "button actions ="));
    EXPECT_TRUE(log.Contains(host::LogLevel::Info, "count=2"));

    EXPECT_EQ(c.AdDelay, 0);
    EXPECT_FLOAT_EQ(c.LastAdShownTime, 0.0f);
    EXPECT_EQ(c.IsDebugOn, 1);
    EXPECT_EQ(c.IsAdsOn, 1);
    EXPECT_EQ(c.IsMenuAdOn, 1);
    EXPECT_EQ(c.RatingPopInLevels, (std::vector<int>{2, 5}));
    EXPECT_EQ(c.SharingPopInLevels, (std::vector<int>{50}));
    EXPECT_TRUE(c.GiftPopInLevels.empty());
    EXPECT_EQ(c.GiftBoxCoinsList, (std::vector<int>{10, 20})) << "gift amounts are kept";
    EXPECT_TRUE(c.MgImgLinkList.empty());
    EXPECT_TRUE(c.MenuAdUrl.empty());
    // The table set above had two entries, so InitValues has to rebuild it at full length and not
    // just switch the existing entries.
    ASSERT_EQ(c.M_Ad_ButtonAction.size(), 9u);
    ASSERT_EQ(c.M_Ad_BannerAtPage.size(), 10u);
    // Lvl_Win and Lvl_Fail are the two actions left on. The label check matters as well: an entry
    // in the wrong place would answer for another action.
    for (int a = 0; a < kActiontypeCount; ++a) {
        const auto action = static_cast<Actiontype>(a);
        EXPECT_EQ(c.ActionShowsInterstitial(action), action == Actiontype::Lvl_Win || action == Actiontype::Lvl_Fail)
            << ActiontypeName(action);
        EXPECT_EQ(c.M_Ad_ButtonAction[static_cast<std::size_t>(a)].CurrentAction, action);
    }
    // The same check for pages, where Pause alone has a banner.
    for (int p = 0; p < kPageTypeCount; ++p) {
        const auto page = static_cast<PageType>(p);
        EXPECT_EQ(c.PageHasBanner(page), page == PageType::Pause) << PageTypeName(page);
        EXPECT_EQ(c.M_Ad_BannerAtPage[static_cast<std::size_t>(p)].CurrentPage, page);
    }
    EXPECT_EQ(c.RotationAdsList, (std::vector<int>{1}));
    EXPECT_EQ(c.RotationVideoAdsList, (std::vector<int>{1}));
    EXPECT_EQ(c.RotationBannerAdsList, (std::vector<int>{1}));
    EXPECT_EQ(c.IsRwdAdBreakEnabled, 0);
}

TEST(AdConfigsTest, JsonRoundTripAndEntryLabelsByNameOrValue) {
    Ad_Configs c;
    c.InitValues();
    c.CurrentVersion = "7";
    c.GiftBoxCoinsList = {5, 15};
    c.MgLinkToList = {"https://example.invalid/a"};
    const Ad_Configs back = Ad_Configs::FromJson(c.ToJson());
    // Comparing the two JSON forms covers each field that ToJson writes, without listing them
    // here.
    EXPECT_EQ(back.ToJson(), c.ToJson());

    // Labels may be numbers or names: 4 is read as Lvl_Win and "InGame" as that page. The number 1
    // is accepted for a true IsActive, and the key Unknown is ignored.
    const auto j = nlohmann::json::parse(R"({"AdDelay": 30, "M_Ad_ButtonAction": [{"CurrentAction": 4, "IsActive": 1}],
        "M_Ad_BannerAtPage": [{"CurrentPage": "InGame", "IsActive": true}], "Unknown": 1})");
    const Ad_Configs parsed = Ad_Configs::FromJson(j);
    EXPECT_EQ(parsed.AdDelay, 30);
    EXPECT_EQ(parsed.IsAdsOn, 0) << "missing keys keep their defaults";
    ASSERT_EQ(parsed.M_Ad_ButtonAction.size(), 1u);
    EXPECT_EQ(parsed.M_Ad_ButtonAction[0].CurrentAction, Actiontype::Lvl_Win);
    EXPECT_TRUE(parsed.M_Ad_ButtonAction[0].IsActive);
    EXPECT_EQ(parsed.M_Ad_BannerAtPage[0].CurrentPage, PageType::InGame);
}

// The message must lead to the faulty value, with the index for lists and tables: in [2, "five"]
// the second element is wrong, so it names RatingPopInLevels[1].
TEST(AdConfigsTest, MalformedJsonIsRefusedNamingTheField) {
    struct Case {
        const char* json;
        const char* field;
    };
    // 1e12 is a valid JSON number but does not fit a 32-bit int, and page 10 is one past the last,
    // since the ten pages run from 0 to 9.
    const std::vector<Case> cases = {
        {R"([])", "expected a JSON object"},
        {R"({"AdDelay": "90"})", "AdDelay"},
        {R"({"AdDelay": 1e12})", "AdDelay"},
        {R"({"RatingPopInLevels": [2, "five"]})", "RatingPopInLevels[1]"},
        {R"({"MgImgLinkList": "x"})", "MgImgLinkList"},
        {R"({"M_Ad_ButtonAction": [{"CurrentAction": "Lvl_Won"}]})", "M_Ad_ButtonAction[0].CurrentAction"},
        {R"({"M_Ad_BannerAtPage": [{"CurrentPage": 10}]})", "M_Ad_BannerAtPage[0].CurrentPage"},
        {R"({"M_Ad_BannerAtPage": [3]})", "M_Ad_BannerAtPage[0]"},
    };
    for (const auto& c : cases) {
        try {
            Ad_Configs::FromJson(nlohmann::json::parse(c.json));
            // Reached only when nothing was thrown. An exception of another type is not caught
            // here and fails the test as well.
            ADD_FAILURE() << c.json << " was accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.field), std::string::npos) << e.what();
        }
    }
}

TEST(AdConfigsTest, ShippedAssetLoadsWithFullTables) {
    host::Engine engine(std::make_unique<host::NullBackend>());
    // LoadAsset finds its file below this root, so the test reads the record in the source tree
    // whatever the working directory is.
    host::Resources::SetAssetRoot(TWINLINK_SOURCE_DIR);
    const auto c = Ad_Configs::LoadAsset(Ad_Configs::kAssetPath);
    ASSERT_TRUE(c.has_value());
    EXPECT_EQ(c->M_Ad_ButtonAction.size(), 9u);
    EXPECT_EQ(c->M_Ad_BannerAtPage.size(), 10u);
    // The tables are looked up by position, so an asset with all nine actions in another order
    // would pass the size check and still answer wrongly.
    for (std::size_t i = 0; i < c->M_Ad_ButtonAction.size(); ++i)
        EXPECT_EQ(static_cast<std::size_t>(c->M_Ad_ButtonAction[i].CurrentAction), i);
    for (std::size_t i = 0; i < c->M_Ad_BannerAtPage.size(); ++i)
        EXPECT_EQ(static_cast<std::size_t>(c->M_Ad_BannerAtPage[i].CurrentPage), i);

    host::LogCapture log;
    EXPECT_FALSE(Ad_Configs::LoadAsset("no_such_record").has_value());
    // Registers JSON under a name without a file. The text in AdDelay makes the reading fail, and
    // LoadAsset must turn that into an empty result and an error naming the field.
    host::Resources::RegisterJson("bad_record", nlohmann::json{{"AdDelay", "soon"}});
    EXPECT_FALSE(Ad_Configs::LoadAsset("bad_record").has_value());
    EXPECT_TRUE(log.Contains(host::LogLevel::Error, "AdDelay"));
}

}  // namespace
