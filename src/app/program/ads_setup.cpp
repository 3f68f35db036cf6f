/*
 * Keeps the chosen ad set-up and turns it into live objects when the first scene is built.
 * Configure has to run before BuildAdObjects, which reads the stored set-up once and copies the
 * configuration into the orchestrator. One simulated network is shared by the component that hosts
 * it and the ad controller; when the mode is off there is none, and ads are switched off in the
 * configuration too.
 */
#include "app/program/ads_setup.hpp"

#include <stdexcept>
#include <variant>

#include <nlohmann/json.hpp>

#include "dialogs/persistent_canvas.hpp"
#include "dialogs/toast.hpp"
#include "dialogs/ui_kit.hpp"
#include "framework/dont_destroy.hpp"
#include "host/game_object.hpp"
#include "host/regular_file.hpp"
#include "host/ui/image.hpp"
#include "host/ui/rect_transform.hpp"
#include "host/ui/text.hpp"
#include "monetisation/ads/ad_controller.hpp"
#include "monetisation/ads/ad_manager.hpp"
#include "monetisation/network/simulated_ad_host.hpp"
#include "monetisation/network/simulated_ad_view.hpp"

namespace app_ads {
namespace {

using namespace ui_kit;

// A local static is created on first use, so it does not depend on the start-up order of other
// source files, and the defaults of AdSetup hold when Configure was never called.
AdSetup& Setup() {
    static AdSetup setup;
    return setup;
}

void BuildLoadingPanel(host::GameObject* canvasRoot, AdManager* manager) {
    host::Image* panel =
        Panel(canvasRoot, "LoadingPanel", {0.5f, 0.5f}, {0, 0}, {720, 1280}, colors::kBackground, true);
    Fill(panel->gameObject());
    host::GameObject* p = panel->gameObject();
    Label(p, "Title", "Twinlink", 96, {0.5f, 0.5f}, {0, 240}, {680, 140}, colors::kLight,
          host::TextAnchor::MiddleCenter, true);
    Label(p, "Subtitle", "join the pairs", 34, {0.5f, 0.5f}, {0, 150}, {680, 60}, colors::kAccent);
    host::Text* text = Label(p, "LoadingText", AdManager::LoadingText(0.0f), 40, {0.5f, 0.5f}, {0, -60}, {600, 70});
    Panel(p, "LoadingTrack", {0.5f, 0.5f}, {0, -140}, {520, 28}, colors::kBar, false);
    // The bar lies exactly over its track and is shown by fill amount, not by width: 0 shows only
    // the track, 0.5 covers 260 of the 520 units.
    host::Image* bar = Panel(p, "LoadingBar", {0.5f, 0.5f}, {0, -140}, {520, 28}, colors::kAccent, false);
    bar->SetFillMethod(host::FillMethod::Horizontal);
    bar->SetFillAmount(0.0f);
    manager->Loading = host::Handle<host::GameObject>(p);
    manager->LoadingTxt = host::Handle<host::Text>(text);
    manager->LoadingBar = host::Handle<host::Image>(bar);
}

}  // namespace

// Objects already built keep their own copy of the configuration and do not notice a later change.
void Configure(AdSetup setup) { Setup() = std::move(setup); }
const AdSetup& Current() { return Setup(); }

// If parsing throws, the static stays uninitialised and the next call tries again.
const Ad_Configs& ShippedConfigs() {
    // Built into the program: a record that does not read is a fault of the build.
    static const Ad_Configs configs = Ad_Configs::FromJson(nlohmann::json::parse(kShippedAdConfigsJson)).value();
    return configs;
}

// A read failure and a parse failure get different wording, and both name the path ahead of the
// underlying reason.
host::Result<Ad_Configs> ReadConfigFile(const std::string& path) {
    const host::Result<std::string> text = host::ReadRegularFile(path, kMaxAdConfigBytes);
    if (!text) return host::Fail("cannot read the ad configuration " + path + ": " + text.error());
    host::Result<Ad_Configs> parsed = Ad_Configs::Parse(*text);
    if (!parsed) return host::Fail("the ad configuration " + path + ": " + parsed.error());
    return parsed;
}

void BuildAdObjects() {
    const AdSetup& setup = Setup();
    const bool off = setup.mode == ad_network::SimulationMode::Off;
    dialogs::PersistentCanvas* canvas = dialogs::PersistentCanvas::Get();

    // Stays null when the mode is off, and the controller below is then given that null pointer.
    std::shared_ptr<ad_network::SimulatedAdNetwork> network;
    if (!off) {
        ad_network::SimulatedAdSettings settings;
        settings.mode = setup.mode;
        settings.seed = setup.seed;
        network = std::make_shared<ad_network::SimulatedAdNetwork>(settings);
        auto* ads = host::GameObject::Create("SimulatedAds", canvas->AdLayer());
        ads->AddComponent<ad_network::SimulatedAdHost>()->SetNetwork(network);
        ads->AddComponent<ad_network::SimulatedAdView>();
    }

    auto* object = host::GameObject::Create("AdManager");
    object->AddComponent<Kelvra::Core::DontDestroy>();
    AdController* controller = object->AddComponent<AdController>();
    controller->network = network;
    AdManager* manager = object->AddComponent<AdManager>();
    // The record is copied, so switching ads off below changes only the orchestrator's copy and
    // leaves the shared shipped record as it was.
    manager->M_Ad_Configs = setup.configs ? *setup.configs : ShippedConfigs();
    // Without a network there are no ads at all.
    if (off) manager->M_Ad_Configs.IsAdsOn = 0;
    // Comes after the manager exists, because the panel stores its text, bar and root handles
    // there.
    BuildLoadingPanel(canvas->Root(), manager);
    // The one toast of every screen.
    manager->ToastDisplay = [](const std::string& msg) { dialogs::Toast::Show(msg); };
}

// The text is copied out, so the result stays valid after the toast has gone.
std::optional<std::string> ToastOnScreen() {
    host::Text* text = dialogs::Toast::Showing();
    return text ? std::optional<std::string>(text->text()) : std::nullopt;
}

}  // namespace app_ads
