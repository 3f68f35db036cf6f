#pragma once

#include "host/cached_prefs_store.hpp"

#include <filesystem>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace host {

// The preference store kept in the SQLite file `prefs.sqlite3` of the data directory, in the table
//   prefs(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value NOT NULL)
// where type is "int" (value an SQLite integer), "float" (a real) or "string" (text).
//
// Every value is read into memory when the store opens. Save() writes the changes since the last save in
// one transaction, in WAL mode with synchronous FULL: once it returns true the save survives a crash of
// the process or of the machine, and a crash while it runs leaves the previous save intact.
class SqlitePrefsStore final : public CachedPrefsStore {
public:
    static constexpr const char* kFileName = "prefs.sqlite3";

    // Opens the store of `dir` (which must exist), creating the file when it is missing.
    // A file that is not a database, fails SQLite's integrity check or has another table shape (a prefs
    // table declared otherwise than this store declares it, or with an index of another program) is renamed
    // to "prefs.sqlite3.damaged-<UTC time>" (with its -wal and -shm companions) and a fresh store is
    // started; the player is told once through Prefs::Message, naming the kept file.
    // Rows that this store cannot have written (an unknown type, a value of another storage class or out
    // of range, a key that is not text) are skipped and the rest is kept: the file is first copied to
    // "prefs.sqlite3.backup-<UTC time>", then those rows are taken out of it, and one message names them
    // and the copy.
    // A sound file that this process may not write (mode 444, another user's file, a read-only mount) is
    // used read-only and left as it is: its values load, changes live in memory for the session, and
    // Save() keeps them there and succeeds, as a memory-only store does; the player is told once. Such a
    // session reads the file and closes it at once, leaving no -wal or -shm behind; a session that may
    // write the file first removes (or takes over a copy of) any such companion it may not write, so a
    // read-only session of an earlier version or another user cannot keep it from saving. The caller keeps
    // other games off the folder meanwhile (DataDirLock).
    // A symbolic link in the file's place is never followed: no store, the link left alone, the player told.
    // Returns nullptr, again after telling why, when no store can be had: the file cannot be opened
    // (mode 000) or is in use elsewhere, the directory cannot be written, the disk is full. Such a file
    // is left in place: only damaged content is moved aside.
    // `vfs` names the SQLite file-system layer to go through (tests simulate file permissions with one);
    // nullptr is SQLite's default.
    static std::unique_ptr<SqlitePrefsStore> Open(const std::filesystem::path& dir, const char* vfs = nullptr);

    // Unsaved changes are dropped, as after a crash: the program saves when it pauses and quits.
    ~SqlitePrefsStore() override;
    SqlitePrefsStore(const SqlitePrefsStore&) = delete;
    SqlitePrefsStore& operator=(const SqlitePrefsStore&) = delete;

    bool Save() override;

    const std::filesystem::path& path() const { return path_; }
    // True for a session on a file that may not be written (see Open).
    bool readOnly() const { return readOnly_; }

private:
    struct Statements;
    SqlitePrefsStore(std::filesystem::path path, sqlite3* db, std::unique_ptr<Statements> statements);

    std::filesystem::path path_;
    sqlite3* db_;
    std::unique_ptr<Statements> statements_;  // null in a read-only session
    bool readOnly_;
};

}  // namespace host
