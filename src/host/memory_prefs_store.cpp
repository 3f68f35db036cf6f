/*
 * Saving writes no file; it calls MarkSaved and raises a counter.
 */
#include "host/memory_prefs_store.hpp"

namespace host {

bool MemoryPrefsStore::Save() {
    MarkSaved();
    ++saveCount_;
    return true;
}

}  // namespace host
