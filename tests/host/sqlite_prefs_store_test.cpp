/*
 * Runs SqlitePrefsStore on real files in a temporary folder: values are set and saved, then read
 * back through a newly opened store or a raw SQLite connection, so that both the view in memory
 * and the file are checked. Damaged, locked, unwritable or linked files are prepared before Open
 * is called, and the messages it reports are counted as well as read. Sessions that need another
 * user or real file modes run in forked children, which send their findings to the parent as text
 * through a pipe. A store has to be closed before its file is compared or opened afresh.
 */
#include "host/sqlite_prefs_store.hpp"

#include "host/prefs_test_support.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <variant>

namespace host {
namespace {

using testing::PrefsMessages;
using testing::RawSqlite;
using testing::SimulatedFileAccess;
using testing::TempDir;
namespace fs = std::filesystem;

// A file that cannot be opened gives an empty string, the same as an empty file, so callers that
// compare contents need to know that the original was not empty.
std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Replaces whatever the file held. The temporary stream closes at the end of the statement, so the
// bytes are in place before a store opens the file.
void WriteFile(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

// Files named like the damaged file after it was moved aside.
std::vector<fs::path> MovedAside(const fs::path& dir) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        // rfind with position 0 tests for a prefix. Companion files moved along with the database
        // carry the same prefix and are left out, so one damaged file counts once even if its log
        // went with it.
        if (name.rfind("prefs.sqlite3.damaged-", 0) == 0 && name.find("-wal") == std::string::npos &&
            name.find("-shm") == std::string::npos) {
            found.push_back(entry.path());
        }
    }
    return found;
}

class SqlitePrefsStoreTest : public ::testing::Test {
protected:
    // ASSERT macros return without a value and cannot be used in a function that returns one. A
    // failed open is therefore recorded as a test failure, and the caller still receives the null
    // pointer.
    std::unique_ptr<SqlitePrefsStore> OpenStore() {
        auto store = SqlitePrefsStore::Open(dir.path());
        EXPECT_NE(store, nullptr);
        return store;
    }
    fs::path file() const { return dir.path() / "prefs.sqlite3"; }

    TempDir dir;
    PrefsMessages messages;
};

// A long Base64-like text, as the saved board matrix is stored.
std::string LongText(std::size_t n) {
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string s(n, 'A');
    // 7919 is odd and so shares no factor with 64, which makes the index run through all 64
    // characters before it repeats: i = 0, 1, 2 give 0, 47, 30, or 'A', 'v', 'e'. The text is the
    // same on each run.
    for (std::size_t i = 0; i < n; ++i) {
        s[i] = alphabet[(i * 7919) % 64];
    }
    return s;
}

TEST_F(SqlitePrefsStoreTest, ValuesOfEachTypeSurviveAReopenExactly) {
    // Values at the edges of their types, where a detour through text or a wider number could lose
    // something. The string with a NUL is built with an explicit length of 3, as the constructor
    // without one would stop after 'a'. The last key comes back intact only if keys are handled as
    // data and not pasted into SQL.
    const std::vector<std::pair<std::string, PrefValue>> cases = {
        {"int.zero", std::int32_t{0}},
        {"int.min", std::numeric_limits<std::int32_t>::min()},
        {"int.max", std::numeric_limits<std::int32_t>::max()},
        {"float.tenth", 0.1f},
        {"float.negzero", -0.0f},
        {"float.denormal", std::numeric_limits<float>::denorm_min()},
        {"float.max", -FLT_MAX},
        {"float.inf", std::numeric_limits<float>::infinity()},
        {"string.empty", std::string()},
        {"string.utf8", std::string("Grüße, 麻雀 \xF0\x9F\x80\x84")},
        {"string.nul", std::string("a\0b", 3)},
        {"MATRIX1", LongText(2'000'000)},
        {"'); DROP TABLE prefs; --", std::string("it's \"quoted\"")},
    };
    {
        auto store = OpenStore();
        for (const auto& [key, value] : cases) {
            // The init capture gives the lambda an ordinary reference named key, because C++17
            // does not let a lambda capture a structured binding by its plain name.
            std::visit(
                [&, &key = key](const auto& v) {
                    using T = std::decay_t<decltype(v)>;
                    // Picks the setter by the type held in the variant. Whatever is neither an
                    // int32 nor a float goes to SetString, so a further type in PrefValue would
                    // need a branch of its own here.
                    if constexpr (std::is_same_v<T, std::int32_t>) {
                        store->SetInt(key, v);
                    } else if constexpr (std::is_same_v<T, float>) {
                        store->SetFloat(key, v);
                    } else {
                        store->SetString(key, v);
                    }
                },
                value);
        }
        ASSERT_TRUE(store->Save());
    }
    // The first store was destroyed at the end of the block above, so what is read from here on
    // comes from the file.
    auto store = OpenStore();
    for (const auto& [key, value] : cases) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(store->HasKey(key));
        // The defaults 7, 7.0f and "default" occur nowhere among the cases, so a lost value cannot
        // pass for a saved one.
        if (const auto* i = std::get_if<std::int32_t>(&value)) {
            EXPECT_EQ(store->GetInt(key, 7), *i);
        } else if (const auto* f = std::get_if<float>(&value)) {
            const float got = store->GetFloat(key, 7.0f);
            // -0.0f == 0.0f is true, so the comparison of values alone would not notice a lost
            // sign.
            EXPECT_EQ(std::signbit(got), std::signbit(*f));
            EXPECT_EQ(got, *f);
        } else {
            EXPECT_EQ(store->GetString(key, "default"), std::get<std::string>(value));
        }
    }
    EXPECT_TRUE(messages.entries.empty());
}

TEST_F(SqlitePrefsStoreTest, FileHoldsTheDocumentedTableInWalMode) {
    {
        auto store = OpenStore();
        store->SetInt("i", 3);
        store->SetFloat("f", 1.0f);
        store->SetString("s", "7");
        ASSERT_TRUE(store->Save());
    }
    RawSqlite raw(file());
    // SQLite keeps the text of the CREATE statement, and this compares it character for character.
    // Even a change of spacing in the store's own statement shows up here.
    EXPECT_EQ(raw.Single("SELECT sql FROM sqlite_master WHERE name = 'prefs'"),
              "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value NOT NULL)");
    // WAL mode is recorded in the database file, so a connection that never asked for it reports
    // it too.
    EXPECT_EQ(raw.Single("PRAGMA journal_mode"), "wal");
    // The value column has no declared type, so SQLite converts nothing on the way in: the string
    // "7" stays text and 1.0f stays a real instead of turning into an integer.
    const std::vector<std::vector<std::string>> expected = {
        {"f", "float", "real", "1.0"}, {"i", "int", "integer", "3"}, {"s", "string", "text", "7"}};
    EXPECT_EQ(raw.Rows("SELECT key, type, typeof(value), value FROM prefs ORDER BY key"), expected);
}

TEST_F(SqlitePrefsStoreTest, ReadingAnotherTypeGivesTheDefaultBeforeAndAfterReopen) {
    // Taking the interface lets the same checks run on the values in memory and on those loaded
    // from the file. Each default differs from the stored value, and "12" must not be parsed into
    // a number even though it looks like one.
    auto check = [](const IPrefsStore& s) {
        EXPECT_EQ(s.GetFloat("i", -1.5f), -1.5f);
        EXPECT_EQ(s.GetString("i", "d"), "d");
        EXPECT_EQ(s.GetInt("f", -9), -9);
        EXPECT_EQ(s.GetString("f", "d"), "d");
        EXPECT_EQ(s.GetInt("s", -9), -9);
        EXPECT_EQ(s.GetFloat("s", -1.5f), -1.5f);
        EXPECT_TRUE(s.HasKey("i") && s.HasKey("f") && s.HasKey("s"));
    };
    auto store = OpenStore();
    store->SetInt("i", 5);
    store->SetFloat("f", 2.5f);
    store->SetString("s", "12");
    check(*store);
    ASSERT_TRUE(store->Save());
    // Closes the first store, so the second run of the checks sees what was loaded from disk.
    store.reset();
    check(*OpenStore());
}

TEST_F(SqlitePrefsStoreTest, OnlySavedChangesSurviveAReopen) {
    {
        auto store = OpenStore();
        store->SetInt("kept", 1);
        store->SetString("gone", "x");
        ASSERT_TRUE(store->Save());
        store->SetInt("kept", 2);     // changed in memory ...
        store->SetInt("unsaved", 3);  // ... added ...
        store->DeleteKey("gone");     // ... and deleted, but never saved
        EXPECT_EQ(store->GetInt("kept", 0), 2);
        EXPECT_FALSE(store->HasKey("gone"));
    }
    // Destroying the store must not save by itself: the file still holds the state of the one Save
    // call, with kept = 1 and gone = "x".
    auto store = OpenStore();
    EXPECT_EQ(store->GetInt("kept", 0), 1);
    EXPECT_EQ(store->GetString("gone", ""), "x");
    EXPECT_FALSE(store->HasKey("unsaved"));
}

TEST_F(SqlitePrefsStoreTest, DeletesAreWrittenBySave) {
    {
        auto store = OpenStore();
        store->SetInt("a", 1);
        store->SetInt("b", 2);
        store->SetInt("c", 3);
        ASSERT_TRUE(store->Save());
        // This save has a deletion and nothing else to write, so a deletion alone has to count as
        // a change.
        store->DeleteKey("a");
        ASSERT_TRUE(store->Save());
    }
    {
        auto store = OpenStore();
        EXPECT_FALSE(store->HasKey("a"));
        EXPECT_EQ(store->GetInt("b", 0), 2);
        // Everything goes, then what was set after DeleteAll is written.
        store->DeleteAll();
        // "c" was in the file before DeleteAll and is set again after it. The order matters: had
        // the save applied the wipe last, the new value 30 would be lost as well.
        store->SetInt("c", 30);
        store->SetString("d", "new");
        EXPECT_FALSE(store->HasKey("b"));
        ASSERT_TRUE(store->Save());
    }
    RawSqlite raw(file());
    const std::vector<std::vector<std::string>> expected = {{"c", "30"}, {"d", "new"}};
    EXPECT_EQ(raw.Rows("SELECT key, value FROM prefs ORDER BY key"), expected);
}

TEST_F(SqlitePrefsStoreTest, AFailedSaveKeepsItsChangesForTheNextSave) {
    auto store = OpenStore();
    store->SetInt("old", 1);
    ASSERT_TRUE(store->Save());
    // Both kinds of pending change are set up here, a wipe and a new value, to see that a failed
    // save drops neither.
    store->DeleteAll();
    store->SetInt("new", 2);
    {
        // Another writer holds the write lock past the store's busy timeout.
        RawSqlite other(file());
        // BEGIN IMMEDIATE takes the write lock at once, without waiting for a first write, so the
        // store's save meets a lock that is already held.
        ASSERT_EQ(other.Exec("BEGIN IMMEDIATE"), "");
        EXPECT_FALSE(store->Save());
        ASSERT_EQ(messages.entries.size(), 1u);
        EXPECT_EQ(messages.entries[0].level, PrefsMessageLevel::warning);
        EXPECT_NE(messages.entries[0].text.find("could not be saved"), std::string::npos);
        // The failed save leaves the view in memory as the caller made it: the new value is there
        // and the old key stays deleted.
        EXPECT_EQ(store->GetInt("new", 0), 2);
        EXPECT_FALSE(store->HasKey("old"));
        ASSERT_EQ(other.Exec("ROLLBACK"), "");
    }
    // With the lock released, the same changes go through without being set again, and the reopen
    // below shows that both the wipe and the new value reached the file.
    EXPECT_TRUE(store->Save());
    store.reset();
    store = OpenStore();
    EXPECT_FALSE(store->HasKey("old"));
    EXPECT_EQ(store->GetInt("new", 0), 2);
}

TEST_F(SqlitePrefsStoreTest, AFileInUseElsewhereIsLeftAlone) {
    {
        auto store = OpenStore();
        store->SetInt("a", 1);
        ASSERT_TRUE(store->Save());
    }
    RawSqlite other(file());
    // Exclusive locking with an open write transaction shuts out readers as well, so Open cannot
    // even look at the table. It must tell this from damage: moving the file aside here would take
    // it away from the program that is using it.
    ASSERT_EQ(other.Exec("PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; UPDATE prefs SET value = 2;"), "");
    EXPECT_EQ(SqlitePrefsStore::Open(dir.path()), nullptr);
    ASSERT_EQ(messages.entries.size(), 1u);
    EXPECT_EQ(messages.entries[0].level, PrefsMessageLevel::error);
    EXPECT_TRUE(MovedAside(dir.path()).empty());
    ASSERT_EQ(other.Exec("COMMIT"), "");
}

// A preference file this store cannot use as it is, and the bytes of a companion file beside it.
struct Damage {
    const char* name;
    // A plain function pointer is enough because the lambdas in the table below capture nothing.
    void (*make)(const fs::path& file);
    const char* walBytes;  // a -wal file left beside it, or nullptr
};

// Returns void because ASSERT_EQ needs it; a failed assertion leaves this helper but not the
// calling test. The raw connection closes on return, before a store opens the file.
void MakeDatabase(const fs::path& file, const char* sql) {
    RawSqlite raw(file);
    ASSERT_EQ(raw.Exec(sql), "");
}

// The entries run from bytes that are no database at all to valid databases whose schema is not
// exactly the store's own. The latter matter because some of them could be read without trouble
// and would fail only at a later save.
const Damage kDamages[] = {
    {"garbage bytes", [](const fs::path& f) { WriteFile(f, std::string(5000, '\x5a') + "not a database"); }, nullptr},
    {"garbage with a stale log", [](const fs::path& f) { WriteFile(f, "SQLite format 3 but not really"); },
     "stale log bytes"},
    {"table of another shape",
     [](const fs::path& f) {
         MakeDatabase(f, "CREATE TABLE prefs(key TEXT, value); INSERT INTO prefs VALUES('a', 1);");
     },
     nullptr},
    {"another program's database",
     [](const fs::path& f) { MakeDatabase(f, "CREATE TABLE scores(name TEXT, score INTEGER);"); }, nullptr},
    {"prefs as a view",
     [](const fs::path& f) { MakeDatabase(f, "CREATE VIEW prefs AS SELECT 'k' AS key, 'int' AS type, 1 AS value;"); },
     nullptr},
    {"prefs table with a constraint that refuses saves",
     [](const fs::path& f) {
         // The row 'a' satisfies the check, but the key "after" that the test saves has five
         // characters and would be refused. Reading the rows alone would not show the problem.
         MakeDatabase(f, "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value NOT NULL "
                         "CHECK(length(key) < 3)); INSERT INTO prefs VALUES('a', 'int', 1);");
     },
     nullptr},
    {"prefs table with an index that refuses saves",
     [](const fs::path& f) {
         // The index allows one row for each type. 'a' already is the 'int' row, so saving "after"
         // as a second int would fail.
         MakeDatabase(f, "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value NOT NULL);"
                         "CREATE UNIQUE INDEX one_per_type ON prefs(type); INSERT INTO prefs VALUES('a', 'int', 1);");
     },
     nullptr},
    {"unsupported schema format",
     [](const fs::path& f) {
         MakeDatabase(f, "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value NOT NULL);");
         // Opening for both reading and writing keeps the rest of the file, whereas opening for
         // output alone would empty it. MakeDatabase has closed its connection by now, so the
         // header is complete and can be patched.
         std::fstream io(f, std::ios::in | std::ios::out | std::ios::binary);
         io.seekp(44);  // the header's schema format number, 1 to 4 in every SQLite file
         // Four bytes, highest first, make the number 9, which lies outside the range of 1 to 4.
         // The explicit length is needed because the literal starts with NUL bytes.
         io.write("\0\0\0\x09", 4);
     },
     nullptr},
    {"a directory in its place", [](const fs::path& f) { fs::create_directory(f); }, nullptr},
};

TEST_F(SqlitePrefsStoreTest, ADamagedFileIsMovedAsideAndAFreshStoreStarts) {
    for (const Damage& damage : kDamages) {
        SCOPED_TRACE(damage.name);
        // Each case gets a folder of its own, so a file moved aside in one case is not counted in
        // the next.
        TempDir caseDir;
        const fs::path f = caseDir.path() / "prefs.sqlite3";
        damage.make(f);
        if (damage.walBytes) {
            WriteFile(f.string() + "-wal", damage.walBytes);
        }
        // Taken before Open, which moves the file away. A directory has no bytes to compare, so
        // for that case only the move itself is checked.
        const bool wasDirectory = fs::is_directory(f);
        const std::string original = wasDirectory ? "" : ReadFile(f);
        messages.entries.clear();

        auto store = SqlitePrefsStore::Open(caseDir.path());
        ASSERT_NE(store, nullptr);
        // Among these keys is "a", which several of the damaged files hold; nothing from such a
        // file may find its way into the fresh store.
        EXPECT_FALSE(store->HasKey("ok") || store->HasKey("a") || store->HasKey("n"));

        // Kept under a new name, unchanged, and named to the player exactly once.
        const std::vector<fs::path> moved = MovedAside(caseDir.path());
        ASSERT_EQ(moved.size(), 1u);
        if (!wasDirectory) {
            EXPECT_EQ(ReadFile(moved[0]), original);
        }
        // The log has to move with its database. Left under the old name, it would lie beside the
        // fresh file as if it belonged to that one.
        if (damage.walBytes) {
            EXPECT_EQ(ReadFile(moved[0].string() + "-wal"), damage.walBytes);
        }
        ASSERT_EQ(messages.entries.size(), 1u);
        EXPECT_EQ(messages.entries[0].level, PrefsMessageLevel::warning);
        EXPECT_NE(messages.entries[0].text.find(moved[0].string()), std::string::npos) << messages.entries[0].text;

        // The fresh store works and is a store of our own shape.
        store->SetInt("after", 1);
        ASSERT_TRUE(store->Save());
        store.reset();
        store = SqlitePrefsStore::Open(caseDir.path());
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(store->GetInt("after", 0), 1);
        // Still the one message from the first open: the replacement file is accepted without
        // another report.
        EXPECT_EQ(messages.entries.size(), 1u);
    }
}

// Backup copies of the file, made before the store rewrote anything in it.
std::vector<fs::path> Backups(const fs::path& dir) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        // The same prefix test as in MovedAside, with the other name. Companions are left out here
        // too, so the count is the number of copies of the database itself.
        if (name.rfind("prefs.sqlite3.backup-", 0) == 0 && name.find("-wal") == std::string::npos &&
            name.find("-shm") == std::string::npos) {
            found.push_back(entry.path());
        }
    }
    return found;
}

TEST_F(SqlitePrefsStoreTest, ABadRowIsSkippedAndReportedAndTheRestIsKept) {
    struct BadRow {
        const char* name;
        const char* insert;    // the bad row, beside good rows 'ok' and 'name'
        const char* reported;  // what the message says about it
    };
    // The types and ranges are chosen so that a careless conversion would give a wrong value
    // instead of an error: 4294967296 is 2^32 and would become 0 in 32 bits, and 1e300 is far
    // above the largest float, about 3.4e38. A blob used as a key stays a blob, since a TEXT
    // column does not convert it.
    const BadRow kBadRows[] = {
        {"unknown type", "('odd', 'bool', 1)", "\"odd\""},
        {"int holding text", "('n', 'int', 'seven')", "\"n\""},
        {"int beyond 32 bits", "('n', 'int', 4294967296)", "\"n\""},
        {"string holding a blob", "('s', 'string', x'00ff')", "\"s\""},
        {"float beyond float range", "('f', 'float', 1e300)", "\"f\""},
        {"key that is not text", "(x'6b', 'int', 1)", "not text"},
    };
    for (const BadRow& bad : kBadRows) {
        SCOPED_TRACE(bad.name);
        TempDir caseDir;
        const fs::path f = caseDir.path() / "prefs.sqlite3";
        // The string literals join into one statement that inserts three rows, the bad one last.
        // The temporary string lives until the whole call has ended, so the pointer from c_str()
        // stays valid inside MakeDatabase.
        MakeDatabase(f, (std::string("CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, "
                                     "value NOT NULL);"
                                     "INSERT INTO prefs VALUES('ok', 'int', 1), ('name', 'string', 'sea'), ") +
                         bad.insert + ";")
                            .c_str());
        messages.entries.clear();

        auto store = SqlitePrefsStore::Open(caseDir.path());
        ASSERT_NE(store, nullptr);
        // A bad row is not treated like a bad schema: the file stays in place, and a copy is made
        // instead.
        EXPECT_TRUE(MovedAside(caseDir.path()).empty());
        EXPECT_EQ(store->GetInt("ok", 0), 1);
        EXPECT_EQ(store->GetString("name", ""), "sea");
        EXPECT_FALSE(store->HasKey("odd") || store->HasKey("n") || store->HasKey("s") || store->HasKey("f"));

        // Reported once, naming the row and the copy of the file as it was.
        ASSERT_EQ(messages.entries.size(), 1u);
        EXPECT_EQ(messages.entries[0].level, PrefsMessageLevel::warning);
        const std::string& text = messages.entries[0].text;
        EXPECT_NE(text.find(bad.reported), std::string::npos) << text;
        const std::vector<fs::path> backups = Backups(caseDir.path());
        ASSERT_EQ(backups.size(), 1u);
        EXPECT_NE(text.find(backups[0].string()), std::string::npos) << text;
        {
            RawSqlite copy(backups[0]);
            // Three rows are 'ok', 'name' and the bad one, so the copy was made before the bad row
            // was removed.
            EXPECT_EQ(copy.Single("SELECT count(*) FROM prefs"), "3");
        }

        // The bad row is gone from the file; the good ones are still there, and the store saves.
        store->SetInt("after", 2);
        ASSERT_TRUE(store->Save());
        store.reset();
        store = SqlitePrefsStore::Open(caseDir.path());
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(store->GetInt("ok", 0), 1);
        EXPECT_EQ(store->GetInt("after", 0), 2);
        // The second open reports nothing new, because the row it would complain about is no
        // longer in the file.
        EXPECT_EQ(messages.entries.size(), 1u);
        RawSqlite raw(f);
        // Again three rows, but now 'ok', 'name' and 'after'. If the bad row were still there, the
        // count would be 4. This also covers the row whose key is a blob, which HasKey above does
        // not ask for.
        EXPECT_EQ(raw.Single("SELECT count(*) FROM prefs"), "3");
    }
}

TEST_F(SqlitePrefsStoreTest, ReadingAKeyOfAnotherTypeWarnsOncePerKey) {
    auto store = OpenStore();
    store->SetString("SCORE0", "12");
    EXPECT_EQ(store->GetInt("SCORE0", -1), -1);
    // A repeated read and then a read as yet another type add no message: the warning is counted
    // by key, not by call or by type asked for.
    EXPECT_EQ(store->GetInt("SCORE0", -1), -1);
    EXPECT_EQ(store->GetFloat("SCORE0", 0.5f), 0.5f);
    ASSERT_EQ(messages.entries.size(), 1u);
    EXPECT_EQ(messages.entries[0].level, PrefsMessageLevel::warning);
    EXPECT_NE(messages.entries[0].text.find("\"SCORE0\""), std::string::npos) << messages.entries[0].text;
    // Absent keys and keys of the asked type read silently.
    EXPECT_EQ(store->GetInt("absent", 3), 3);
    EXPECT_EQ(store->GetString("SCORE0", ""), "12");
    EXPECT_EQ(messages.entries.size(), 1u);
    // Written again with another type, the key may warn again.
    store->SetInt("SCORE0", 5);
    EXPECT_EQ(store->GetString("SCORE0", "d"), "d");
    EXPECT_EQ(messages.entries.size(), 2u);
}

// What the store did wrong, in a session on a file holding SCORE0 = 120 that can be read but not written
// (`readable`) or not opened at all. Returns the failed expectations, so it can run in a child process.
std::vector<std::string> CheckUnusableFileSession(const fs::path& dir, bool readable, const char* vfs) {
    // Findings are collected as text and not through EXPECT macros, because a failure recorded
    // inside a forked child would not reach the test result of the parent.
    std::vector<std::string> failed;
    auto expect = [&](bool ok, const std::string& what) {
        if (!ok) {
            failed.push_back(what);
        }
    };
    PrefsMessages messages;
    auto store = SqlitePrefsStore::Open(dir, vfs);
    const std::string file = (dir / "prefs.sqlite3").string();
    if (readable) {
        expect(store != nullptr && store->readOnly(), "a read-only store opens");
        // expect only records a failure and carries on, so the null case has to be kept away from
        // the calls below.
        if (store) {
            expect(store->GetInt("SCORE0", 0) == 120, "the saved values are read");
            store->SetInt("SCORE0", 200);
            expect(store->Save(), "saving a read-only session is no failure");
            expect(store->GetInt("SCORE0", 0) == 200, "changes live on in memory");
            // A second change and save in the same session, to show that the notice about the
            // unwritable file is not repeated. The count further down still has to be one.
            store->SetInt("SCORE0", 300);
            store->Save();
        }
    } else {
        expect(store == nullptr, "no store opens");
    }
    const auto level = readable ? PrefsMessageLevel::warning : PrefsMessageLevel::error;
    const char* says = readable ? "cannot be written" : "cannot be opened";
    expect(messages.entries.size() == 1, "one message, not " + std::to_string(messages.entries.size()));
    for (const auto& m : messages.entries) {
        // The message must have the right level, give the full path of the file, say what could
        // not be done and mention that the file was left.
        expect(m.level == level && m.text.find(file) != std::string::npos && m.text.find(says) != std::string::npos &&
                   m.text.find("left") != std::string::npos,
               "the message says what happened: " + m.text);
    }
    return failed;
}

// Starts each test with a closed, saved store holding SCORE0 = 120 and remembers its bytes, so a
// test can show afterwards that the session changed nothing.
class UnusableFileTest : public SqlitePrefsStoreTest {
protected:
    void SetUp() override {
        auto store = OpenStore();
        store->SetInt("SCORE0", 120);
        ASSERT_TRUE(store->Save());
        // The store is closed before the bytes are read. On the last close SQLite folds the -wal
        // into the main file, so the remembered bytes include the save.
        store.reset();
        original = ReadFile(file());
        // An unreadable file would also give an empty string, and comparing two empty strings
        // later would prove nothing.
        ASSERT_FALSE(original.empty());
    }
    // The file is where it was, unchanged, and opens as before once it can be.
    void ExpectFileLeftAlone() {
        EXPECT_TRUE(MovedAside(dir.path()).empty());
        EXPECT_TRUE(Backups(dir.path()).empty());
        // Compared before the store is opened again below, so these are the bytes the session
        // left. EXPECT_TRUE on the comparison keeps the binary content out of the failure text.
        EXPECT_TRUE(ReadFile(file()) == original) << "the file changed";
        messages.entries.clear();
        auto store = OpenStore();
        ASSERT_NE(store, nullptr);
        EXPECT_FALSE(store->readOnly());
        // The sessions set 200 and 300 in memory; reading 120 here shows that neither reached the
        // file.
        EXPECT_EQ(store->GetInt("SCORE0", 0), 120);
        EXPECT_TRUE(messages.entries.empty());
    }
    // An empty list gives an empty string, which is what the child process below takes as success.
    static std::string Join(const std::vector<std::string>& lines) {
        std::string all;
        for (const auto& l : lines) {
            all += l + "\n";
        }
        return all;
    }

    std::string original;
};

TEST_F(UnusableFileTest, SimulatedUnwritableOrUnopenableFileIsUsedReadOnlyOrNotAtAllAndLeftInPlace) {
    for (bool readable : {true, false}) {
        SCOPED_TRACE(readable ? "unwritable" : "unopenable");
        {
            // Kept in a block of its own so that the simulated access has ended before
            // ExpectFileLeftAlone opens the store in the normal way.
            SimulatedFileAccess access(readable ? SimulatedFileAccess::Access::readOnly
                                                : SimulatedFileAccess::Access::none);
            const auto failed = CheckUnusableFileSession(dir.path(), readable, SimulatedFileAccess::kVfsName);
            EXPECT_TRUE(failed.empty()) << Join(failed);
        }
        ExpectFileLeftAlone();
    }
}

// The same with real file modes. Root is not stopped by file modes, so as root the session runs in a
// child process that gives up root for the user "nobody" (65534), who owns the folder but not the file,
// as with a file left by another user.
TEST_F(UnusableFileTest, FileOfMode444Or000IsUsedReadOnlyOrNotAtAllAndLeftInPlace) {
    constexpr uid_t kNobody = 65534;
    const bool root = geteuid() == 0;
    if (root) {
        // The folder is given away but not the file in it. The child can then create and rename
        // files there, so leaving the file in place is the store's choice and not forced by the
        // folder.
        ASSERT_EQ(chown(dir.path().c_str(), kNobody, kNobody), 0);
    }
    for (bool readable : {true, false}) {
        SCOPED_TRACE(readable ? "mode 444" : "mode 000");
        ASSERT_EQ(chmod(file().c_str(), readable ? 0444 : 0000), 0);
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeFds[0]);
            // The group has to change first, since a process that has given up root for its user
            // may no longer change its group. Exit code 77 tells the parent to skip and stands
            // apart from 0 and 1, which report the outcome of the session.
            if (root && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) {
                _exit(77);
            }
            const std::string failed = Join(CheckUnusableFileSession(dir.path(), readable, nullptr));
            const ssize_t written = write(pipeFds[1], failed.data(), failed.size());
            // Exit code 0 needs both an empty list of failures and a complete write. _exit ends
            // the child on the spot, so it never returns into the test body or runs the exit
            // handlers inherited from the parent.
            _exit(written == static_cast<ssize_t>(failed.size()) && failed.empty() ? 0 : 1);
        }
        // The parent must close its copy of the write end, or the read loop would never see the
        // end of the data and would wait forever.
        close(pipeFds[1]);
        std::string report;
        char buffer[512];
        // The pipe is read to its end before waitpid. Waiting first could block both sides if the
        // report were larger than the pipe can hold.
        for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;) {
            report.append(buffer, static_cast<std::size_t>(n));
        }
        close(pipeFds[0]);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // The file becomes writable again before the result is examined, because
        // ExpectFileLeftAlone expects a store that is not read-only.
        ASSERT_EQ(chmod(file().c_str(), 0644), 0);
        ASSERT_TRUE(WIFEXITED(status));
        if (WEXITSTATUS(status) == 77) {
            GTEST_SKIP() << "running as root and cannot give up root for a real file-mode test";
        }
        EXPECT_EQ(WEXITSTATUS(status), 0) << report;
        ExpectFileLeftAlone();
    }
}

// Runs `session` in a child process as the user `uid` (root gives up root for it; anyone else runs as
// themselves only) and returns what it found wrong, or "skip" when the user cannot be taken on.
std::string RunAs(uid_t uid, const std::function<std::vector<std::string>()>& session) {
    // Only root can take on another user, so this is settled before a child is started.
    if (uid != geteuid() && geteuid() != 0) {
        return "skip";
    }
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        return "pipe failed";
    }
    const pid_t child = fork();
    if (child < 0) {
        return "fork failed";
    }
    if (child == 0) {
        close(pipeFds[0]);
        // All three calls need root, so the user is changed last. Dropping the supplementary
        // groups matters as well: groups kept from root could still open files that the new user
        // may not touch.
        if (uid != geteuid() && (setgroups(0, nullptr) != 0 || setgid(uid) != 0 || setuid(uid) != 0)) {
            _exit(77);
        }
        std::string failed;
        for (const std::string& line : session()) {
            failed += line + "\n";
        }
        const ssize_t written = write(pipeFds[1], failed.data(), failed.size());
        // Here 0 means that the report was delivered whole, even if it lists failures. The caller
        // decides by comparing the returned text with an empty string.
        _exit(written == static_cast<ssize_t>(failed.size()) ? 0 : 1);
    }
    close(pipeFds[1]);
    std::string report;
    char buffer[512];
    for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;) {
        report.append(buffer, static_cast<std::size_t>(n));
    }
    close(pipeFds[0]);
    int status = 0;
    // A session killed by a signal must not look like one that found nothing wrong, so it gives a
    // text of its own along with whatever had arrived by then.
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        return "the session as user " + std::to_string(uid) + " did not end normally\n" + report;
    }
    if (WEXITSTATUS(status) == 77) {
        return "skip";
    }
    return WEXITSTATUS(status) == 0 ? report : "the session's report was lost\n" + report;
}

fs::path Companion(const fs::path& dir, const char* suffix) { return dir / (std::string("prefs.sqlite3") + suffix); }

// The SQLite companions of the store's file that exist in `dir`.
std::vector<std::string> Companions(const fs::path& dir) {
    std::vector<std::string> found;
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        std::error_code ec;
        // symlink_status looks at the name itself and does not follow a link, so a link to a
        // missing file still counts as present. With the error code passed in, a failure does not
        // throw.
        if (fs::symlink_status(dir / (std::string("prefs.sqlite3") + suffix), ec).type() != fs::file_type::not_found) {
            found.push_back(std::string("prefs.sqlite3") + suffix);
        }
    }
    return found;
}

// A session that opens the store and checks it is writable or read-only as expected, finds SCORE0 at
// `expect` and saves `next`: a writable one reads it back after a reopen, a read-only one leaves no
// companion of the file behind that was not there before.
std::vector<std::string> StoreSession(const fs::path& dir, bool writable, int expect, int next) {
    std::vector<std::string> failed;
    auto check = [&](bool ok, const std::string& what) {
        if (!ok) failed.push_back(what);
    };
    PrefsMessages messages;
    // Noted before the store opens, so that companions left by an earlier step are not blamed on
    // this session.
    const std::vector<std::string> before = Companions(dir);
    {
        auto store = SqlitePrefsStore::Open(dir);
        if (!store) return {"no store opens"};
        check(store->readOnly() != writable, writable ? "the store opens writable" : "the store opens read-only");
        // An expected value of -1 stands for an absent key, as it equals the default passed here.
        // The first step of each case uses that on an empty folder.
        check(store->GetInt("SCORE0", -1) == expect,
              "SCORE0 reads " + std::to_string(store->GetInt("SCORE0", -1)) + ", not " + std::to_string(expect));
        store->SetInt("SCORE0", next);
        // Save has to succeed in a read-only session too, where the change stays in memory.
        check(store->Save(), "the save succeeds");
    }
    if (writable) {
        auto store = SqlitePrefsStore::Open(dir);
        check(store && store->GetInt("SCORE0", -1) == next, "the save is read back after a reopen");
    } else {
        for (const std::string& left : Companions(dir)) {
            if (std::find(before.begin(), before.end(), left) == before.end()) {
                failed.push_back("the read-only session left " + left);
            }
        }
    }
    for (const auto& m : messages.entries) {
        // A writable session must be silent. Messages from a read-only one are expected and are
        // not examined here.
        if (writable) failed.push_back("unexpected message: " + m.text);
    }
    return failed;
}

// What an earlier version's read-only session left behind: SQLite, asked for a writable connection to a
// file it may only read, makes the -wal and -shm with the file's mode and this user as owner.
std::vector<std::string> LeaveCompanionsAsBefore(const fs::path& dir) {
    {
        RawSqlite raw(dir / "prefs.sqlite3");
        if (raw.Single("SELECT value FROM prefs WHERE key = 'SCORE0'") != "1") return {"the raw read found no SCORE0"};
    }
    // Counted after the raw connection has closed, so these are files that outlive the session.
    // Without both of them the later steps would have nothing to recover from.
    if (Companions(dir).size() != 2) return {"the raw read-only session left no -wal and -shm"};
    return {};
}

// A save that a killed session left in the -wal only (not yet folded into the file), with the -wal and
// -shm made read-only: SCORE0 = 3 is in the -wal alone.
std::vector<std::string> LeaveUnwritableWalHoldingASave(const fs::path& dir) {
    const fs::path file = dir / "prefs.sqlite3";
    sqlite3* db = nullptr;
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) return {"cannot open the file"};
    // The last connection to close normally copies the -wal into the database and deletes it.
    // Switching that off leaves the update in the -wal, as if the process had been killed.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    const int rc = sqlite3_exec(db, "UPDATE prefs SET value = 3 WHERE key = 'SCORE0'", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    std::error_code ec;
    // For a missing file, file_size with an error code returns the largest possible value and not
    // zero. An absent -wal is therefore caught by the chmod below, and an empty one here.
    if (rc != SQLITE_OK || fs::file_size(dir / "prefs.sqlite3-wal", ec) == 0) return {"no save is left in the -wal"};
    for (const char* suffix : {"-wal", "-shm"}) {
        if (chmod((file.string() + suffix).c_str(), 0444) != 0) return {"chmod failed"};
    }
    return {};
}

// A read-only session (mode 444, or a file of another user) leaves nothing in the folder, and a writable
// session after it saves; a writable session also recovers from the companions such a session left
// behind before. The sessions run as real users (as root: 65534 and 65533) on a folder of mode 777, so
// file modes and owners bind as they do for players.
TEST_F(SqlitePrefsStoreTest, NoReadOnlySessionStopsALaterOneFromSaving) {
    const bool root = geteuid() == 0;
    const uid_t owner = root ? 65534 : geteuid();
    // Without root both names stand for the same user. The loop below recognises that and leaves
    // out the cases that need two.
    const uid_t other = root ? 65533 : geteuid();
    ASSERT_EQ(chmod(dir.path().c_str(), 0777), 0);
    const fs::path d = dir.path();
    auto chmodFile = [&](mode_t mode) {
        // The returned function runs later, after chmodFile has returned, so it holds its own copy
        // of the mode.
        return [this, mode] {
            return chmod(file().c_str(), mode) == 0 ? std::vector<std::string>{}
                                                    : std::vector<std::string>{"chmod failed"};
        };
    };
    struct Step {
        uid_t user;
        std::function<std::vector<std::string>()> session;
    };
    struct Case {
        const char* name;
        // Run in order, each in its own process and on the files the previous step left behind.
        std::vector<Step> steps;
        bool needsTwoUsers;
    };
    // In the first case the owner saves 1, a read-only session finds 1 and sets 5, and the last
    // session must find 1 again before it saves 2. A 5 there would mean that the read-only session
    // had written. The cases with the unwritable -wal expect 3, which the main file does not
    // contain, so opening it while ignoring the log would fail.
    const std::vector<Case> cases = {
        {"mode 444, then 644",
         {{owner, [d] { return StoreSession(d, true, -1, 1); }},
          {owner, chmodFile(0444)},
          {owner, [d] { return StoreSession(d, false, 1, 5); }},
          {owner, chmodFile(0644)},
          {owner, [d] { return StoreSession(d, true, 1, 2); }}},
         false},
        {"another user's file",
         {{owner, [d] { return StoreSession(d, true, -1, 1); }},
          {other, [d] { return StoreSession(d, false, 1, 5); }},
          {owner, [d] { return StoreSession(d, true, 1, 2); }}},
         true},
        {"companions of mode 444 left by an earlier version",
         {{owner, [d] { return StoreSession(d, true, -1, 1); }},
          {owner, chmodFile(0444)},
          {owner, [d] { return LeaveCompanionsAsBefore(d); }},
          {owner, chmodFile(0644)},
          {owner, [d] { return StoreSession(d, true, 1, 2); }}},
         false},
        {"companions of another user left by an earlier version",
         {{owner, [d] { return StoreSession(d, true, -1, 1); }},
          {other, [d] { return LeaveCompanionsAsBefore(d); }},
          {owner, [d] { return StoreSession(d, true, 1, 2); }}},
         true},
        {"an unwritable -wal holding the last save",
         {{owner, [d] { return StoreSession(d, true, -1, 1); }},
          {owner, [d] { return LeaveUnwritableWalHoldingASave(d); }},
          {owner, [d] { return StoreSession(d, true, 3, 4); }}},
         false},
        {"a read-only session on a save in the -wal alone, without its -shm",
         {{owner, [d] { return StoreSession(d, true, -1, 1); }},
          {owner, [d] { return LeaveUnwritableWalHoldingASave(d); }},
          {owner,
           [d] {
               // Without the -shm, the index SQLite keeps for the log, the next session has only
               // the -wal itself from which to find the value 3.
               return fs::remove(Companion(d, "-shm")) ? std::vector<std::string>{}
                                                       : std::vector<std::string>{"no -shm"};
           }},
          {owner, chmodFile(0444)},
          {owner, [d] { return StoreSession(d, false, 3, 5); }},
          {owner, chmodFile(0644)},
          {owner, [d] { return StoreSession(d, true, 3, 4); }}},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.needsTwoUsers && owner == other) {
            continue;
        }
        // The folder is emptied and reused because its mode was set once above and the steps hold
        // its path.
        for (const auto& entry : fs::directory_iterator(d)) {
            fs::remove(entry.path());
        }
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            SCOPED_TRACE("step " + std::to_string(i + 1));
            const std::string report = RunAs(c.steps[i].user, c.steps[i].session);
            if (report == "skip") {
                GTEST_SKIP() << "cannot run sessions as other users here";
            }
            EXPECT_EQ(report, "");
        }
    }
}

// A link in the place of the file or of a companion would make an outside file the store or its log:
// it is never written through, whether its target exists or not, and it stays where it is.
TEST_F(SqlitePrefsStoreTest, NoFileIsWrittenThroughALink) {
    TempDir outside;
    const fs::path target = outside.path() / "elsewhere";
    // The empty suffix puts the link in the place of the database itself.
    for (const char* linked : {"", "-wal", "-shm"}) {
        for (bool targetExists : {true, false}) {
            SCOPED_TRACE(std::string("prefs.sqlite3") + linked + (targetExists ? " to a file" : " to no file"));
            for (const auto& entry : fs::directory_iterator(dir.path())) {
                // fs::remove deletes a link and not what it points to, so the target is removed
                // separately below.
                fs::remove(entry.path());
            }
            fs::remove(target);
            // A link in place of a companion needs a real database beside it. The store is closed
            // at the end of this block, which lets SQLite remove its own -wal and -shm, so the
            // name is free for the link.
            if (*linked) {
                auto store = OpenStore();
                store->SetInt("SCORE0", 1);
                ASSERT_TRUE(store->Save());
            }
            if (targetExists) {
                WriteFile(target, "outside bytes");
            }
            const fs::path link = dir.path() / (std::string("prefs.sqlite3") + linked);
            // Creating a link does not need its target. Where the target is missing, writing
            // through the link would create it, and the last check looks for exactly that.
            fs::create_symlink(target, link);
            messages.entries.clear();
            // Two outcomes are accepted: no store at all, or a store that opens but whose save
            // fails. In either case something has to be reported.
            if (auto store = SqlitePrefsStore::Open(dir.path())) {
                store->SetInt("SCORE0", 2);
                EXPECT_FALSE(store->Save());
            }
            EXPECT_FALSE(messages.entries.empty());
            EXPECT_TRUE(fs::is_symlink(link));
            if (targetExists) {
                EXPECT_EQ(ReadFile(target), "outside bytes");
            } else {
                EXPECT_FALSE(fs::exists(target));
            }
        }
    }
}

// A trigger in the file would change what a save does (here: wipe every value); it never runs.
TEST_F(SqlitePrefsStoreTest, TriggersInTheFileDoNotRunOnSave) {
    // One trigger watches inserts and the other updates, so the wipe would be set off whichever
    // way a save writes its rows.
    MakeDatabase(file(), "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value NOT NULL);"
                         "INSERT INTO prefs VALUES('bestscore', 'int', 24);"
                         "CREATE TRIGGER wipe AFTER INSERT ON prefs BEGIN DELETE FROM prefs; END;"
                         "CREATE TRIGGER wipe2 AFTER UPDATE ON prefs BEGIN DELETE FROM prefs; END;");
    {
        auto store = OpenStore();
        ASSERT_NE(store, nullptr);
        // SCORE0 is a new row and bestscore an existing one, which covers both kinds of write.
        // With a trigger running, rows would be missing from the exact list expected below.
        store->SetInt("SCORE0", 6);
        store->SetInt("bestscore", 30);
        ASSERT_TRUE(store->Save());
    }
    RawSqlite raw(file());
    const std::vector<std::vector<std::string>> expected = {{"SCORE0", "6"}, {"bestscore", "30"}};
    EXPECT_EQ(raw.Rows("SELECT key, value FROM prefs ORDER BY key"), expected);
}

TEST_F(SqlitePrefsStoreTest, MovingAsideTwiceInOneSecondKeepsBothFiles) {
    WriteFile(file(), "first damaged file");
    ASSERT_NE(OpenStore(), nullptr);
    // The store opened just above was a temporary and is already closed, so this overwrites the
    // fresh database it made and gives the next open a second damaged file.
    WriteFile(file(), "second damaged file");
    ASSERT_NE(OpenStore(), nullptr);
    std::vector<std::string> contents;
    for (const fs::path& p : MovedAside(dir.path())) {
        contents.push_back(ReadFile(p));
    }
    // Directory entries come in no fixed order, so the contents are sorted before they are
    // compared.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first damaged file", "second damaged file"}));
}

TEST_F(SqlitePrefsStoreTest, AnUnusableDirectoryGivesNoStoreAndSaysWhy) {
    const fs::path notADir = dir.path() / "plain-file";
    WriteFile(notADir, "x");
    // The given path is a regular file, so no database can be created beneath it. Open gives up
    // with one error, and the file keeps its content.
    EXPECT_EQ(SqlitePrefsStore::Open(notADir), nullptr);
    ASSERT_EQ(messages.entries.size(), 1u);
    EXPECT_EQ(messages.entries[0].level, PrefsMessageLevel::error);
    EXPECT_NE(messages.entries[0].text.find("will not be kept"), std::string::npos);
    EXPECT_EQ(ReadFile(notADir), "x");
}

}  // namespace
}  // namespace host
