/*
 * Forwards each static preference call to one process-wide store, which starts as an empty memory
 * store. SetStore is the only place that replaces it and never leaves it null, so the forwarding
 * calls dereference it unchecked; OpenStore installs its result the same way. Messages take a
 * separate route, to the installed sink or else the log.
 */
#include "host/prefs.hpp"

#include "host/log.hpp"
#include "host/memory_prefs_store.hpp"
#include "host/sqlite_prefs_store.hpp"
#include "host/web_page.hpp"

namespace host {
namespace {

// Built on first use, so a call made during static initialisation still finds a store.
std::unique_ptr<IPrefsStore>& CurrentStore() {
    static std::unique_ptr<IPrefsStore> store = std::make_unique<MemoryPrefsStore>();
    return store;
}

PrefsMessageSink& CurrentSink() {
    static PrefsMessageSink sink;
    return sink;
}

}  // namespace

std::int32_t Prefs::GetInt(std::string_view key, std::int32_t def) { return Store().GetInt(key, def); }
void Prefs::SetInt(std::string_view key, std::int32_t value) { Store().SetInt(key, value); }
float Prefs::GetFloat(std::string_view key, float def) { return Store().GetFloat(key, def); }
void Prefs::SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
std::string Prefs::GetString(std::string_view key, std::string_view def) { return Store().GetString(key, def); }
void Prefs::SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
bool Prefs::HasKey(std::string_view key) { return Store().HasKey(key); }
void Prefs::DeleteKey(std::string_view key) { Store().DeleteKey(key); }
void Prefs::DeleteAll() { Store().DeleteAll(); }
// The result is the store's alone: the browser write-through does not change it, and a failed save
// skips it.
bool Prefs::Save() {
    const bool saved = Store().Save();
    // In the browser the data folder reaches the device's storage only when written through.
    if (saved) web_page::SyncData();
    return saved;
}

void Prefs::SetStore(std::unique_ptr<IPrefsStore> store) {
    CurrentStore() = store ? std::move(store) : std::make_unique<MemoryPrefsStore>();
}

// The reference dangles after the next SetStore, which destroys the old store.
IPrefsStore& Prefs::Store() { return *CurrentStore(); }

bool Prefs::OpenStore(const std::filesystem::path& dataDir) {
    // Open() has already told the player why the file cannot be used; SetStore puts a memory store in
    // place of a missing one.
    std::unique_ptr<SqlitePrefsStore> store = SqlitePrefsStore::Open(dataDir);
    // Worked out before the move below, which leaves the local pointer null.
    const bool opened = store != nullptr && !store->readOnly();
    SetStore(std::move(store));
    return opened;
}

void Prefs::SetMessageSink(PrefsMessageSink sink) { CurrentSink() = std::move(sink); }

void Prefs::Message(PrefsMessageLevel level, const std::string& text) {
    // An empty std::function tests false; calling it would throw.
    if (CurrentSink()) {
        CurrentSink()(level, text);
        return;
    }
    switch (level) {
        case PrefsMessageLevel::info: Log::Info(text); break;
        case PrefsMessageLevel::warning: Log::Warning(text); break;
        case PrefsMessageLevel::error: Log::Error(text); break;
    }
}

}  // namespace host
