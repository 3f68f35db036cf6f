#pragma once

// Helpers of the preference store tests: a temporary folder, a message collector, a plain SQLite
// connection for building or inspecting a file behind the store's back.

#include "host/prefs.hpp"

#include <sqlite3.h>

#include <cstdlib>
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

} // namespace host::testing
