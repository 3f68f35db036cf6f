#pragma once
// The ads of the app as the designer sets them up: the orchestrator (AdManager) with its
// configuration record, the waterfall (AdController) and the simulated ad network with its
// view on the surviving canvas, the loading panel and the toast. The first scene builds them;
// the program chooses the network's mode, the seed and the configuration record first.

#include <cstdint>
#include <optional>
#include <string>

#include "monetisation/ad_configs.hpp"
#include "monetisation/network/simulated_ad_network.hpp"

namespace host {
class GameObject;
}

namespace app_ads {

struct AdSetup {
    ad_network::SimulationMode mode = ad_network::SimulationMode::Realistic;
    // The seed of the network's draws (load delays, no fill, event orders).
    std::uint64_t seed = 1;
    // The configuration record; none: the shipped asset.
    std::optional<Ad_Configs> configs;
};

// The shipped configuration record (assets/ad_configs.json), embedded at build time.
extern const char* const kShippedAdConfigsJson;

// Replaces the set-up the next first scene is built with.
void Configure(AdSetup setup);
const AdSetup& Current();

// The shipped record (parsed once; a broken asset is a build fault and throws).
const Ad_Configs& ShippedConfigs();

// Reads a configuration record from `path` for --ad-config: the shipped asset's JSON shape,
// with one entry per action (9) and one per page (10). Nothing and `error` naming the field
// (or the file) when it cannot be used.
std::optional<Ad_Configs> ReadConfigFile(const std::string& path, std::string& error);

// Builds the ad objects of the first scene: "AdManager" (surviving every load) with the
// waterfall and the orchestrator, whose toasts go to dialogs::Toast; on the surviving canvas the
// loading panel "LoadingPanel" (text "LoadingText", bar "LoadingBar") and, unless the mode is
// off, the simulated network's ads.
void BuildAdObjects();

// Keeps the controls of a screen element clear of the banner strip: while the banner is on
// screen the element is raised just enough that its lowest control, `controlsBottom` canvas
// units above the screen's bottom edge, sits above the strip; without a banner it stays where
// the builder put it.
void KeepClearOfBanner(host::GameObject* element, float controlsBottom);

// The toast's text while one is on screen.
std::optional<std::string> ToastOnScreen();

}  // namespace app_ads
