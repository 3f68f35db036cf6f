/*
 * Checks how game settings are stored as preference keys that end in the number of the current
 * save area. Each test works on a fresh in-memory store, so nothing carries over between tests.
 * Values are written through Settings and read back through host::Prefs, or the other way round,
 * which pins down the key names and the stored form as well as the round trip. Missing, damaged or
 * wrongly typed entries must read as a default and not fail.
 */
#include "game/settings.hpp"

#include <gtest/gtest.h>

#include "host/memory_prefs_store.hpp"
#include "host/prefs.hpp"

namespace {

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        host::Prefs::SetStore(std::make_unique<host::MemoryPrefsStore>());
        // The save area is shared static state that outlives a test, so it is set to 0 here and
        // again in TearDown; a test that switches to area 1 would otherwise affect later ones.
        Settings::SetSaveMode(0);
    }
    void TearDown() override { Settings::SetSaveMode(0); }
};

TEST_F(SettingsTest, EveryPropertyWritesItsKeyInTheCurrentSaveAreaOnly) {
    struct Prop {
        const char* key;
        void (*set)(std::int32_t);
        std::int32_t (*get)();
    };
    const std::vector<Prop> props = {
        {"SEARCH_NUM", Settings::SetSearchNum, Settings::SearchNum},
        {"SHUFFE_NUM", Settings::SetShuffeNum, Settings::ShuffeNum},
        {"TIME_NUM", Settings::SetTimeNum, Settings::TimeNum},
        {"HAS_SAVE", Settings::SetHasSave, Settings::HasSave},
        {"GAME_MODE", Settings::SetGameMode, Settings::GameMode},
        {"DIFFICULT_LEVER", Settings::SetDifficultLevel, Settings::DifficultLevel},
        {"LEVEL", Settings::SetLevel, Settings::Level},
        {"SCORE", Settings::SetScore, Settings::Score},
        {"REMAIN_TIME", Settings::SetRemainTime, Settings::RemainTime},
        {"PAIR_NUM", Settings::SetPairNum, Settings::PairNum},
    };
    Settings::SetSaveMode(1);
    std::int32_t value = 100;
    for (const auto& p : props) {
        EXPECT_EQ(p.get(), 0) << p.key << " absent reads 0";
        // Each property gets a different number, 101 to 110, so a setter writing to another
        // property's key would be noticed.
        p.set(++value);
        // The default of -1 differs from every written value and from 0, so a missing key cannot
        // pass as a stored one.
        EXPECT_EQ(host::Prefs::GetInt(std::string(p.key) + "1", -1), value) << p.key;
        EXPECT_FALSE(host::Prefs::HasKey(std::string(p.key) + "0")) << p.key;
        EXPECT_EQ(p.get(), value) << p.key;
    }
    // The values in area 1 still exist; switching the area must hide them.
    Settings::SetSaveMode(0);
    for (const auto& p : props) EXPECT_EQ(p.get(), 0) << p.key << " in area 0";
}

TEST_F(SettingsTest, ReadingCreatesNoKey) {
    (void)Settings::Score();
    (void)Settings::Matrix();
    (void)Settings::CurrentTheme();
    // Getters return a default for a missing key without storing it, so a later HasKey still tells
    // whether something was saved.
    EXPECT_FALSE(host::Prefs::HasKey("SCORE0"));
    EXPECT_FALSE(host::Prefs::HasKey("MATRIX0"));
    EXPECT_FALSE(host::Prefs::HasKey("CURRENT_THEME0"));
}

TEST_F(SettingsTest, MatrixIsStoredAsBase64OfTypedInt32Array) {
    std::vector<std::int32_t> board(84, 0);
    for (int r = 1; r <= 5; ++r)
        for (int c = 1; c <= 10; ++c) board[static_cast<std::size_t>(r * 12 + c)] = (r * 10 + c) % 18 + 1;
    Settings::SetSaveMode(1);
    Settings::SetMatrix(board);
    const std::string text = host::Prefs::GetString("MATRIX1", "");
    // 84 integers of 4 bytes plus the type byte make 337 bytes. Base64 rounds up to 113 groups of
    // three, giving 452 characters.
    EXPECT_EQ(text.size(), (1 + 336 + 2) / 3 * 4u);
    // Byte 1 followed by a zero byte gives the six-bit groups 0 and 16, which are A and Q. The
    // first cell is a border cell and holds 0, so the second group is fixed.
    EXPECT_EQ(text.substr(0, 2), "AQ");  // first byte 1
    EXPECT_EQ(Settings::Matrix(), board);
    EXPECT_FALSE(host::Prefs::HasKey("MATRIX0"));
}

TEST_F(SettingsTest, DamagedMatrixReadsAsEmptyArray) {
    host::Prefs::SetString("MATRIX0", "AgAAAAA=");  // type byte 2
    EXPECT_TRUE(Settings::Matrix().empty());
    host::Prefs::SetString("MATRIX0", "not base64!");
    EXPECT_TRUE(Settings::Matrix().empty());
    // Removed first, so the integer stored next is the only entry under this key.
    host::Prefs::DeleteKey("MATRIX0");
    host::Prefs::SetInt("MATRIX0", 7);  // wrong type
    EXPECT_TRUE(Settings::Matrix().empty());
}

TEST_F(SettingsTest, CurrentThemeHasNoValueUntilChosen) {
    // The optional keeps "never chosen" apart from a stored name.
    EXPECT_FALSE(Settings::CurrentTheme().has_value());
    Settings::SetCurrentTheme("");
    EXPECT_EQ(Settings::CurrentTheme(), std::optional<std::string>(""));
    Settings::SetCurrentTheme("fruit");
    EXPECT_EQ(Settings::CurrentTheme(), std::optional<std::string>("fruit"));
    EXPECT_TRUE(host::Prefs::HasKey("CURRENT_THEME0"));
    host::Prefs::DeleteKey("CURRENT_THEME0");
    host::Prefs::SetInt("CURRENT_THEME0", 3);
    EXPECT_FALSE(Settings::CurrentTheme().has_value()) << "an integer under the theme key is no choice";
}

TEST_F(SettingsTest, BestScoreKeysJoinModeAndBoardNames) {
    // Mode name, then board name, with no separator and no save area number, so both areas share
    // one best score.
    EXPECT_EQ(Settings::BestScoreKey(GameMode::Time, DifficultLevel::Normal), "TimeNormal");
    EXPECT_EQ(Settings::BestScoreKey(GameMode::Leisure, DifficultLevel::Hard), "LeisureHard");
    EXPECT_EQ(Settings::BestScoreKey(GameMode::Challenge, DifficultLevel::Normal), "ChallengeNormal");
    EXPECT_EQ(Settings::BestScoreKey(GameMode::Survival, DifficultLevel::Hard), "SurvivalHard");
}

}  // namespace
