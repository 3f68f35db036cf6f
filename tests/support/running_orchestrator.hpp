#pragma once
// The orchestrator as the game's first scene holds it, on the simulated network in its
// deterministic fill setting: for scenario tests of the pop-ups that ask it for rewarded videos.

#include <memory>
#include <string>
#include <vector>

#include "host/game_object.hpp"
#include "monetisation/ads/ad_configs.hpp"
#include "monetisation/ads/ad_controller.hpp"
#include "monetisation/ads/ad_manager.hpp"
#include "monetisation/network/simulated_ad_host.hpp"

namespace test_support {

struct RunningOrchestrator {
    std::shared_ptr<ad_network::SimulatedAdNetwork> network;
    AdManager* manager = nullptr;
};

// Builds the network's host and the orchestrator with `config` (both survive scene loads); the
// orchestrator's toasts are appended to `toasts`. Call it from a scene builder.
inline RunningOrchestrator BuildRunningOrchestrator(const Ad_Configs& config, std::vector<std::string>& toasts) {
    ad_network::SimulatedAdSettings settings;
    settings.mode = ad_network::SimulationMode::Fill;
    RunningOrchestrator out;
    out.network = std::make_shared<ad_network::SimulatedAdNetwork>(settings);
    auto* ads = host::GameObject::Create("SimulatedAds");
    ads->DontDestroyOnLoad();
    ads->AddComponent<ad_network::SimulatedAdHost>()->SetNetwork(out.network);
    auto* object = host::GameObject::Create("AdManagerObject");
    object->DontDestroyOnLoad();
    object->AddComponent<AdController>()->network = out.network;
    out.manager = object->AddComponent<AdManager>();
    out.manager->M_Ad_Configs = config;
    out.manager->ToastDisplay = [&toasts](const std::string& msg) { toasts.push_back(msg); };
    return out;
}

}  // namespace test_support
