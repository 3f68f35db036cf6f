// Any bytes in place of prefs.sqlite3 either load (rows it cannot read skipped) or are moved aside; either
// way the store that opens saves and reopens with what it saved.
#include "host/sqlite_prefs_store.hpp"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

const std::filesystem::path& Dir() {
    static const std::filesystem::path dir = [] {
        std::string pattern = "/tmp/twinlink-fuzz-prefs-XXXXXX";
        if (!mkdtemp(pattern.data())) {
            std::abort();
        }
        return std::filesystem::path(pattern);
    }();
    return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        host::Prefs::SetMessageSink([](host::PrefsMessageLevel, const std::string&) {});
        return true;
    }();
    (void)quiet;
    const std::filesystem::path& dir = Dir();
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        std::filesystem::remove_all(entry.path());
    }
    std::ofstream(dir / host::SqlitePrefsStore::kFileName, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    auto store = host::SqlitePrefsStore::Open(dir);
    if (!store || store->readOnly()) {
        std::abort();  // a writable file in a writable folder always yields a writable store
    }
    store->SetInt("fuzz.marker", 42);
    if (!store->Save()) {
        std::abort();
    }
    store.reset();
    store = host::SqlitePrefsStore::Open(dir);
    if (!store || store->GetInt("fuzz.marker", 0) != 42) {
        std::abort();
    }
    return 0;
}
