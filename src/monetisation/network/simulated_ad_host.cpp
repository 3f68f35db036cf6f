#include "monetisation/network/simulated_ad_host.hpp"

#include <algorithm>

#include "host/engine.hpp"
#include "host/game_object.hpp"
#include "host/time.hpp"

namespace ad_network {
namespace {
host::Handle<SimulatedAdHost> g_host;
}

SimulatedAdHost* SimulatedAdHost::Instance() { return g_host.get(); }

void SimulatedAdHost::Awake() { g_host = host::Handle<SimulatedAdHost>(this); }

void SimulatedAdHost::SetNetwork(std::shared_ptr<SimulatedAdNetwork> network) {
    if (network_) network_->SetFullScreenListener(nullptr);
    network_ = std::move(network);
    if (!network_) return;
    host::Handle<SimulatedAdHost> self(this);
    network_->SetFullScreenListener([self](bool open) {
        if (SimulatedAdHost* h = self.get()) h->FullScreen(open);
    });
}

void SimulatedAdHost::Update() {
    if (!network_) return;
    // While the player has left the app nothing on it is seen: a video's countdown (and every
    // other wait of the network) stands still until the player is back.
    const host::Engine* engine = host::Engine::Current();
    seenSeconds_ = std::max(seenSeconds_, network_->now());
    if (!engine || !engine->platformPaused()) seenSeconds_ += host::Time::unscaledDeltaTime();
    network_->Pump(seenSeconds_);
}

void SimulatedAdHost::FullScreen(bool open) {
    host::Engine* engine = host::Engine::Current();
    if (!engine || open == holding_) return;
    holding_ = open;
    if (open) {
        // Held first, so the screens see the hold when they hear of the pause: the app is covered,
        // not left by the player.
        engine->HoldScenes(gameObject());
        engine->SetCovered(true);
    } else {
        engine->ReleaseHold();
        engine->SetCovered(false);
    }
}

// Ends a hold that is still on, since later reports no longer reach this object. The shared handle
// is cleared only while it points here, so a newer host keeps its place.
void SimulatedAdHost::OnDestroy() {
    if (holding_) FullScreen(false);
    if (network_) network_->SetFullScreenListener(nullptr);
    if (g_host.get() == this) g_host.reset();
}

}  // namespace ad_network
