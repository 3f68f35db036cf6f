#pragma once
// Library for other games: shipped with the framework, not called by this game (README.md, "Library and game").

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/component.hpp"
#include "host/handle.hpp"
#include "host/math.hpp"
#include "host/resources.hpp"

namespace host {
class GameObject;
}  // namespace host

namespace Kelvra::Core {

// Recycles clones of one template instead of making and destroying them. One pool per template,
// keyed by the template's resource path. A despawned clone is deactivated and parked under the
// pool's object; the next spawn takes the clone parked last (last in, first out).
//
// Clones are told "OnSpawn" after they are handed out and "OnDespawn" before they are parked,
// through the host's method-name tables (void() entries; a component without one is skipped).
class SimplePool : public host::Component {
public:
    enum class NotificationType { None = 0, SendMessage = 1, BroadcastMessage = 2 };

    // A pending delayed despawn. Records are recycled through a free list.
    struct DelayedDestruction {
        host::Handle<host::GameObject> Clone;
        float Life = 0.0f;
    };

    // What the pool clones ("template" is a C++ keyword, hence the underscore).
    host::Template template_;
    std::string templatePath;
    int preload = 0;
    // Most clones the pool may ever make; 0 or less means no limit.
    int capacity = 0;
    NotificationType notification = NotificationType::SendMessage;
    // Parked clones, reused from the back.
    std::vector<host::Handle<host::GameObject>> cache;
    // Clones handed out and not yet despawned.
    std::vector<host::Handle<host::GameObject>> spawned;
    // Pending delayed despawns in the order they were requested.
    std::vector<std::unique_ptr<DelayedDestruction>> delayedDestructions;

    // --- static operations ---------------------------------------------------------------------
    // The live pool of the path, else a new one for the template LoadTemplate gives for the path
    // (nullptr, logged as an error, when it gives none). A persistent pool survives scene loads.
    // For a live pool, preload and persistence are left as they are.
    static SimplePool* GetPool(const std::string& templatePath, int preload = 0, bool persistent = false);
    // Destroys the pool's object (at the end of the frame) with the clones parked under it; clones
    // that are out keep living.
    static void DestroyPool(const std::string& templatePath);
    // A clone from the path's pool, at the position and rotation (Euler degrees) relative to the
    // parent (the scene root when null). nullptr when the template cannot be loaded (GetPool has
    // logged it), when the pool is at capacity, or when the template made nothing.
    static host::GameObject* Spawn(const std::string& templatePath);
    static host::GameObject* Spawn(const std::string& templatePath, host::Vec3 position, host::Vec3 rotation,
                                   host::GameObject* parent);
    // Despawns the clone through the pool that handed it out (after `delay` seconds when positive).
    // A missing clone is ignored; a clone no pool handed out is logged as an error.
    static void Despawn(host::GameObject* clone, float delay = 0.0f);
    // Every live pool by template path.
    static std::vector<SimplePool*> LivePools();

    // --- pool operations -----------------------------------------------------------------------
    host::GameObject* FastSpawn(host::Vec3 position, host::Vec3 rotation, host::GameObject* parent);
    // The caller passes only a clone of this pool that is out. With a positive delay the clone is
    // despawned when the countdown ends; a second delayed request for a clone whose countdown
    // runs changes nothing. Without a delay the clone is parked at once, and a countdown still
    // pending for it is dropped, so a clone is never parked twice.
    void FastDespawn(host::GameObject* clone, float delay = 0.0f);
    bool HasSpawned(const host::GameObject* clone) const;
    int Total() const { return total; }
    int Cached() const { return static_cast<int>(cache.size()); }
    // Makes one clone at the origin with no parent and parks it.
    void FastPreload();
    // Preloads until Total() reaches preload.
    void UpdatePreload();
    // Registers the pool under its templatePath.
    void OnAwake();
    // Delayed-despawn records waiting for reuse.
    std::size_t FreeRecordCount() const { return freeRecords_.size(); }

    void Update() override;
    void OnDestroy() override;

private:
    host::GameObject* MakeClone();
    // The most recently parked clone that still exists, or nullptr; dead entries are dropped.
    host::GameObject* TakeCached();
    void Notify(host::GameObject* clone, const std::string& message) const;
    void DespawnNow(host::GameObject* clone);
    void ReleaseRecord(std::size_t index);

    int total = 0;
    std::vector<std::unique_ptr<DelayedDestruction>> freeRecords_;
};

}  // namespace Kelvra::Core
