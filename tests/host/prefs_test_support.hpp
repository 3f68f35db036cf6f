#pragma once

// Helpers of the preference store tests: a temporary folder, a message collector, a plain SQLite
// connection for building or inspecting a file behind the store's back.

#include "host/prefs.hpp"

#include <sqlite3.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace host::testing {

// A fresh directory under $TMPDIR (or /tmp), removed with everything in it at the end of the scope.
class TempDir {
public:
    TempDir() {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/twinlink-test-XXXXXX";
        if (!mkdtemp(pattern.data())) {
            throw std::runtime_error("mkdtemp failed for " + pattern);
        }
        path_ = pattern;
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Collects what the preference stores tell the player while it is alive.
class PrefsMessages {
public:
    struct Entry {
        PrefsMessageLevel level;
        std::string text;
    };

    PrefsMessages() {
        Prefs::SetMessageSink([this](PrefsMessageLevel level, const std::string& text) {
            entries.push_back({level, text});
        });
    }
    ~PrefsMessages() { Prefs::SetMessageSink(nullptr); }
    PrefsMessages(const PrefsMessages&) = delete;
    PrefsMessages& operator=(const PrefsMessages&) = delete;

    std::vector<Entry> entries;
};

// A plain SQLite connection for tests that build or inspect a preference file behind the store's back.
class RawSqlite {
public:
    explicit RawSqlite(const std::filesystem::path& file) {
        if (sqlite3_open(file.c_str(), &db_) != SQLITE_OK) {
            std::string error = sqlite3_errmsg(db_);
            sqlite3_close(db_);
            throw std::runtime_error("cannot open " + file.string() + ": " + error);
        }
    }
    ~RawSqlite() { sqlite3_close_v2(db_); }
    RawSqlite(const RawSqlite&) = delete;
    RawSqlite& operator=(const RawSqlite&) = delete;

    // Runs the statements; returns SQLite's error text, empty when they succeeded.
    std::string Exec(const std::string& sql) {
        char* error = nullptr;
        if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) == SQLITE_OK) {
            return {};
        }
        std::string text = error ? error : "error";
        sqlite3_free(error);
        return text;
    }

    // Every row of a query, each column as text ("NULL" for a null).
    std::vector<std::vector<std::string>> Rows(const std::string& sql) {
        std::vector<std::vector<std::string>> rows;
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
            throw std::runtime_error("cannot prepare " + sql + ": " + sqlite3_errmsg(db_));
        }
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            std::vector<std::string>& row = rows.emplace_back();
            for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, c));
                row.emplace_back(text ? std::string(text, sqlite3_column_bytes(stmt, c)) : "NULL");
            }
        }
        sqlite3_finalize(stmt);
        return rows;
    }

    std::string Single(const std::string& sql) {
        auto rows = Rows(sql);
        return rows.empty() || rows[0].empty() ? "<no row>" : rows[0][0];
    }

private:
    sqlite3* db_ = nullptr;
};

// Makes the store's file "prefs.sqlite3" look unwritable or unopenable to SQLite while alive, as file
// modes 444 and 000 (or another user's file) do. It works below SQLite, in a file system layer (VFS)
// named kVfsName that the store is opened through, so it holds for root too, whom file modes do not
// stop. Its companions (-wal, -shm) and the folder stay writable, as in those real cases.
class SimulatedFileAccess {
public:
    enum class Access { readWrite, readOnly, none };
    static constexpr const char* kVfsName = "twinlink-test-file-access";

    explicit SimulatedFileAccess(Access access) {
        static sqlite3_vfs vfs = [] {
            sqlite3_vfs* base = sqlite3_vfs_find(nullptr);
            sqlite3_vfs v = *base;
            v.zName = kVfsName;
            v.pAppData = base;
            v.xOpen = &Open;
            v.xAccess = &AccessCheck;
            return v;
        }();
        static const int registered = sqlite3_vfs_register(&vfs, 0);
        if (registered != SQLITE_OK) {
            throw std::runtime_error("cannot register the test VFS");
        }
        Current() = access;
    }
    ~SimulatedFileAccess() { Current() = Access::readWrite; }
    SimulatedFileAccess(const SimulatedFileAccess&) = delete;
    SimulatedFileAccess& operator=(const SimulatedFileAccess&) = delete;

private:
    static Access& Current() {
        static Access access = Access::readWrite;
        return access;
    }
    static bool IsStoreFile(const char* name) {
        static constexpr const char kSuffix[] = "/prefs.sqlite3";
        const std::size_t n = name ? std::strlen(name) : 0;
        return n >= sizeof kSuffix - 1 && std::strcmp(name + n - (sizeof kSuffix - 1), kSuffix) == 0;
    }
    static int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
        auto* base = static_cast<sqlite3_vfs*>(vfs->pAppData);
        if ((flags & SQLITE_OPEN_MAIN_DB) && IsStoreFile(name)) {
            if (Current() == Access::none) {
                file->pMethods = nullptr;
                return SQLITE_CANTOPEN;
            }
            if (Current() == Access::readOnly) {
                // What the file system does for a file without write permission: SQLite gets a read-only
                // handle and marks the database read-only.
                flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
            }
        }
        return base->xOpen(base, name, file, flags, outFlags);
    }
    static int AccessCheck(sqlite3_vfs* vfs, const char* name, int flags, int* result) {
        auto* base = static_cast<sqlite3_vfs*>(vfs->pAppData);
        const int rc = base->xAccess(base, name, flags, result);
        if (rc == SQLITE_OK && flags == SQLITE_ACCESS_READWRITE && IsStoreFile(name) &&
            Current() != Access::readWrite) {
            *result = 0;
        }
        return rc;
    }
};

}  // namespace host::testing
