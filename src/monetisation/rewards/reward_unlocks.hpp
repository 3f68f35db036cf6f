#pragma once
// What a reward unlocks besides coins: the game's unlockable items, by number (for this game the
// tile themes, by their position in the theme list). The rewards reach them through this
// interface; the layer that owns the items implements it and registers one. With none
// registered a reward keeps only its own record of the item (WatchToUnlockPopUp's).
// Every call comes on the main thread.

class IRewardUnlocks {
public:
    virtual ~IRewardUnlocks() = default;

    // Item `number` was earned: unlock what it stands for.
    virtual void Unlock(int number) = 0;

    // The registered one, or null.
    static IRewardUnlocks* instance() { return Slot(); }
    static void Register(IRewardUnlocks* unlocks) { Slot() = unlocks; }
    // Unregisters `unlocks` if it is the registered one.
    static void Unregister(IRewardUnlocks* unlocks) {
        if (Slot() == unlocks) Slot() = nullptr;
    }

private:
    static IRewardUnlocks*& Slot() {
        static IRewardUnlocks* slot = nullptr;
        return slot;
    }
};
