/*
 * Checks the static Prefs calls against a memory store and against a SQLite file. Values are set
 * and read through Prefs, while the fixture looks into the installed store to see what is still
 * unsaved. The store and the message sink are global, so the fixture installs both for each test
 * and takes them out afterwards.
 */
#include "host/prefs.hpp"

#include "host/log.hpp"
#include "host/memory_prefs_store.hpp"
#include "host/prefs_test_support.hpp"
#include "host/sqlite_prefs_store.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>

namespace host {
namespace {

using testing::PrefsMessages;
using testing::TempDir;

// `memory` does not own the store: it points into the one Prefs holds and must not be used once a
// test has installed another.
class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto store = std::make_unique<MemoryPrefsStore>();
        // The pointer is taken before the move, which leaves `store` empty.
        memory = store.get();
        Prefs::SetStore(std::move(store));
    }
    void TearDown() override { Prefs::SetStore(nullptr); }

    MemoryPrefsStore* memory = nullptr;
    // As a member it listens from before SetUp until after TearDown, so messages from installing
    // and removing stores are collected as well.
    PrefsMessages messages;
};

TEST_F(PrefsTest, ValuesChangeAtOnceAndEachTypeReadsOnlyAsItself) {
    EXPECT_EQ(Prefs::GetInt("SCORE1"), 0);
    EXPECT_EQ(Prefs::GetString("CURRENT_THEME", "none"), "none");
    EXPECT_FALSE(Prefs::HasKey("SCORE1"));

    Prefs::SetInt("SCORE1", 120);
    Prefs::SetFloat("volume", 0.25f);
    Prefs::SetString("CURRENT_THEME", "fruit");
    EXPECT_EQ(Prefs::GetInt("SCORE1"), 120);
    EXPECT_EQ(Prefs::GetFloat("volume"), 0.25f);
    EXPECT_EQ(Prefs::GetString("CURRENT_THEME"), "fruit");
    EXPECT_EQ(Prefs::GetInt("SCORE0", -1), -1);

    // A key written with another type now reads only as that type.
    Prefs::SetString("SCORE1", "120");
    // There is no conversion between types: the text "120" does not read as the number 120, and
    // the caller's default of -1 comes back.
    EXPECT_EQ(Prefs::GetInt("SCORE1", -1), -1);
    EXPECT_EQ(Prefs::GetString("SCORE1"), "120");

    Prefs::DeleteKey("volume");
    EXPECT_FALSE(Prefs::HasKey("volume"));
    EXPECT_EQ(Prefs::GetFloat("volume", 1.0f), 1.0f);
    Prefs::DeleteAll();
    EXPECT_FALSE(Prefs::HasKey("SCORE1") || Prefs::HasKey("CURRENT_THEME"));
}

TEST_F(PrefsTest, SaveGoesToTheInstalledStoreAndOnlyRealChangesArePending) {
    Prefs::SetInt("LEVEL0", 3);
    EXPECT_TRUE(memory->HasUnsavedChanges());
    EXPECT_TRUE(Prefs::Save());
    EXPECT_EQ(memory->saveCount(), 1);
    EXPECT_FALSE(memory->HasUnsavedChanges());

    // Writing back what is already there changes nothing that a save would have to write.
    Prefs::SetInt("LEVEL0", 3);
    EXPECT_FALSE(memory->HasUnsavedChanges());
    Prefs::DeleteKey("never-set");
    EXPECT_FALSE(memory->HasUnsavedChanges());
    // A value set and set back is still recorded with its final value.
    Prefs::SetInt("LEVEL0", 4);
    Prefs::SetInt("LEVEL0", 3);
    // Two writes to one key leave one pending entry holding the last value, 3, even though that
    // equals what was saved. The ASSERT keeps at() below from throwing.
    ASSERT_EQ(memory->pending().entries.count("LEVEL0"), 1u);
    EXPECT_EQ(std::get<std::int32_t>(*memory->pending().entries.at("LEVEL0")), 3);
}

TEST_F(PrefsTest, NanIsRefusedWithAWarning) {
    Prefs::SetFloat("speed", 2.0f);
    Prefs::SetFloat("speed", std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(Prefs::GetFloat("speed"), 2.0f);
    ASSERT_EQ(messages.entries.size(), 1u);
    EXPECT_EQ(messages.entries[0].level, PrefsMessageLevel::warning);
    EXPECT_NE(messages.entries[0].text.find("speed"), std::string::npos);
}

TEST_F(PrefsTest, WithoutASinkMessagesGoToTheHostLog) {
    // The fixture's collector is a sink, so it has to go before the message can reach the log.
    Prefs::SetMessageSink(nullptr);
    LogCapture log;
    Prefs::SetFloat("speed", std::numeric_limits<float>::quiet_NaN());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"speed\" was not changed")) << log.lines().size();
}

TEST_F(PrefsTest, OpenStoreUsesTheFileOrFallsBackToMemory) {
    TempDir dir;
    ASSERT_TRUE(Prefs::OpenStore(dir.path()));
    EXPECT_NE(dynamic_cast<SqlitePrefsStore*>(&Prefs::Store()), nullptr);
    Prefs::SetString("CURRENT_THEME", "sea");
    ASSERT_TRUE(Prefs::Save());
    // Opening the folder again replaces the store, so "sea" can only come from the saved file.
    ASSERT_TRUE(Prefs::OpenStore(dir.path()));
    EXPECT_EQ(Prefs::GetString("CURRENT_THEME"), "sea");

    const auto notADir = dir.path() / "file";
    std::ofstream(notADir) << "x";
    // A plain file stands where a folder is needed. The call reports failure yet still installs a
    // usable, empty memory store, so "sea" is gone and Save succeeds.
    EXPECT_FALSE(Prefs::OpenStore(notADir));
    EXPECT_NE(dynamic_cast<MemoryPrefsStore*>(&Prefs::Store()), nullptr);
    EXPECT_FALSE(Prefs::HasKey("CURRENT_THEME"));
    Prefs::SetInt("a", 1);
    EXPECT_TRUE(Prefs::Save());
    // The one message belongs to the failed open; the successful opens and saves add none.
    EXPECT_EQ(messages.entries.size(), 1u);
}

}  // namespace
}  // namespace host
