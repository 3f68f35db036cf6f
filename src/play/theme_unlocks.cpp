/*
 * Applies a reward to a theme and to the watch-to-unlock item of the same number, and evens out
 * the two records where only one is unlocked.
 */
#include "play/theme_unlocks.hpp"

#include "host/prefs.hpp"
#include "monetisation/rewards/watch_to_unlock_popup.hpp"
#include "play/theme.hpp"
#include "play/theme_resource.hpp"

ThemeUnlocks& ThemeUnlocks::Shared() {
    static ThemeUnlocks unlocks;
    return unlocks;
}

void ThemeUnlocks::Unlock(int index) {
    if (const ThemeResource* themes = ThemeResource::Instance(); themes && index >= 0 && index < themes->ThemeCount())
        themes->Item(index)->Unlock();
    WatchToUnlockPopUp::UnlockItem(index);
    host::Prefs::Save();
}

void ThemeUnlocks::Sync() {
    const ThemeResource* themes = ThemeResource::Instance();
    if (!themes) return;
    // Position 0, the default theme, is left out; for the others at most one of the two lines
    // acts, unlocking the side that is still locked.
    for (int i = 1; i < themes->ThemeCount(); ++i) {
        Theme* theme = themes->Item(i);
        if (theme->unlock() && !WatchToUnlockPopUp::IsItemUnlocked(i)) WatchToUnlockPopUp::UnlockItem(i);
        if (!theme->unlock() && WatchToUnlockPopUp::IsItemUnlocked(i)) theme->Unlock();
    }
}
