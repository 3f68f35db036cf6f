#include "host/sqlite_prefs_store.hpp"

#include "host/regular_file.hpp"
#include "host/safe_file.hpp"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <ctime>
#include <limits>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace host {
namespace {

constexpr const char* kCreateTable =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value NOT NULL)";
// A second process holding the write lock gets this long before a save or an open gives up.
constexpr int kBusyTimeoutMs = 1000;

struct StmtDeleter {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Stmt = std::unique_ptr<sqlite3_stmt, StmtDeleter>;

struct DbCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Db = std::unique_ptr<sqlite3, DbCloser>;

enum class Verdict { damaged, unavailable };

struct Problem {
    Verdict verdict;
    std::string reason;
};

// What a failed SQLite call tells about the file. Conditions of the machine (busy, locked, out of
// memory or space, an I/O error, no permission) may pass and leave the file alone; any other failure of
// these fixed statements comes from the file's content (not a database, malformed, an unsupported
// format), and such a file is moved aside.
Verdict Classify(int rc) {
    switch (rc & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_NOMEM:
        case SQLITE_IOERR:
        case SQLITE_FULL:
        case SQLITE_READONLY:
        case SQLITE_INTERRUPT:
        case SQLITE_PERM:
        case SQLITE_CANTOPEN:
        case SQLITE_PROTOCOL:
        case SQLITE_NOLFS: return Verdict::unavailable;
        default: return Verdict::damaged;
    }
}

Problem SqlProblem(sqlite3* db, int rc) { return Problem{Classify(rc), sqlite3_errmsg(db)}; }

Stmt Prepare(sqlite3* db, const char* sql, int* rc) {
    sqlite3_stmt* raw = nullptr;
    *rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    return Stmt(raw);
}

// Runs `sql` and hands each row to `onRow`; returns the first failing SQLite code or SQLITE_OK.
template <class OnRow>
int Query(sqlite3* db, const char* sql, OnRow&& onRow) {
    int rc = SQLITE_OK;
    Stmt stmt = Prepare(db, sql, &rc);
    if (rc != SQLITE_OK) {
        return rc;
    }
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
        onRow(stmt.get());
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int Exec(sqlite3* db, const char* sql) {
    return Query(db, sql, [](sqlite3_stmt*) {});
}

std::string ColumnText(sqlite3_stmt* stmt, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    const int bytes = sqlite3_column_bytes(stmt, column);
    return text ? std::string(text, static_cast<std::size_t>(bytes)) : std::string();
}

// SQL names and declared types compare without regard to ASCII case.
bool SameName(std::string_view a, std::string_view b) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

using Rows = std::vector<std::pair<std::string, PrefValue>>;

// A stored row that this store cannot have written: skipped, reported, and taken out of the file once
// a copy of the file is kept.
struct BadRow {
    sqlite3_int64 rowid;
    std::string reason;
};

// Reads one stored row (columns rowid, key, type, value), or says why this store cannot have written it.
std::optional<std::string> ReadRow(sqlite3_stmt* stmt, Rows& rows) {
    if (sqlite3_column_type(stmt, 1) != SQLITE_TEXT) {
        return "an entry whose key is not text";
    }
    std::string key = ColumnText(stmt, 1);
    const std::string type = ColumnText(stmt, 2);
    const int storage = sqlite3_column_type(stmt, 3);
    if (type == "int" && storage == SQLITE_INTEGER) {
        const sqlite3_int64 v = sqlite3_column_int64(stmt, 3);
        if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max()) {
            return "key \"" + key + "\" holds an integer outside 32 bits";
        }
        rows.emplace_back(std::move(key), static_cast<std::int32_t>(v));
    } else if (type == "float" && storage == SQLITE_FLOAT) {
        const double v = sqlite3_column_double(stmt, 3);
        if (std::isfinite(v) && std::fabs(v) > FLT_MAX) {
            return "key \"" + key + "\" holds a number too large for a float";
        }
        rows.emplace_back(std::move(key), static_cast<float>(v));
    } else if (type == "string" && storage == SQLITE_TEXT) {
        rows.emplace_back(std::move(key), ColumnText(stmt, 3));
    } else if (type == "int" || type == "float" || type == "string") {
        return "key \"" + key + "\" holds a value that is not of its type " + type;
    } else {
        return "key \"" + key + "\" has the unknown type \"" + type + "\"";
    }
    return std::nullopt;
}

// Checks that the prefs table has exactly the columns this store writes.
std::optional<Problem> CheckShape(sqlite3* db) {
    struct Column {
        std::string name, type;
        bool notNull;
        int pk;
    };
    std::vector<Column> columns;
    int rc = Query(db, "PRAGMA table_info(prefs)", [&](sqlite3_stmt* s) {
        columns.push_back(
            {ColumnText(s, 1), ColumnText(s, 2), sqlite3_column_int(s, 3) != 0, sqlite3_column_int(s, 5)});
    });
    if (rc != SQLITE_OK) {
        return SqlProblem(db, rc);
    }
    struct Expected {
        std::string_view name, type;
        int pk;
    };
    static constexpr Expected kColumns[] = {{"key", "TEXT", 1}, {"type", "TEXT", 0}, {"value", "", 0}};
    bool right = columns.size() == std::size(kColumns);
    for (std::size_t i = 0; right && i < columns.size(); ++i) {
        right = SameName(columns[i].name, kColumns[i].name) && SameName(columns[i].type, kColumns[i].type) &&
                columns[i].notNull && columns[i].pk == kColumns[i].pk;
    }
    if (!right) {
        return Problem{Verdict::damaged, "its prefs table has other columns than key, type and value"};
    }
    return std::nullopt;
}

struct Attempt {
    Db db;
    Rows rows;
    std::vector<BadRow> badRows;
    std::optional<Problem> problem;
    bool readOnly = false;  // the file is sound but this process may not write it
};

bool PathExists(const fs::path& p) {
    std::error_code ec;
    return fs::symlink_status(p, ec).type() != fs::file_type::not_found && !ec;
}

// The files SQLite keeps beside the database while it is in use.
constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};

fs::path Companion(const fs::path& path, const char* suffix) { return path.string() + suffix; }

// Whether the file system lets this process write `path` (not: whether SQLite will).
bool FileSystemAllowsWriting(const char* vfsName, const fs::path& path) {
    sqlite3_vfs* vfs = sqlite3_vfs_find(vfsName);
    int writable = 0;
    return vfs && vfs->xAccess(vfs, path.c_str(), SQLITE_ACCESS_READWRITE, &writable) == SQLITE_OK && writable != 0;
}

// An SQLite URI naming `path` with the query `query`, every byte outside a safe set percent-encoded.
std::string FileUri(const fs::path& path, const char* query) {
    std::error_code ec;
    const std::string name = fs::absolute(path, ec).string();
    std::string uri = "file://";
    for (const unsigned char c : name) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '/' || c == '.' ||
            c == '-' || c == '_') {
            uri += static_cast<char>(c);
        } else {
            static constexpr char kHex[] = "0123456789ABCDEF";
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 15];
        }
    }
    return uri + "?" + query;
}

// Makes the -wal and -shm beside a file this process may write usable by it again. A read-only session of
// an earlier version (mode 444, another user's file) left them with the file's mode or that user as owner,
// and with them every save failed ("attempt to write a readonly database"). The caller keeps every other
// game off the folder (DataDirLock), so no connection uses them now: the -shm only indexes the -wal and is
// rebuilt from it at the next open, so it goes, as does an empty -wal; a -wal that holds saves not yet in
// the file is replaced by a copy of it that this process owns. Returns why that failed, or nothing.
std::optional<std::string> ReclaimCompanions(const char* vfs, const fs::path& path) {
    for (const char* suffix : {"-shm", "-wal"}) {
        const fs::path companion = Companion(path, suffix);
        std::error_code ec;
        const fs::file_status status = fs::symlink_status(companion, ec);
        if (ec || status.type() != fs::file_type::regular || FileSystemAllowsWriting(vfs, companion)) {
            continue;  // missing, writable, or not a plain file (SQLite refuses links and says so)
        }
        const std::uintmax_t size = fs::file_size(companion, ec);
        std::optional<std::string> failure;
        if (!ec && (size == 0 || std::string_view(suffix) == "-shm")) {
            if (!fs::remove(companion, ec)) {
                failure = "removing it failed: " + ec.message();
            }
        } else {
            const Result<std::string> bytes =
                ReadRegularFile(companion.string(), std::numeric_limits<std::size_t>::max());
            struct stat st {};
            const mode_t mode = stat(path.c_str(), &st) == 0 ? (st.st_mode & 0777) : 0644;
            if (!bytes) {
                failure = bytes.error();
            } else if (const Status replaced = safe_file::Replace(companion, *bytes, mode); !replaced) {
                failure = replaced.error();
            }
        }
        if (failure) {
            return "its companion " + companion.string() +
                   " cannot be written by this game and could not be taken over (" + *failure + ")";
        }
    }
    return std::nullopt;
}

// Opens the file and reads every row, changing nothing in a file that turns out to be damaged, nor in one
// that may not be written. A file that may not be written is read and closed again at once, and the
// companions SQLite made for reading it are removed: nothing of a read-only session stays behind.
Attempt TryOpen(const fs::path& path, const char* vfs) {
    Attempt a;
    const bool existed = PathExists(path);
    std::error_code ec;
    if (fs::is_symlink(path, ec)) {
        // Written through, the link would make an outside file the store.
        a.problem = Problem{Verdict::unavailable, "it is a symbolic link, and the game writes no file through one"};
        return a;
    }
    const bool mayWrite = !existed || FileSystemAllowsWriting(vfs, path);
    std::vector<fs::path> absentCompanions;  // read-only: those that SQLite may make and that must go again
    auto removeMadeCompanions = [&] {
        a.db.reset();
        for (const fs::path& companion : absentCompanions) {
            std::error_code ignored;
            fs::remove(companion, ignored);
        }
    };
    auto fail = [&](Problem p) {
        a.problem = std::move(p);
        removeMadeCompanions();
        return std::move(a);
    };
    if (mayWrite && existed) {
        if (std::optional<std::string> why = ReclaimCompanions(vfs, path)) {
            return fail({Verdict::unavailable, *why});
        }
    }

    // A file this process may not write opens read-only. Without a -wal or -journal beside it the file
    // holds every save, and it opens as immutable: SQLite then makes no companion at all. Otherwise those
    // hold saves too and SQLite reads them the usual way.
    std::string name = path.string();
    int flags = SQLITE_OPEN_NOFOLLOW;
    if (mayWrite) {
        flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    } else {
        flags |= SQLITE_OPEN_READONLY;
        for (const char* suffix : kCompanions) {
            if (!PathExists(Companion(path, suffix))) {
                absentCompanions.push_back(Companion(path, suffix));
            }
        }
        if (!PathExists(Companion(path, "-wal")) && !PathExists(Companion(path, "-journal"))) {
            name = FileUri(path, "immutable=1");
            flags |= SQLITE_OPEN_URI;
        }
    }
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(name.c_str(), &raw, flags, vfs);
    a.db.reset(raw);
    if (rc != SQLITE_OK) {
        // A directory in the file's place is no store at all: moving it aside is the only way to one. A
        // file that cannot be opened (no read permission, another user's) is left alone: its content may
        // be sound, and the player can mend its permissions.
        std::string reason = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
        if (existed && fs::is_directory(path, ec)) {
            return fail({Verdict::damaged, "a directory is in its place"});
        }
        return fail({Verdict::unavailable, "it cannot be opened: " + reason});
    }
    sqlite3* db = a.db.get();
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    // The file is outside input: nothing in it may change what this store's statements do. Triggers and
    // views it holds do not run, functions it names run only if harmless, and no statement may corrupt
    // the file on purpose.
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    // Until the file is known to be sound, closing must not checkpoint: that would fold a -wal into a
    // damaged file or delete it before it is moved aside with the file.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    std::string check;
    rc = Query(db, "PRAGMA integrity_check", [&](sqlite3_stmt* s) {
        if (check.empty()) {
            check = ColumnText(s, 0);
        }
    });
    if (rc != SQLITE_OK) {
        return fail(SqlProblem(db, rc));
    }
    if (check != "ok") {
        return fail({Verdict::damaged, "it fails SQLite's integrity check: " + check});
    }
    if (!mayWrite) {
        a.readOnly = true;  // used as it is, read-only
    } else if (sqlite3_db_readonly(db, "main") == 1) {
        if (!existed) {
            return fail({Verdict::unavailable, "the file cannot be written"});
        }
        // A file the file system lets us write but SQLite will not (its header asks for a newer writer)
        // is not ours to use.
        return fail({Verdict::damaged, "its format allows no writing"});
    }

    std::string prefsKind;
    std::string prefsSql;
    std::string foreignIndex;  // an index on prefs that this store did not make
    int objects = 0;
    rc = Query(db, "SELECT type, name, tbl_name, sql FROM sqlite_master", [&](sqlite3_stmt* s) {
        ++objects;
        const std::string type = ColumnText(s, 0);
        const std::string name = ColumnText(s, 1);
        if (name == "prefs") {
            prefsKind = type;
            prefsSql = ColumnText(s, 3);
        } else if (type == "index" && ColumnText(s, 2) == "prefs" && name != "sqlite_autoindex_prefs_1") {
            foreignIndex = name;
        }
    });
    if (rc != SQLITE_OK) {
        return fail(SqlProblem(db, rc));
    }
    const bool fresh = objects == 0;
    if (!fresh) {
        if (prefsKind != "table") {
            return fail({Verdict::damaged, "it is a database without a prefs table"});
        }
        if (auto p = CheckShape(db)) {
            return fail(std::move(*p));
        }
        // Constraints or indexes of another maker could refuse every save this store makes.
        if (prefsSql != kCreateTable) {
            return fail({Verdict::damaged, "its prefs table is declared otherwise than this game declares it"});
        }
        if (!foreignIndex.empty()) {
            return fail({Verdict::damaged, "its prefs table has an index of another program (" + foreignIndex + ")"});
        }
        rc = Query(db, "SELECT rowid, key, type, value FROM prefs", [&](sqlite3_stmt* s) {
            if (std::optional<std::string> bad = ReadRow(s, a.rows)) {
                a.badRows.push_back({sqlite3_column_int64(s, 0), std::move(*bad)});
            }
        });
        if (rc != SQLITE_OK) {
            return fail(SqlProblem(db, rc));
        }
    }
    if (a.readOnly) {
        removeMadeCompanions();  // every value is in memory; a read-only store needs no connection
        return a;
    }

    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    // WAL keeps the last committed save readable whatever happens to a save in progress; FULL syncs the
    // log at every commit, so a save that returned true survives a power loss too.
#ifdef __EMSCRIPTEN__
    // In the browser the data folder reaches IndexedDB as copies of its files, taken between
    // frames. With a rollback journal the database file alone is whole after every commit; WAL's
    // log would have to travel with its shared-memory index, which the browser's file system
    // maps in memory and never writes back (a reload then read a stale index and lost saves).
    rc = Exec(db, "PRAGMA journal_mode=DELETE");
#else
    rc = Exec(db, "PRAGMA journal_mode=WAL");
#endif
    if (rc == SQLITE_OK) {
        rc = Exec(db, "PRAGMA synchronous=FULL");
    }
    if (rc == SQLITE_OK && fresh) {
        rc = Exec(db, kCreateTable);
    }
    if (rc != SQLITE_OK) {
        return fail(SqlProblem(db, rc));
    }
    return a;
}

std::string TimeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

// `path` followed by `infix` and the time, with a number added when that name (or its -wal) is taken.
std::string UnusedName(const fs::path& path, const char* infix) {
    const std::string base = path.string() + infix + TimeStamp();
    std::string target = base;
    for (int n = 2; PathExists(target) || PathExists(target + "-wal"); ++n) {
        target = base + "-" + std::to_string(n);
    }
    return target;
}

// Copies the open database, as it reads now, to a new file beside it.
std::optional<fs::path> BackUp(sqlite3* db, const fs::path& path, std::string& error) {
    const std::string target = UnusedName(path, ".backup-");
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(target.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW,
                             nullptr);
    Db copy(raw);
    if (rc == SQLITE_OK) {
        sqlite3_backup* backup = sqlite3_backup_init(copy.get(), "main", db, "main");
        if (backup == nullptr) {
            rc = sqlite3_errcode(copy.get());
        } else {
            rc = sqlite3_backup_step(backup, -1);
            const int finished = sqlite3_backup_finish(backup);
            rc = rc == SQLITE_DONE ? finished : rc;
        }
    }
    if (rc != SQLITE_OK) {
        error = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
        copy.reset();
        std::error_code ec;
        fs::remove(target, ec);
        return std::nullopt;
    }
    return fs::path(target);
}

// Takes the bad rows out of the file in one transaction; returns SQLite's error text or "".
std::string DeleteRows(sqlite3* db, const std::vector<BadRow>& rows) {
    int rc = Exec(db, "BEGIN IMMEDIATE");
    Stmt erase = rc == SQLITE_OK ? Prepare(db, "DELETE FROM prefs WHERE rowid = ?1", &rc) : Stmt();
    for (auto it = rows.begin(); rc == SQLITE_OK && it != rows.end(); ++it) {
        rc = sqlite3_bind_int64(erase.get(), 1, it->rowid);
        if (rc == SQLITE_OK) {
            rc = sqlite3_step(erase.get()) == SQLITE_DONE ? SQLITE_OK : sqlite3_errcode(db);
        }
        sqlite3_reset(erase.get());
    }
    erase.reset();
    if (rc == SQLITE_OK) {
        rc = Exec(db, "COMMIT");
    }
    if (rc == SQLITE_OK) {
        return {};
    }
    std::string error = sqlite3_errmsg(db);
    if (!sqlite3_get_autocommit(db)) {
        Exec(db, "ROLLBACK");
    }
    return error;
}

// Tells the player which rows were skipped (the first few of them) and what became of the file.
std::string BadRowsMessage(const fs::path& path, const std::vector<BadRow>& rows, const std::string& outcome) {
    constexpr std::size_t kListed = 5;
    std::string text = "The preference file " + path.string() + " holds " + std::to_string(rows.size()) +
                       (rows.size() == 1 ? " entry" : " entries") + " this game cannot read: ";
    for (std::size_t i = 0; i < rows.size() && i < kListed; ++i) {
        text += (i ? "; " : "") + rows[i].reason;
    }
    if (rows.size() > kListed) {
        text += "; and " + std::to_string(rows.size() - kListed) + " more";
    }
    return text + ". " + (rows.size() == 1 ? "It was" : "They were") +
           " skipped; the other settings and saved games are kept. " + outcome;
}

// Renames the damaged file and its SQLite companions to an unused time-stamped name. The companions go
// with it: a stale -wal or -journal left beside a fresh file would be replayed into it.
std::optional<fs::path> MoveAside(const fs::path& path, std::string& error) {
    const std::string target = UnusedName(path, ".damaged-");
    std::error_code ec;
    fs::rename(path, target, ec);
    if (ec) {
        error = "renaming it to " + target + " failed: " + ec.message();
        return std::nullopt;
    }
    for (const char* suffix : kCompanions) {
        const fs::path companion = Companion(path, suffix);
        if (PathExists(companion)) {
            fs::rename(companion, target + suffix, ec);
            if (ec) {
                error = "it was renamed to " + target + " but " + companion.string() +
                        " could not be moved: " + ec.message();
                return std::nullopt;
            }
        }
    }
    return fs::path(target);
}

}  // namespace

struct SqlitePrefsStore::Statements {
    Stmt begin, commit, rollback, clear, upsert, erase;
};

SqlitePrefsStore::SqlitePrefsStore(fs::path path, sqlite3* db, std::unique_ptr<Statements> statements)
    : path_(std::move(path)), db_(db), statements_(std::move(statements)), readOnly_(statements_ == nullptr) {}

SqlitePrefsStore::~SqlitePrefsStore() {
    statements_.reset();
    sqlite3_close_v2(db_);
}

std::unique_ptr<SqlitePrefsStore> SqlitePrefsStore::Open(const fs::path& dir, const char* vfs) {
    const fs::path path = dir / kFileName;
    const std::string lost = " Changes made in this session will not be kept.";
    Attempt a = TryOpen(path, vfs);
    if (a.problem && a.problem->verdict == Verdict::damaged) {
        std::string error;
        std::optional<fs::path> moved = MoveAside(path, error);
        if (!moved) {
            Prefs::Message(PrefsMessageLevel::error, "The preference file " + path.string() + " cannot be read (" +
                                                         a.problem->reason +
                                                         ") and could not be moved aside: " + error + "." + lost);
            return nullptr;
        }
        Prefs::Message(PrefsMessageLevel::warning,
                       "The preference file " + path.string() + " could not be read (" + a.problem->reason +
                           "), so settings and saved games start afresh. The old file was kept as " + moved->string() +
                           ".");
        a = TryOpen(path, vfs);
        if (a.problem) {
            Prefs::Message(PrefsMessageLevel::error, "A fresh preference file " + path.string() +
                                                         " cannot be created (" + a.problem->reason + ")." + lost);
            return nullptr;
        }
    } else if (a.problem) {
        Prefs::Message(PrefsMessageLevel::error, "The preference file " + path.string() + " cannot be used (" +
                                                     a.problem->reason + "); it is left as it is." + lost);
        return nullptr;
    }

    sqlite3* db = a.db.get();
    if (a.readOnly) {
        // Used as it is for this session; nothing in the file changes.
        Prefs::Message(PrefsMessageLevel::warning,
                       "The preference file " + path.string() +
                           " cannot be written (no write permission); it is left as it is, and this session "
                           "uses its settings and saved games." +
                           lost);
        if (!a.badRows.empty()) {
            Prefs::Message(PrefsMessageLevel::warning,
                           BadRowsMessage(path, a.badRows, "The file cannot be written, so it is left as it is."));
        }
        std::unique_ptr<SqlitePrefsStore> store(new SqlitePrefsStore(path, a.db.release(), nullptr));
        for (auto& [key, value] : a.rows) {
            store->LoadValue(std::move(key), std::move(value));
        }
        return store;
    }
    if (!a.badRows.empty()) {
        // The rows are taken out of the file only once a copy of it as it was is kept.
        std::string error;
        std::string outcome;
        if (std::optional<fs::path> copy = BackUp(db, path, error)) {
            error = DeleteRows(db, a.badRows);
            outcome = "A copy of the file as it was is kept as " + copy->string() +
                      (error.empty() ? "." : " (the entries could not be taken out of the file: " + error + ").");
        } else {
            outcome = "The file was left as it is: no copy of it could be made (" + error + ").";
        }
        Prefs::Message(PrefsMessageLevel::warning, BadRowsMessage(path, a.badRows, outcome));
    }
    auto statements = std::make_unique<Statements>();
    int rc = SQLITE_OK;
    const std::pair<Stmt*, const char*> sql[] = {
        {&statements->begin, "BEGIN IMMEDIATE"},
        {&statements->commit, "COMMIT"},
        {&statements->rollback, "ROLLBACK"},
        {&statements->clear, "DELETE FROM prefs"},
        {&statements->upsert, "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
                              "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value"},
        {&statements->erase, "DELETE FROM prefs WHERE key = ?1"},
    };
    for (const auto& [stmt, text] : sql) {
        *stmt = Prepare(db, text, &rc);
        if (rc != SQLITE_OK) {
            Prefs::Message(PrefsMessageLevel::error, "The preference file " + path.string() + " cannot be used (" +
                                                         sqlite3_errmsg(db) + ")." + lost);
            return nullptr;
        }
    }
    std::unique_ptr<SqlitePrefsStore> store(new SqlitePrefsStore(path, a.db.release(), std::move(statements)));
    for (auto& [key, value] : a.rows) {
        store->LoadValue(std::move(key), std::move(value));
    }
    return store;
}

bool SqlitePrefsStore::Save() {
    if (readOnly_) {
        // The player was told at open that this session's changes are not kept; they stay in memory.
        MarkSaved();
        return true;
    }
    if (!HasUnsavedChanges()) {
        return true;
    }
    std::string failure;
    auto run = [&](sqlite3_stmt* stmt) {
        const int rc = sqlite3_step(stmt);
        if (rc != SQLITE_DONE && failure.empty()) {
            failure = sqlite3_errmsg(db_);
        }
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        return rc == SQLITE_DONE;
    };
    auto bindText = [](sqlite3_stmt* stmt, int index, std::string_view text) {
        return sqlite3_bind_text64(stmt, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8) == SQLITE_OK;
    };
    auto write = [&](const std::string& key, const PrefValue& value) {
        sqlite3_stmt* stmt = statements_->upsert.get();
        bool bound = bindText(stmt, 1, key);
        if (const auto* i = std::get_if<std::int32_t>(&value)) {
            bound = bound && bindText(stmt, 2, "int") && sqlite3_bind_int64(stmt, 3, *i) == SQLITE_OK;
        } else if (const auto* f = std::get_if<float>(&value)) {
            bound = bound && bindText(stmt, 2, "float") && sqlite3_bind_double(stmt, 3, *f) == SQLITE_OK;
        } else {
            bound = bound && bindText(stmt, 2, "string") && bindText(stmt, 3, std::get<std::string>(value));
        }
        if (!bound) {
            failure = sqlite3_errmsg(db_);
            sqlite3_reset(stmt);
            sqlite3_clear_bindings(stmt);
            return false;
        }
        return run(stmt);
    };
    auto erase = [&](const std::string& key) {
        sqlite3_stmt* stmt = statements_->erase.get();
        if (!bindText(stmt, 1, key)) {
            failure = sqlite3_errmsg(db_);
            sqlite3_clear_bindings(stmt);
            return false;
        }
        return run(stmt);
    };

    const PrefChanges& changes = pending();
    bool ok = run(statements_->begin.get()) && (!changes.clearAll || run(statements_->clear.get()));
    for (auto it = changes.entries.begin(); ok && it != changes.entries.end(); ++it) {
        ok = it->second ? write(it->first, *it->second) : erase(it->first);
    }
    ok = ok && run(statements_->commit.get());
    if (!ok) {
        if (!sqlite3_get_autocommit(db_)) {
            run(statements_->rollback.get());
        }
        Prefs::Message(PrefsMessageLevel::warning, "Preferences could not be saved to " + path_.string() + " (" +
                                                       failure + "); the changes are kept for the next save.");
        return false;
    }
    MarkSaved();
    return true;
}

}  // namespace host
