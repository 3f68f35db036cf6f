#pragma once
// Runs the simulated ad network inside the app: delivers its events once per frame, in this
// component's Update (so every ad event reaches the game on the main thread, in the update step
// of the frame, never inside the call that caused it), and, while a full-screen ad is open,
// pauses the app the way a real full-screen ad does: the host's pause notification
// (OnApplicationPause(true), so the play screen saves its game) and a hold on the scenes (no
// game time passes, their updates, routines, delayed calls and tweens stand still, input reaches
// only the ads' canvas). When the ad closes the hold ends and the app resumes (unless the player
// has left it meanwhile).
//
// The component belongs on the object that holds the ads' canvas: that object keeps running
// during the hold. The network's clock is the host's unscaled time that the player could see the
// app: it stands still while the player has left it (the platform's pause), so a rewarded video
// counts only what could be watched.

#include <memory>

#include "host/component.hpp"
#include "monetisation/network/simulated_ad_network.hpp"

namespace ad_network {

class SimulatedAdHost : public host::Component {
public:
    // The network the app's waterfall talks to.
    void SetNetwork(std::shared_ptr<SimulatedAdNetwork> network);
    const std::shared_ptr<SimulatedAdNetwork>& network() const { return network_; }

    // The host of this process, or null.
    static SimulatedAdHost* Instance();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void FullScreen(bool open);
    std::shared_ptr<SimulatedAdNetwork> network_;
    bool holding_ = false;
    double seenSeconds_ = 0.0;
};

}  // namespace ad_network
