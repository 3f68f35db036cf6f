#include "framework/simple_pool.hpp"

#include <algorithm>

#include "framework/base_utils.hpp"
#include "host/game_object.hpp"
#include "host/log.hpp"
#include "host/time.hpp"

namespace Kelvra::Core {

namespace {

// Holds handles rather than raw pointers, so an entry whose pool is gone can be recognised by a
// null get().
std::map<std::string, host::Handle<SimplePool>>& AllPools() {
    static std::map<std::string, host::Handle<SimplePool>> pools;
    return pools;
}

// A pool already marked for destruction counts as absent, so GetPool can build its replacement
// without waiting for the old one to disappear.
SimplePool* LivePool(const std::string& path) {
    auto& pools = AllPools();
    auto it = pools.find(path);
    if (it == pools.end()) return nullptr;
    SimplePool* pool = it->second.get();
    if (!pool || pool->destroyRequested()) return nullptr;
    return pool;
}

// Depth first: an object gets the message before its children do.
void Broadcast(host::GameObject* object, const std::string& message) {
    object->SendMessage(message);
    for (host::GameObject* child : object->children()) Broadcast(child, message);
}

}  // namespace

SimplePool* SimplePool::GetPool(const std::string& templatePath, int preload, bool persistent) {
    if (SimplePool* pool = LivePool(templatePath)) return pool;
    host::Template tmpl = BaseUtils::LoadTemplate(templatePath);
    if (!tmpl) {
        host::Log::Error("SimplePool: cannot load the template at " + templatePath);
        return nullptr;
    }
    host::GameObject* object = host::GameObject::Create(templatePath + " Pool");
    // The object stays inactive until the component has its template, path and preload count, so
    // activation never meets a half-filled pool.
    object->SetActive(false);
    auto* pool = object->AddComponent<SimplePool>();
    pool->preload = preload;
    pool->template_ = std::move(tmpl);
    pool->templatePath = templatePath;
    object->SetActive(true);
    if (persistent) object->DontDestroyOnLoad();
    AllPools()[templatePath] = host::Handle<SimplePool>(pool);
    return pool;
}

void SimplePool::DestroyPool(const std::string& templatePath) {
    auto& pools = AllPools();
    auto it = pools.find(templatePath);
    if (it == pools.end()) return;
    SimplePool* pool = it->second.get();
    // The entry goes before the object, so a later GetPool starts afresh. OnDestroy then finds
    // either no entry or one that belongs to a newer pool.
    pools.erase(it);
    if (pool) host::Destroy(pool->gameObject());
}

host::GameObject* SimplePool::Spawn(const std::string& templatePath) { return Spawn(templatePath, {}, {}, nullptr); }

host::GameObject* SimplePool::Spawn(const std::string& templatePath, host::Vec3 position, host::Vec3 rotation,
                                    host::GameObject* parent) {
    SimplePool* pool = GetPool(templatePath, 0, false);
    return pool ? pool->FastSpawn(position, rotation, parent) : nullptr;
}

void SimplePool::Despawn(host::GameObject* clone, float delay) {
    if (!clone || clone->destroyRequested()) return;
    // The owner is found by searching each live pool's spawned list. A clone that is already
    // parked is in none of them, so despawning it a second time ends at the error below.
    for (SimplePool* pool : LivePools()) {
        if (pool->HasSpawned(clone)) {
            pool->FastDespawn(clone, delay);
            return;
        }
    }
    host::Log::Error("Attempting to despawn " + clone->name() + ", but failed to find pool for it!");
}

std::vector<SimplePool*> SimplePool::LivePools() {
    std::vector<SimplePool*> out;
    for (const auto& [path, handle] : AllPools()) {
        if (SimplePool* pool = handle.get(); pool && !pool->destroyRequested()) out.push_back(pool);
    }
    return out;
}

host::GameObject* SimplePool::MakeClone() {
    host::GameObject* clone = template_.Instantiate(nullptr);
    if (!clone) return nullptr;
    // The count only ever rises, even when clones are destroyed elsewhere. It therefore gives each
    // clone of this pool a new number and makes capacity a limit on clones made, not on clones
    // alive.
    ++total;
    // The template builder names the root after the template: the first clone of Coin is Coin 1.
    clone->SetName(clone->name() + " " + std::to_string(total));
    return clone;
}

host::GameObject* SimplePool::TakeCached() {
    // Clones destroyed while parked leave dead entries behind; each is popped and logged, and the
    // search goes on to the next one.
    while (!cache.empty()) {
        host::GameObject* clone = cache.back().get();
        cache.pop_back();
        if (clone && !clone->destroyRequested()) return clone;
        host::Log::Warning("The " + gameObject()->name() + " pool contained a null cache entry");
    }
    return nullptr;
}

host::GameObject* SimplePool::FastSpawn(host::Vec3 position, host::Vec3 rotation, host::GameObject* parent) {
    if (!template_) {
        host::Log::Error("Attempting to spawn null");
        return nullptr;
    }
    host::GameObject* clone = TakeCached();
    const bool parked = clone != nullptr;
    if (!parked) {
        // The limit applies only when nothing is parked. With capacity 2 and both clones out, a
        // third spawn returns nullptr, but once one is despawned the next spawn reuses it.
        if (capacity > 0 && total >= capacity) return nullptr;
        clone = MakeClone();
        if (!clone) return nullptr;
    }
    clone->transform().SetLocalPosition(position);
    clone->transform().SetLocalEulerAngles(rotation);
    clone->SetParent(parent, false);
    // Recorded before the message is sent, so an OnSpawn handler can already despawn its own clone
    // through the pool.
    spawned.emplace_back(clone);
    // Only a parked clone was switched off by the pool; a new one keeps the active state its
    // template gave it.
    if (parked) clone->SetActive(true);
    Notify(clone, "OnSpawn");
    return clone;
}

void SimplePool::FastDespawn(host::GameObject* clone, float delay) {
    if (!clone || clone->destroyRequested()) {
        host::Log::Warning("Attempting to despawn a null clone");
        return;
    }
    if (delay > 0.0f) {
        for (const auto& record : delayedDestructions) {
            if (record->Clone.get() == clone) return;  // the earlier countdown stands
        }
        std::unique_ptr<DelayedDestruction> record;
        if (!freeRecords_.empty()) {
            record = std::move(freeRecords_.back());
            freeRecords_.pop_back();
        } else {
            record = std::make_unique<DelayedDestruction>();
        }
        record->Clone = host::Handle<host::GameObject>(clone);
        record->Life = delay;
        delayedDestructions.push_back(std::move(record));
        return;
    }
    for (std::size_t i = delayedDestructions.size(); i-- > 0;) {
        if (delayedDestructions[i]->Clone.get() == clone) ReleaseRecord(i);
    }
    DespawnNow(clone);
}

void SimplePool::DespawnNow(host::GameObject* clone) {
    cache.emplace_back(clone);
    auto it = std::find_if(spawned.begin(), spawned.end(), [clone](const auto& h) { return h.get() == clone; });
    if (it != spawned.end()) spawned.erase(it);
    // The clone is still active and under its old parent when it hears OnDespawn, but has already
    // left the spawned list, so HasSpawned is false for it by now.
    Notify(clone, "OnDespawn");
    clone->SetActive(false);
    clone->SetParent(gameObject(), false);
}

void SimplePool::ReleaseRecord(std::size_t index) {
    // The record is moved out first, since erasing the slot would otherwise destroy it. Erasing,
    // rather than swapping with the last entry, keeps the others in request order.
    auto record = std::move(delayedDestructions[index]);
    delayedDestructions.erase(delayedDestructions.begin() + static_cast<std::ptrdiff_t>(index));
    record->Clone.reset();
    record->Life = 0.0f;
    freeRecords_.push_back(std::move(record));
}

bool SimplePool::HasSpawned(const host::GameObject* clone) const {
    if (!clone) return false;
    return std::any_of(spawned.begin(), spawned.end(), [clone](const auto& h) { return h.get() == clone; });
}

void SimplePool::FastPreload() {
    if (!template_) return;
    host::GameObject* clone = MakeClone();
    if (!clone) return;
    cache.emplace_back(clone);
    clone->SetActive(false);
    clone->SetParent(gameObject(), false);
}

void SimplePool::UpdatePreload() {
    if (!template_) return;
    while (total < preload) {
        const int before = total;
        FastPreload();
        if (total == before) return;  // the template made nothing: stop instead of looping
    }
}

void SimplePool::OnAwake() { AllPools()[templatePath] = host::Handle<SimplePool>(this); }

void SimplePool::Notify(host::GameObject* clone, const std::string& message) const {
    switch (notification) {
        case NotificationType::None: break;
        case NotificationType::SendMessage: clone->SendMessage(message); break;
        case NotificationType::BroadcastMessage: Broadcast(clone, message); break;
    }
}

void SimplePool::Update() {
    const float dt = host::Time::deltaTime();
    // Going backwards lets the current record be erased without skipping one not yet visited. A
    // record with Life 0.05 and frames of 0.02 s falls to 0.03, 0.01 and then below zero, so its
    // clone is parked in the third update.
    for (std::size_t i = delayedDestructions.size(); i-- > 0;) {
        // Despawning below can release other records, so the index is checked each round.
        if (i >= delayedDestructions.size()) continue;
        DelayedDestruction& record = *delayedDestructions[i];
        host::GameObject* clone = record.Clone.get();
        if (!clone || clone->destroyRequested()) {
            ReleaseRecord(i);
            continue;
        }
        record.Life -= dt;
        if (record.Life <= 0.0f) {
            // Released before the despawn, so that OnDespawn handlers find no countdown pending
            // for this clone. The pointer was read earlier because releasing resets the record's
            // handle.
            ReleaseRecord(i);
            DespawnNow(clone);
        }
    }
}

void SimplePool::OnDestroy() {
    auto& pools = AllPools();
    auto it = pools.find(templatePath);
    // Removes only this pool's own entry or a dead one; a newer pool registered under the same
    // path stays.
    if (it != pools.end() && (it->second.get() == this || !it->second)) pools.erase(it);
}

}  // namespace Kelvra::Core
