/*
 * Checks a pool that hands out clones of a resource template and takes them back for reuse. Tests
 * use the static calls, which find the pool from a resource path or from a clone, and FastSpawn
 * and FastDespawn on a pool already in hand. A clone is either out with its user or parked,
 * inactive, under the pool's object; a delayed despawn puts a countdown in between that runs as
 * the engine steps. Cached counts the parked clones and Total those the pool has made, so together
 * they show whether a spawn reused a clone or made a new one.
 */
#include "framework/simple_pool.hpp"

#include <memory>

#include <gtest/gtest.h>

#include "host/engine.hpp"
#include "host/log.hpp"
#include "host/null_backend.hpp"
#include "host/resources.hpp"

using Kelvra::Core::SimplePool;

namespace {

// Counts the pool's messages that reach its object.
struct Recorder : host::Component {
    int spawns = 0;
    int despawns = 0;
    void RegisterMethods(host::MethodTable& t) override {
        // Messages are matched by these strings, so they have to equal the names the pool sends or
        // the counters stay at 0.
        t.Add<void()>("OnSpawn", [this] { ++spawns; });
        t.Add<void()>("OnDespawn", [this] { ++despawns; });
    }
};

class SimplePoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The clone has a recorder on its root and another on its child Shine, which lets a test
        // tell a message sent to the root from one broadcast to the whole tree.
        host::Resources::RegisterTemplate("Items/Coin", [](host::GameObject* parent) {
            auto* coin = host::GameObject::Create("Coin", parent);
            coin->AddComponent<Recorder>();
            host::GameObject::Create("Shine", coin)->AddComponent<Recorder>();
            return coin;
        });
    }

    // Dereferences without a check, so the object has to be a Coin clone; ChildRec further relies
    // on Shine being its first child.
    static Recorder& Rec(host::GameObject* o) { return *o->GetComponent<Recorder>(); }
    static Recorder& ChildRec(host::GameObject* o) { return *o->children().front()->GetComponent<Recorder>(); }

    host::Engine engine{std::make_unique<host::NullBackend>()};
};

TEST_F(SimplePoolTest, ReusesParkedClonesLastInFirstOut) {
    host::GameObject* a = SimplePool::Spawn("Items/Coin");
    host::GameObject* b = SimplePool::Spawn("Items/Coin");
    // Stops the test before the names are read through a null pointer.
    ASSERT_TRUE(a && b);
    SimplePool* pool = SimplePool::GetPool("Items/Coin");
    EXPECT_EQ(pool->gameObject()->name(), "Items/Coin Pool");
    // Clones are numbered from 1 in the order they are made.
    EXPECT_EQ(a->name(), "Coin 1");
    EXPECT_EQ(b->name(), "Coin 2");

    SimplePool::Despawn(a);
    EXPECT_EQ(pool->Cached(), 1);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(a->parent(), pool->gameObject());
    SimplePool::Despawn(b);
    EXPECT_EQ(pool->Cached(), 2);

    // Parked in the order a, b, the clones come back as b, a. Total stays at 2, so no third one
    // was made.
    EXPECT_EQ(SimplePool::Spawn("Items/Coin"), b);
    EXPECT_EQ(SimplePool::Spawn("Items/Coin"), a);
    EXPECT_EQ(pool->Cached(), 0);
    EXPECT_EQ(pool->Total(), 2);
    EXPECT_TRUE(a->activeSelf());
    // A spawn without a parent also has to detach the clone from the pool's object, where it was
    // parked.
    EXPECT_EQ(a->parent(), nullptr);
}

TEST_F(SimplePoolTest, SpawnPlacesTheCloneRelativeToTheParent) {
    auto* parent = host::GameObject::Create("Board");
    parent->transform().SetLocalPosition({10.0f, 0.0f, 0.0f});
    // Position and angles are local to the parent: with the board at x 10, local x 1 puts the
    // clone at world x 11, and localPosition still reads 1.
    host::GameObject* c = SimplePool::Spawn("Items/Coin", {1.0f, 2.0f, 0.0f}, {0.0f, 0.0f, 90.0f}, parent);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->parent(), parent);
    EXPECT_EQ(c->transform().localPosition(), (host::Vec3{1.0f, 2.0f, 0.0f}));
    EXPECT_EQ(c->transform().localEulerAngles().z, 90.0f);
    SimplePool::Despawn(c);
    // Reused from the cache with new local values under another parent.
    host::GameObject* again = SimplePool::Spawn("Items/Coin", {3.0f, 0.0f, 0.0f}, {}, nullptr);
    EXPECT_EQ(again, c);
    EXPECT_EQ(again->parent(), nullptr);
    // Without a parent, local and world positions coincide. A leftover of the earlier values would
    // show as y 2.
    EXPECT_EQ(again->transform().position(), (host::Vec3{3.0f, 0.0f, 0.0f}));
}

TEST_F(SimplePoolTest, DelayedDespawnCountsDownOnceAndRecyclesItsRecord) {
    host::GameObject* c = SimplePool::Spawn("Items/Coin");
    SimplePool* pool = SimplePool::GetPool("Items/Coin");
    SimplePool::Despawn(c, 2.0f);
    engine.StepSeconds(1.0);
    // Asked for at 1.0 s, a restarted countdown would end at 3.0 s. The clone is still out at 1.9
    // s and parked at 2.1 s, which fits only the first request.
    SimplePool::Despawn(c, 2.0f);  // does not restart the countdown
    EXPECT_EQ(pool->delayedDestructions.size(), 1u);
    engine.StepSeconds(0.9);
    EXPECT_TRUE(pool->HasSpawned(c));
    EXPECT_TRUE(c->activeSelf());
    engine.StepSeconds(0.2);
    EXPECT_FALSE(pool->HasSpawned(c));
    EXPECT_EQ(pool->Cached(), 1);
    EXPECT_EQ(Rec(c).despawns, 1);

    // The finished record waits in the free list and serves the next delayed despawn.
    ASSERT_EQ(pool->FreeRecordCount(), 1u);
    host::GameObject* d = SimplePool::Spawn("Items/Coin");
    SimplePool::Despawn(d, 1.0f);
    // One record moved from the free list to the active list, so the second delayed despawn needed
    // no new one.
    EXPECT_EQ(pool->FreeRecordCount(), 0u);
    EXPECT_EQ(pool->delayedDestructions.size(), 1u);
}

TEST_F(SimplePoolTest, ImmediateDespawnDropsAPendingCountdown) {
    host::GameObject* c = SimplePool::Spawn("Items/Coin");
    SimplePool* pool = SimplePool::GetPool("Items/Coin");
    SimplePool::Despawn(c, 1.0f);
    SimplePool::Despawn(c);  // parks at once
    EXPECT_TRUE(pool->delayedDestructions.empty());
    EXPECT_EQ(SimplePool::Spawn("Items/Coin"), c);
    // Runs past the 1.0 s of the dropped countdown while the clone is out again with a new user.
    engine.StepSeconds(1.5);
    // The dropped countdown neither parks the clone again nor takes it back from its user.
    EXPECT_TRUE(pool->HasSpawned(c));
    EXPECT_EQ(pool->Cached(), 0);
    // The one count comes from the immediate despawn; a countdown left alive would have made it 2.
    EXPECT_EQ(Rec(c).despawns, 1);
}

TEST_F(SimplePoolTest, CloneDestroyedDuringItsCountdownIsDroppedSilently) {
    host::GameObject* c = SimplePool::Spawn("Items/Coin");
    SimplePool* pool = SimplePool::GetPool("Items/Coin");
    Recorder* rec = &Rec(c);
    SimplePool::Despawn(c, 1.0f);
    // The countdown is still pending when its clone goes. The pool has to drop the record without
    // parking anything, so Cached stays at 0.
    host::Destroy(c);
    EXPECT_EQ(rec->despawns, 0);
    engine.StepFrames(2);
    EXPECT_TRUE(pool->delayedDestructions.empty());
    EXPECT_EQ(pool->Cached(), 0);
}

TEST_F(SimplePoolTest, DestroyedCachedCloneIsSkippedWithALogLine) {
    host::GameObject* a = SimplePool::Spawn("Items/Coin");
    host::GameObject* b = SimplePool::Spawn("Items/Coin");
    SimplePool::Despawn(a);
    SimplePool::Despawn(b);
    // b was parked last and is therefore next in line. Destroying it at once leaves a dead entry
    // in the cache, which Spawn has to pass over to reach a.
    host::DestroyImmediate(b);
    host::LogCapture log;
    EXPECT_EQ(SimplePool::Spawn("Items/Coin"), a);
    EXPECT_TRUE(log.Contains(host::LogLevel::Warning, "The Items/Coin Pool pool contained a null cache entry"));
}

TEST_F(SimplePoolTest, CapacityLimitsClonesEverMade) {
    SimplePool* pool = SimplePool::GetPool("Items/Coin");
    pool->capacity = 3;
    host::GameObject* first = pool->FastSpawn({}, {}, nullptr);
    ASSERT_NE(pool->FastSpawn({}, {}, nullptr), nullptr);
    ASSERT_NE(pool->FastSpawn({}, {}, nullptr), nullptr);
    // Three clones are out and the capacity is 3, so the fourth request gets null instead of a new
    // clone.
    EXPECT_EQ(pool->FastSpawn({}, {}, nullptr), nullptr);
    EXPECT_EQ(pool->Total(), 3);
    pool->FastDespawn(first);
    // Reuse is not held back by the capacity: Total is still 3, but a parked clone is available.
    EXPECT_EQ(pool->FastSpawn({}, {}, nullptr), first);
}

TEST_F(SimplePoolTest, NotificationTypeDecidesWhoHearsSpawnAndDespawn) {
    // The numbers are the calls each recorder should have counted after one spawn and one despawn.
    // SendMessage stops at the root (1, 0), while BroadcastMessage reaches Shine too (1, 1).
    struct Case {
        SimplePool::NotificationType type;
        int root;
        int child;
    } cases[] = {
        {SimplePool::NotificationType::None, 0, 0},
        {SimplePool::NotificationType::SendMessage, 1, 0},
        {SimplePool::NotificationType::BroadcastMessage, 1, 1},
    };
    for (const auto& c : cases) {
        // Gives each case a pool of its own, so no clone or setting carries over. In the first
        // round no pool has been requested yet, and the call has to cope with that.
        SimplePool::DestroyPool("Items/Coin");
        SimplePool* pool = SimplePool::GetPool("Items/Coin");
        pool->notification = c.type;
        host::GameObject* clone = pool->FastSpawn({}, {}, nullptr);
        pool->FastDespawn(clone);
        // The counters live on the clone and can still be read while it is parked and inactive.
        EXPECT_EQ(Rec(clone).spawns, c.root) << static_cast<int>(c.type);
        EXPECT_EQ(Rec(clone).despawns, c.root) << static_cast<int>(c.type);
        EXPECT_EQ(ChildRec(clone).spawns, c.child) << static_cast<int>(c.type);
        EXPECT_EQ(ChildRec(clone).despawns, c.child) << static_cast<int>(c.type);
    }
}

TEST_F(SimplePoolTest, FailuresAreLoggedAndChangeNothing) {
    host::LogCapture log;
    EXPECT_EQ(SimplePool::GetPool("Items/Missing"), nullptr);
    EXPECT_EQ(SimplePool::Spawn("Items/Missing"), nullptr);
    EXPECT_TRUE(log.Contains(host::LogLevel::Error, "Items/Missing"));

    auto* stranger = host::GameObject::Create("Stranger");
    // The object belongs to no pool, so the call logs an error and leaves it active.
    SimplePool::Despawn(stranger);
    EXPECT_TRUE(log.Contains(host::LogLevel::Error, "Attempting to despawn Stranger, but failed to find pool for it!"));
    EXPECT_TRUE(stranger->activeSelf());

    SimplePool* pool = SimplePool::GetPool("Items/Coin");
    pool->FastDespawn(nullptr);
    EXPECT_TRUE(log.Contains(host::LogLevel::Warning, "Attempting to despawn a null clone"));
    // With the template emptied and no clone parked, FastSpawn has neither anything to reuse nor
    // anything to copy.
    pool->template_ = host::Template{};
    EXPECT_EQ(pool->FastSpawn({}, {}, nullptr), nullptr);
    EXPECT_TRUE(log.Contains(host::LogLevel::Error, "Attempting to spawn null"));
}

TEST_F(SimplePoolTest, PoolLifetimeFollowsItsObject) {
    engine.RegisterScene("Next", 0, [] {});
    host::GameObject* out = SimplePool::Spawn("Items/Coin");
    host::Resources::RegisterTemplate("Items/Gem",
                                      [](host::GameObject* p) { return host::GameObject::Create("Gem", p); });
    // The last argument lets this pool live on across scene loads; the Coin pool is taken without
    // it and goes with its scene.
    SimplePool* persistent = SimplePool::GetPool("Items/Gem", 0, true);

    SimplePool::DestroyPool("Items/Coin");
    engine.Step();
    EXPECT_TRUE(out->activeSelf());  // a clone that is out outlives its pool
    SimplePool* fresh = SimplePool::GetPool("Items/Coin");
    // The old pool had made one clone, so a Total of 0 proves that this is a new pool.
    EXPECT_EQ(fresh->Total(), 0);
    // Raises Total to 1, so that the 0 read after the scene load can only come from yet another
    // new pool.
    fresh->FastSpawn({}, {}, nullptr);

    host::LoadScene("Next");
    engine.StepFrames(2);
    EXPECT_EQ(SimplePool::GetPool("Items/Gem"), persistent);
    EXPECT_EQ(SimplePool::GetPool("Items/Coin")->Total(), 0);
}

TEST_F(SimplePoolTest, PreloadFillsTheCacheUpToPreload) {
    SimplePool* pool = SimplePool::GetPool("Items/Coin", 3);
    // Called directly, so the test does not depend on when the engine would run the preload.
    pool->UpdatePreload();
    EXPECT_EQ(pool->Total(), 3);
    EXPECT_EQ(pool->Cached(), 3);
    // The preloaded clones are parked in the order 1, 2, 3, and the last one parked is handed out
    // first.
    EXPECT_EQ(pool->FastSpawn({}, {}, nullptr)->name(), "Coin 3");
}

}  // namespace
