#pragma once
// The ads of the app as the designer sets them up: the orchestrator (AdManager) with its
// configuration record, the waterfall (AdController) and the simulated ad network with its
// view on the surviving canvas, the loading panel and the toast. The first scene builds them;
// the program chooses the network's mode, the seed and the configuration record first.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "host/result.hpp"
#include "monetisation/ads/ad_configs.hpp"
#include "monetisation/network/simulated_ad_network.hpp"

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

// The most bytes an --ad-config file may hold (1 MiB; the shipped record has some 2.5 KB).
inline constexpr std::size_t kMaxAdConfigBytes = 1u << 20;

// Reads a configuration record from `path` for --ad-config: a regular file of at most
// kMaxAdConfigBytes holding the shipped asset's JSON shape (Ad_Configs::Parse: every key, in
// range, one entry per action and per page), or the message naming the file and the key (or
// why the file cannot be read) when it cannot be used.
host::Result<Ad_Configs> ReadConfigFile(const std::string& path);

// Builds the ad objects of the first scene: "AdManager" (surviving every load) with the
// waterfall and the orchestrator, whose toasts go to dialogs::Toast; on the surviving canvas the
// loading panel "LoadingPanel" (text "LoadingText", bar "LoadingBar") and, unless the mode is
// off, the simulated network's ads.
void BuildAdObjects();

// The toast's text while one is on screen.
std::optional<std::string> ToastOnScreen();

}  // namespace app_ads
