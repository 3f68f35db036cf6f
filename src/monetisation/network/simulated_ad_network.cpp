/*
 * Simulates ad loads, showings and closings as a small state machine per ad plus one queue of
 * timed events. Load, Show and Close change the ad's state and enqueue events; Pump moves the
 * clock, takes out what is due and hands it to Deliver, which settles the load states and runs the
 * app's handlers. Serial numbers on load and opening events let Deliver drop those that a newer
 * request has replaced. Between two Pumps the clock stands still, so everything called in that
 * span shares one time.
 */
#include "monetisation/network/simulated_ad_network.hpp"

#include <algorithm>
#include <utility>
#include <vector>

#include "host/random.hpp"

namespace ad_network {

std::string_view AdFormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial: return "Interstitial";
        case AdFormat::Rewarded: return "Rewarded";
        case AdFormat::Banner: return "Banner";
    }
    return "";
}

std::string_view SimulationModeName(SimulationMode mode) {
    switch (mode) {
        case SimulationMode::Realistic: return "realistic";
        case SimulationMode::Fill: return "fill";
        case SimulationMode::NoFill: return "nofill";
        case SimulationMode::Off: return "off";
    }
    return "";
}

// Compares against SimulationModeName, so both directions share one spelling. The match is exact:
// "Fill" gives nullopt. A new mode must be added to this list too, or its name will not parse.
std::optional<SimulationMode> ParseSimulationMode(std::string_view text) {
    for (SimulationMode mode :
         {SimulationMode::Realistic, SimulationMode::Fill, SimulationMode::NoFill, SimulationMode::Off})
        if (SimulationModeName(mode) == text) return mode;
    return std::nullopt;
}

SimulatedAdNetwork::SimulatedAdNetwork(SimulatedAdSettings settings) : settings_(settings), random_(settings.seed) {}

// Each call advances the shared generator, so adding, removing or reordering a draw changes the
// later outcomes of the same seed.
double SimulatedAdNetwork::Draw01() { return host::Random::Unit(random_); }

SimulatedAdNetwork::Ad* SimulatedAdNetwork::Find(AdHandle ad) {
    auto it = ads_.find(ad);
    return it == ads_.end() ? nullptr : &it->second;
}

const SimulatedAdNetwork::Ad* SimulatedAdNetwork::Find(AdHandle ad) const {
    auto it = ads_.find(ad);
    return it == ads_.end() ? nullptr : &it->second;
}

// The sequence number records the order of queuing and breaks ties between events due at the same
// time. Kinds that Deliver does not check against a serial leave it at 0.
void SimulatedAdNetwork::Enqueue(double due, AdHandle ad, EventKind kind, AdError error, std::uint64_t serial) {
    queue_.push_back({due, nextSequence_++, ad, kind, std::move(error), serial});
}

void SimulatedAdNetwork::Initialize(std::function<void()> onComplete) {
    initComplete_ = std::move(onComplete);
    Enqueue(now_, kNoAd, EventKind::InitComplete);
}

AdHandle SimulatedAdNetwork::Create(AdFormat format, const std::string& unitId, BannerPosition position) {
    const AdHandle handle = nextHandle_++;
    Ad ad;
    ad.format = format;
    ad.unitId = unitId;
    ad.position = position;
    ads_.emplace(handle, std::move(ad));
    return handle;
}

void SimulatedAdNetwork::Subscribe(AdHandle handle, AdEvents events) {
    if (Ad* ad = Find(handle)) ad->events = std::move(events);
}

// An ad that is already loaded goes back to Loading and stops counting as loaded until the new
// answer arrives. A showing ad is left alone, since a load would overwrite its Showing state.
void SimulatedAdNetwork::Load(AdHandle handle) {
    Ad* ad = Find(handle);
    if (!ad || ad->state == SimulatedAdState::Showing) return;
    ad->state = SimulatedAdState::Loading;
    // If Load runs twice before an answer, the first event carries serial 1 and the ad holds 2, so
    // Deliver ignores the first.
    const std::uint64_t serial = ++ad->loadSerial;
    const FormatBehaviour& behaviour = settings_.formats[static_cast<std::size_t>(ad->format)];
    switch (settings_.mode) {
        case SimulationMode::Off:
            Enqueue(now_, handle, EventKind::FailedToLoad, {kErrorNetwork, kAdsOffMessage}, serial);
            return;
        case SimulationMode::Fill:
            Enqueue(now_ + settings_.fixedLoadSeconds, handle, EventKind::Loaded, {}, serial);
            return;
        case SimulationMode::NoFill:
            Enqueue(now_ + settings_.fixedLoadSeconds, handle, EventKind::FailedToLoad, {kErrorNoFill, kNoFillMessage},
                    serial);
            return;
        case SimulationMode::Realistic: {
            // Bounds given in the wrong order are swapped and negative ones raised to 0. With 0.5
            // and 2.0, a draw of 0.4 gives 0.5 + 1.5 * 0.4 = 1.1 seconds.
            const double lo = std::max(0.0, std::min(behaviour.minLoadSeconds, behaviour.maxLoadSeconds));
            const double hi = std::max(lo, std::max(behaviour.minLoadSeconds, behaviour.maxLoadSeconds));
            const double delay = lo + (hi - lo) * Draw01();
            // Taken whether or not the load fails, so a realistic load always uses two draws,
            // delay first. At a rate of 0.2 a draw of 0.15 means no fill.
            const bool noFill = Draw01() < behaviour.noFillRate;
            if (noFill)
                Enqueue(now_ + delay, handle, EventKind::FailedToLoad, {kErrorNoFill, kNoFillMessage}, serial);
            else
                Enqueue(now_ + delay, handle, EventKind::Loaded, {}, serial);
            return;
        }
    }
}

bool SimulatedAdNetwork::IsLoaded(AdHandle handle) const {
    const Ad* ad = Find(handle);
    return ad && ad->state == SimulatedAdState::Loaded;
}

void SimulatedAdNetwork::Show(AdHandle handle) {
    Ad* ad = Find(handle);
    if (!ad) return;
    if (ad->format == AdFormat::Banner) {
        if (ad->state == SimulatedAdState::Loaded) {
            ad->state = SimulatedAdState::Showing;
            ad->shownAt = now_;
        }
        return;
    }
    // Only one full-screen ad may be up. A rewarded ad refused here reports failedToShow even if
    // it is loaded and merely blocked by another; an interstitial is refused silently.
    if (ad->state != SimulatedAdState::Loaded || FullScreenAd() != kNoAd) {
        if (ad->format == AdFormat::Rewarded)
            Enqueue(now_, handle, EventKind::FailedToShow, {kErrorNotReady, kNotReadyMessage});
        return;
    }
    // Set at once and not on delivery of the opening event, so a second Show before the next Pump
    // already finds the screen taken.
    ad->state = SimulatedAdState::Showing;
    ad->shownAt = now_;
    Enqueue(now_, handle, EventKind::Opening, {}, ++ad->showSerial);
}

// Going back to Loaded lets a later Show bring the banner up again without a new load; its showing
// time then starts afresh.
void SimulatedAdNetwork::Hide(AdHandle handle) {
    Ad* ad = Find(handle);
    if (ad && ad->format == AdFormat::Banner && ad->state == SimulatedAdState::Showing)
        ad->state = SimulatedAdState::Loaded;
}

void SimulatedAdNetwork::Destroy(AdHandle handle) {
    // The reward and close events of a video the player has closed, due in the same Pump, still
    // arrive when the app destroys the ad in the first of them (as a real network delivers a
    // closed ad's callbacks); kept only until that Pump ends.
    if (auto it = ads_.find(handle);
        it != ads_.end() && handle == delivering_ && it->second.state == SimulatedAdState::Shown)
        retired_[handle] = it->second.events;
    ads_.erase(handle);
    // Reaches only events still in the queue. Those Pump has already taken out for delivery are
    // caught in Deliver, where the handle is no longer found.
    std::erase_if(queue_, [handle](const Queued& q) { return q.ad == handle; });
    // A full-screen ad destroyed while open gives the app back at the next Pump.
}

AdHandle SimulatedAdNetwork::FullScreenAd() const {
    for (const auto& [handle, ad] : ads_)
        if (ad.format != AdFormat::Banner && ad.state == SimulatedAdState::Showing) return handle;
    return kNoAd;
}

// Handles only grow and the map is ordered by handle, so the last match is the banner created
// last, even if an older one was shown after it.
AdHandle SimulatedAdNetwork::VisibleBanner() const {
    AdHandle newest = kNoAd;
    for (const auto& [handle, ad] : ads_)
        if (ad.format == AdFormat::Banner && ad.state == SimulatedAdState::Showing) newest = handle;
    return newest;
}

double SimulatedAdNetwork::ShowingSeconds(AdHandle handle) const {
    const Ad* ad = Find(handle);
    if (!ad || ad->state != SimulatedAdState::Showing) return 0.0;
    return std::max(0.0, now_ - ad->shownAt);
}

bool SimulatedAdNetwork::CanClose(AdHandle handle) const {
    const Ad* ad = Find(handle);
    if (!ad || ad->format == AdFormat::Banner || ad->state != SimulatedAdState::Showing) return false;
    if (ad->format == AdFormat::Rewarded) return true;
    // The small tolerance keeps rounding in the summed frame times from holding the control back
    // for another frame.
    return ShowingSeconds(handle) >= settings_.interstitialCloseDelaySeconds - 1e-9;
}

double SimulatedAdNetwork::RewardedSecondsLeft(AdHandle handle) const {
    const Ad* ad = Find(handle);
    if (!ad || ad->format != AdFormat::Rewarded || ad->state != SimulatedAdState::Showing) return 0.0;
    return std::max(0.0, settings_.rewardedSeconds - ShowingSeconds(handle));
}

bool SimulatedAdNetwork::Close(AdHandle handle) {
    if (!CanClose(handle)) return false;
    Ad* ad = Find(handle);
    // Must be worked out before the state changes: RewardedSecondsLeft answers 0 for an ad that is
    // not showing, so after the next line every rewarded video would count as watched to the end.
    const bool earned = ad->format == AdFormat::Rewarded && RewardedSecondsLeft(handle) <= 1e-9;
    ad->state = SimulatedAdState::Shown;
    // The draw happens only for an earned reward; interstitials and videos closed early leave the
    // generator untouched.
    if (earned && Draw01() < 0.5) {
        Enqueue(now_, handle, EventKind::Closed);
        Enqueue(now_, handle, EventKind::Earned);
    } else {
        if (earned) Enqueue(now_, handle, EventKind::Earned);
        Enqueue(now_, handle, EventKind::Closed);
    }
    return true;
}

void SimulatedAdNetwork::Click(AdHandle handle) {
    if (Find(handle)) ++clicks_;
}

std::optional<SimulatedAdState> SimulatedAdNetwork::State(AdHandle handle) const {
    const Ad* ad = Find(handle);
    if (!ad) return std::nullopt;
    return ad->state;
}

std::optional<AdFormat> SimulatedAdNetwork::Format(AdHandle handle) const {
    const Ad* ad = Find(handle);
    if (!ad) return std::nullopt;
    return ad->format;
}

std::string SimulatedAdNetwork::UnitId(AdHandle handle) const {
    const Ad* ad = Find(handle);
    return ad ? ad->unitId : std::string();
}

// Repeated values are swallowed, so the listener hears strictly alternating calls. The flag is set
// first so that a listener asking fullScreenOpen sees the new value.
void SimulatedAdNetwork::SetFullScreen(bool open) {
    if (open == fullScreenOpen_) return;
    fullScreenOpen_ = open;
    if (fullScreenListener_) fullScreenListener_(open);
}

void SimulatedAdNetwork::Deliver(const Queued& event) {
    if (event.kind == EventKind::InitComplete) {
        // Emptied before it runs, so the callback may call Initialize again, and a second queued
        // completion finds nothing to run.
        if (auto done = std::exchange(initComplete_, nullptr)) done();
        return;
    }
    Ad* ad = Find(event.ad);
    if (!ad) {
        auto retired = retired_.find(event.ad);
        if (retired == retired_.end()) return;
        // For an ad destroyed during its own delivery only the reward and closed events still
        // count; other kinds fall through without effect.
        const AdEvents events = retired->second;
        if (event.kind == EventKind::Earned && events.userEarnedReward) events.userEarnedReward();
        if (event.kind == EventKind::Closed) {
            SetFullScreen(false);
            if (events.closed) events.closed();
        }
        return;
    }
    // Copy the handler: it may destroy the ad or subscribe anew.
    AdEvents events = ad->events;
    // Tells Destroy that it is being called from one of this ad's own handlers. The guard below
    // resets it on every return, and also if a handler throws.
    delivering_ = event.ad;
    struct Done {
        AdHandle& at;
        ~Done() { at = kNoAd; }
    } done{delivering_};
    switch (event.kind) {
        case EventKind::Loaded:
            if (event.serial != ad->loadSerial || ad->state != SimulatedAdState::Loading) return;
            // The state changes before the handler runs, so the handler can call Show straight
            // away. After the handler `ad` must not be touched, as the ad may have been destroyed.
            ad->state = SimulatedAdState::Loaded;
            if (events.loaded) events.loaded();
            return;
        case EventKind::FailedToLoad:
            if (event.serial != ad->loadSerial || ad->state != SimulatedAdState::Loading) return;
            ad->state = SimulatedAdState::Created;
            if (events.failedToLoad) events.failedToLoad(event.error);
            return;
        case EventKind::Opening:
            // An ad closed before its opening event was delivered is no longer Showing, so it
            // never reports opening.
            if (ad->state != SimulatedAdState::Showing || event.serial != ad->showSerial) return;
            SetFullScreen(true);
            if (events.opening) events.opening();
            return;
        case EventKind::FailedToShow:
            if (events.failedToShow) events.failedToShow(event.error);
            return;
        case EventKind::Earned:
            if (events.userEarnedReward) events.userEarnedReward();
            return;
        case EventKind::Closed:
            SetFullScreen(false);
            if (events.closed) events.closed();
            return;
        case EventKind::InitComplete: return;
    }
}

void SimulatedAdNetwork::Pump(double now) {
    now_ = std::max(now_, now);
    // Only what is queued now and due: events queued by the handlers wait for the next Pump.
    std::vector<Queued> due;
    std::deque<Queued> rest;
    for (Queued& q : queue_) {
        if (q.due <= now_ + 1e-9)
            due.push_back(std::move(q));
        else
            rest.push_back(std::move(q));
    }
    queue_ = std::move(rest);
    // Events due at 1.2 and 0.9 seconds in the same Pump arrive as 0.9, then 1.2, whatever order
    // they were queued in; equal times follow the sequence.
    std::stable_sort(due.begin(), due.end(), [](const Queued& a, const Queued& b) {
        return a.due != b.due ? a.due < b.due : a.sequence < b.sequence;
    });
    for (const Queued& event : due) Deliver(event);
    retired_.clear();
    // A full-screen ad that went away without its closed event (destroyed) gives the app back.
    if (fullScreenOpen_ && FullScreenAd() == kNoAd) {
        // An ad closed from a handler during this Pump is no longer Showing, but its closed event
        // is still queued. The app then stays covered until that event is delivered, which keeps
        // the listener's call next to the closed handler.
        bool closing = false;
        for (const Queued& q : queue_) closing = closing || q.kind == EventKind::Closed;
        if (!closing) SetFullScreen(false);
    }
}

}  // namespace ad_network
