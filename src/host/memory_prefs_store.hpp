#pragma once

#include "host/cached_prefs_store.hpp"

namespace host {

// A preference store that lives in memory only: for tests, and for a session whose data directory
// cannot hold the file store. Save() always succeeds and is counted, so a test can tell that the code
// under test flushed the store.
class MemoryPrefsStore final : public CachedPrefsStore {
public:
    bool Save() override;
    int saveCount() const { return saveCount_; }

private:
    int saveCount_ = 0;
};

}  // namespace host
