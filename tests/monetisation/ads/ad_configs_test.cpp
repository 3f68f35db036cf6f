/*
 * Checks the record of ad settings in four stages: its creation defaults, the preset that
 * InitValues writes, reading from JSON, and loading as an asset. The JSON tests start from
 * Complete(), a valid record, and change one or a few things in it, so a result can be traced to
 * that edit. Reading is strict: a refused record gives an error that names the key, and for lists
 * and tables the index too. The two tables are indexed by enum value, which is why the tests keep
 * checking that entry i carries the label i.
 */
#include "monetisation/ads/ad_configs.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <variant>

#include <nlohmann/json.hpp>

#include "host/engine.hpp"
#include "host/log.hpp"
#include "host/null_backend.hpp"
#include "host/resources.hpp"

namespace {

// A new record is quiet: ads are off and both tables are empty. The lookups must cope with an
// empty table and answer false instead of indexing into it.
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
    Ad_Configs c;
    // These fields get values that differ from the preset, so the checks below can tell a field
    // that InitValues resets from one it leaves alone. Only the gift amounts are meant to survive.
    c.GiftBoxCoinsList = {10, 20};
    c.MgImgLinkList = {"a"};
    c.MenuAdUrl = "http://example.invalid/list";
    c.GiftPopInLevels = {3};
    // A short table (fewer entries than actions) from an older record.
    c.M_Ad_ButtonAction = {{Actiontype::Launch_Ad, true}, {Actiontype::Menu_Play, true}};
    host::LogCapture log;
    c.InitValues();
    EXPECT_TRUE(log.Contains(host::LogLevel::Info, "button actions ="));
    EXPECT_TRUE(log.Contains(host::LogLevel::Info, "count=2"));

    // The preset is not the set of creation defaults: the delay falls from 90 to 0 and the debug,
    // ads and menu ad switches go from 0 to 1.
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
    // The two-entry table must have been rebuilt to full size. These are ASSERTs because the loops
    // below index by enum value and would read past the end of a shorter table.
    ASSERT_EQ(c.M_Ad_ButtonAction.size(), 9u);
    ASSERT_EQ(c.M_Ad_BannerAtPage.size(), 10u);
    // Both the switch and the label are checked for each slot, since a lookup by position is right
    // only while slot a describes action a.
    for (int a = 0; a < kActiontypeCount; ++a) {
        const auto action = static_cast<Actiontype>(a);
        EXPECT_EQ(c.ActionShowsInterstitial(action), action == Actiontype::Lvl_Win || action == Actiontype::Lvl_Fail)
            << ActiontypeName(action);
        EXPECT_EQ(c.M_Ad_ButtonAction[static_cast<std::size_t>(a)].CurrentAction, action);
    }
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

// A complete record as JSON: the recommended configuration.
nlohmann::json Complete() {
    // Each call builds a new record, so a caller may change the result freely without affecting
    // another case.
    Ad_Configs c;
    c.InitValues();
    return c.ToJson();
}

TEST(AdConfigsTest, JsonRoundTripAndTableEntriesPlacedByTheirName) {
    Ad_Configs c;
    c.InitValues();
    // Fields are moved off their preset values so the round trip has something to lose. The gift
    // list holds 0 and the maximum, both of which must be accepted because the range includes its
    // ends.
    c.CurrentVersion = "7";
    c.GiftBoxCoinsList = {0, 15, Ad_Configs::kMaxGiftCoins};
    c.MgLinkToList = {"https://example.invalid/a"};
    const Ad_Configs back = Ad_Configs::FromJson(c.ToJson()).value();
    // Comparing the JSON forms covers all the fields that are written, without needing an equality
    // operator on the record.
    EXPECT_EQ(back.ToJson(), c.ToJson());

    // Entries in any order, labelled by name or by value, land where the action or page says.
    nlohmann::json j = Complete();
    j["AdDelay"] = 30;
    // Reversing nine entries moves action a to index 8 - a. LC_Next, value 8, therefore lands at
    // index 0, and the next line replaces that same entry, so no action is lost or doubled.
    std::reverse(j["M_Ad_ButtonAction"].begin(), j["M_Ad_ButtonAction"].end());
    j["M_Ad_ButtonAction"][0] = {{"CurrentAction", 8}, {"IsActive", 1}};  // LC_Next, now first
    // The edit has to come before the swap: index 3 is InGame only until it changes places with
    // Loading at index 9.
    j["M_Ad_BannerAtPage"][3]["IsActive"] = true;                         // InGame
    std::swap(j["M_Ad_BannerAtPage"][3], j["M_Ad_BannerAtPage"][9]);
    const Ad_Configs parsed = Ad_Configs::FromJson(j).value();
    EXPECT_EQ(parsed.AdDelay, 30);
    ASSERT_EQ(parsed.M_Ad_ButtonAction.size(), 9u);
    ASSERT_EQ(parsed.M_Ad_BannerAtPage.size(), 10u);
    for (int a = 0; a < kActiontypeCount; ++a)
        EXPECT_EQ(parsed.M_Ad_ButtonAction[static_cast<std::size_t>(a)].CurrentAction, static_cast<Actiontype>(a));
    for (int p = 0; p < kPageTypeCount; ++p)
        EXPECT_EQ(parsed.M_Ad_BannerAtPage[static_cast<std::size_t>(p)].CurrentPage, static_cast<PageType>(p));
    EXPECT_TRUE(parsed.ActionShowsInterstitial(Actiontype::LC_Next));
    // The entry not rewritten here keeps its own switch: Lvl_Win stays on from the preset, and
    // Launch_Ad, moved to index 8 by the reversal, stays off.
    EXPECT_TRUE(parsed.ActionShowsInterstitial(Actiontype::Lvl_Win));
    EXPECT_FALSE(parsed.ActionShowsInterstitial(Actiontype::Launch_Ad));
    EXPECT_TRUE(parsed.PageHasBanner(PageType::InGame));
    EXPECT_TRUE(parsed.PageHasBanner(PageType::Pause));
    EXPECT_FALSE(parsed.PageHasBanner(PageType::Loading));
}

TEST(AdConfigsTest, AnIncompleteMisspeltOrOutOfRangeRecordIsRefusedNamingTheKey) {
    using nlohmann::json;
    // `edit` spoils a valid record in one way and `says` is a piece of the error expected, so the
    // message may carry more text around it.
    struct Case {
        const char* what;
        std::function<void(json&)> edit;
        const char* says;
    };
    // Numbers sit at or past the limits on purpose. 1LL << 31 is 2147483648, one more than a
    // 32-bit int holds, and 1000001 is one coin over the maximum. 2^63 and 2^64 - 1 do not fit a
    // signed 64-bit integer; converted to one before the range check, the latter would become -1
    // and the message would show the wrong number.
    const std::vector<Case> cases = {
        {"not an object", [](json& j) { j = json::array(); }, "expected a JSON object"},
        {"a string for an integer", [](json& j) { j["AdDelay"] = "90"; }, "AdDelay: expected an integer"},
        {"a fraction for an integer", [](json& j) { j["AdDelay"] = 1e12; }, "AdDelay: expected an integer"},
        {"a negative delay", [](json& j) { j["AdDelay"] = -1; }, "AdDelay: -1 is out of range"},
        {"beyond 32 bits", [](json& j) { j["RotationAdsList"] = {1LL << 31}; }, "RotationAdsList[0]: 2147483648"},
        {"a negative gift",
         [](json& j) {
             // The first amount is valid, so the error has to point at index 1 and not just at the
             // list.
             j["GiftBoxCoinsList"] = {50, -1000000};
         },
         "GiftBoxCoinsList[1]: -1000000 is out of range (0 to 1000000)"},
        {"2^64 - 1 coins", [](json& j) { j["GiftBoxCoinsList"] = {18446744073709551615ULL}; },
         "GiftBoxCoinsList[0]: 18446744073709551615 is out of range"},
        {"2^63 coins", [](json& j) { j["GiftBoxCoinsList"] = {9223372036854775808ULL}; }, "GiftBoxCoinsList[0]"},
        {"too many coins", [](json& j) { j["GiftBoxCoinsList"] = {1000001}; }, "GiftBoxCoinsList[0]"},
        {"a switch at 2", [](json& j) { j["IsAdsOn"] = 2; }, "IsAdsOn: 2 is out of range (0 to 1)"},
        {"level 0", [](json& j) { j["RatingPopInLevels"] = {0}; }, "RatingPopInLevels[0]"},
        {"a word for a level",
         [](json& j) {
             // Level 2 is acceptable, which leaves the word at index 1 as the sole cause of the
             // refusal.
             j["SharingPopInLevels"] = {2, "five"};
         },
         "SharingPopInLevels[1]"},
        {"a huge float", [](json& j) { j["LastAdShownTime"] = 1e300; }, "LastAdShownTime"},
        {"a string for a list", [](json& j) { j["MgImgLinkList"] = "x"; }, "MgImgLinkList"},
        {"a misspelt key", [](json& j) { j["AdDelai"] = 90; },
         "unknown key \"AdDelai\" (the keys are CurrentVersion, AdDelay,"},
        {"a missing key", [](json& j) { j.erase("IsRwdAdBreakEnabled"); }, "missing key \"IsRwdAdBreakEnabled\""},
        {"nine entries of one action",
         [](json& j) {
             // Entry 0 already is Launch_Ad and takes the slot; entry 1 is the first clash, and
             // the message gives both indices. The size of nine is still right, so counting
             // entries alone would not catch this.
             for (auto& e : j["M_Ad_ButtonAction"]) e["CurrentAction"] = "Launch_Ad";
         },
         "M_Ad_ButtonAction[1]: Launch_Ad has an entry already (M_Ad_ButtonAction[0])"},
        {"an action twice by name and value", [](json& j) { j["M_Ad_ButtonAction"][8]["CurrentAction"] = 4; },
         "M_Ad_ButtonAction[8]: Lvl_Win has an entry already (M_Ad_ButtonAction[4])"},
        {"a table short of one", [](json& j) { j["M_Ad_BannerAtPage"].erase(9); },
         "M_Ad_BannerAtPage: no entry for Loading (needs 10 entries"},
        {"an empty table", [](json& j) { j["M_Ad_ButtonAction"] = json::array(); }, "no entry for Launch_Ad"},
        {"an unknown action", [](json& j) { j["M_Ad_ButtonAction"][4]["CurrentAction"] = "Lvl_Won"; },
         "M_Ad_ButtonAction[4].CurrentAction: unknown name \"Lvl_Won\""},
        {"a page value out of range", [](json& j) { j["M_Ad_BannerAtPage"][0]["CurrentPage"] = 10; },
         "M_Ad_BannerAtPage[0].CurrentPage: 10 is out of range"},
        {"an entry not an object", [](json& j) { j["M_Ad_BannerAtPage"][0] = 3; },
         "M_Ad_BannerAtPage[0]: expected an object"},
        {"an entry without its switch", [](json& j) { j["M_Ad_BannerAtPage"][2].erase("IsActive"); },
         "M_Ad_BannerAtPage[2]: missing key \"IsActive\""},
        {"a misspelt entry key", [](json& j) { j["M_Ad_ButtonAction"][1]["IsActiv"] = true; },
         "M_Ad_ButtonAction[1]: unknown key \"IsActiv\""},
        {"an entry switch at 2", [](json& j) { j["M_Ad_ButtonAction"][1]["IsActive"] = 2; },
         "M_Ad_ButtonAction[1].IsActive"},
    };
    for (const auto& c : cases) {
        json j = Complete();
        c.edit(j);
        const auto read = Ad_Configs::FromJson(j);
        // Stops here on an accepted record, since the error read on the next line exists only
        // after a refusal.
        ASSERT_FALSE(read) << c.what << " was accepted";
        EXPECT_NE(read.error().find(c.says), std::string::npos) << c.what << ": " << read.error();
        // The text form says the same.
        const auto parsed = Ad_Configs::Parse(j.dump());
        ASSERT_FALSE(parsed) << c.what;
        EXPECT_NE(parsed.error().find(c.says), std::string::npos) << parsed.error();
    }
    // Empty text, an unclosed object, a trailing comma and a byte that is not UTF-8 fail before
    // there are any keys to name, so they share one fixed message.
    for (const char* text : {"", "{", "{\"AdDelay\": 90,}", "\xff"}) {
        const auto parsed = Ad_Configs::Parse(text);
        ASSERT_FALSE(parsed) << text;
        EXPECT_EQ(parsed.error(), "not valid JSON");
    }
    // The counterpart of the cases above: the unedited record is accepted, so their refusals come
    // from the edits.
    EXPECT_TRUE(Ad_Configs::Parse(Complete().dump()));
}

TEST(AdConfigsTest, ShippedAssetLoadsWithFullTables) {
    host::Engine engine(std::make_unique<host::NullBackend>());
    // Asset paths resolve against the source tree, so the record read next is the one kept there.
    host::Resources::SetAssetRoot(TWINLINK_SOURCE_DIR);
    const auto c = Ad_Configs::LoadAsset(Ad_Configs::kAssetPath);
    // The dereferences below need a value, so a failed load ends the test here.
    ASSERT_TRUE(c.has_value());
    EXPECT_EQ(c->M_Ad_ButtonAction.size(), 9u);
    EXPECT_EQ(c->M_Ad_BannerAtPage.size(), 10u);
    for (std::size_t i = 0; i < c->M_Ad_ButtonAction.size(); ++i)
        EXPECT_EQ(static_cast<std::size_t>(c->M_Ad_ButtonAction[i].CurrentAction), i);
    for (std::size_t i = 0; i < c->M_Ad_BannerAtPage.size(); ++i)
        EXPECT_EQ(static_cast<std::size_t>(c->M_Ad_BannerAtPage[i].CurrentPage), i);

    host::LogCapture log;
    EXPECT_FALSE(Ad_Configs::LoadAsset("no_such_record").has_value());
    nlohmann::json bad = Complete();
    bad["AdDelay"] = "soon";
    // Registering the JSON under a name lets LoadAsset find it without a file. That separates a
    // record that exists but is refused from one that does not exist.
    host::Resources::RegisterJson("bad_record", bad);
    EXPECT_FALSE(Ad_Configs::LoadAsset("bad_record").has_value());
    // The caller gets no value in both cases; the log is where the offending key is checked.
    EXPECT_TRUE(log.Contains(host::LogLevel::Error, "AdDelay"));
}

}  // namespace
