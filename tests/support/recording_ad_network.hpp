/*
 * Keeps a record per ad handle in `ads` and logs calls as text in `calls`; setting test devices,
 * subscribing and asking IsLoaded leave no line there. Nothing completes by itself: the test plays
 * the network through Loaded, Fail, Earned and Closed, which run the subscribed handler before
 * they return. An ad has to be created before an event can be delivered to it, and an event with
 * no handler subscribed passes silently.
 */
#pragma once
// A fake ad network for tests: records every call and lets the test deliver events by hand,
// in any order, so the waterfall's handlers can be driven exactly.

#include <map>
#include <string>
#include <vector>

#include "monetisation/network/ad_network.hpp"

class RecordingAdNetwork final : public ad_network::IAdNetwork {
public:
    struct Ad {
        ad_network::AdFormat format;
        std::string unitId;
        ad_network::AdEvents events;
        bool loaded = false;
        bool shown = false;
        bool destroyed = false;
        int loads = 0;
    };

    // The completion callback is stored, not run, so a test can check the state before
    // initialisation finishes and then call `initComplete` itself.
    void Initialize(std::function<void()> onComplete) override {
        calls.push_back("Initialize");
        initComplete = std::move(onComplete);
    }
    void SetTestDeviceIds(std::vector<std::string> ids) override { testDeviceIds = std::move(ids); }
    ad_network::AdHandle Create(ad_network::AdFormat format, const std::string& unitId,
                                ad_network::BannerPosition) override {
        // Handles count up from 1 and are not reused, so the map's key order is also the order of
        // creation, which Live relies on.
        const ad_network::AdHandle h = next++;
        ads[h] = Ad{format, unitId, {}};
        calls.push_back("Create " + std::string(ad_network::AdFormatName(format)) + " " + unitId);
        return h;
    }
    void Subscribe(ad_network::AdHandle ad, ad_network::AdEvents events) override {
        if (auto it = ads.find(ad); it != ads.end()) it->second.events = std::move(events);
    }
    void Load(ad_network::AdHandle ad) override {
        calls.push_back("Load " + std::to_string(ad));
        // Only counts the request; `loaded` stays as it was until the test calls Loaded.
        if (auto it = ads.find(ad); it != ads.end()) ++it->second.loads;
    }
    bool IsLoaded(ad_network::AdHandle ad) const override {
        auto it = ads.find(ad);
        return it != ads.end() && !it->second.destroyed && it->second.loaded;
    }
    void Show(ad_network::AdHandle ad) override {
        calls.push_back("Show " + std::to_string(ad));
        if (auto it = ads.find(ad); it != ads.end()) it->second.shown = true;
    }
    void Hide(ad_network::AdHandle ad) override {
        calls.push_back("Hide " + std::to_string(ad));
        if (auto it = ads.find(ad); it != ads.end()) it->second.shown = false;
    }
    void Destroy(ad_network::AdHandle ad) override {
        calls.push_back("Destroy " + std::to_string(ad));
        // The record stays in the map, so a test can still inspect the ad or deliver a late event
        // to it.
        if (auto it = ads.find(ad); it != ads.end()) it->second.destroyed = true;
    }

    // Delivering events as the network would.
    void Loaded(ad_network::AdHandle ad) {
        // An unknown handle throws here, whereas the interface methods ignore it.
        Ad& a = ads.at(ad);
        a.loaded = true;
        if (a.events.loaded) a.events.loaded();
    }
    void Fail(ad_network::AdHandle ad, std::string message = "No fill") {
        Ad& a = ads.at(ad);
        if (a.events.failedToLoad) a.events.failedToLoad({3, std::move(message)});
    }
    void Earned(ad_network::AdHandle ad) {
        Ad& a = ads.at(ad);
        if (a.events.userEarnedReward) a.events.userEarnedReward();
    }
    void Closed(ad_network::AdHandle ad) {
        Ad a = ads.at(ad);  // the handler may destroy it
        if (a.events.closed) a.events.closed();
    }

    int CountCalls(const std::string& prefix) const {
        int n = 0;
        // A match counts only at the start of the line, so "Load 1" also counts "Load 12".
        for (const auto& c : calls) n += c.rfind(prefix, 0) == 0 ? 1 : 0;
        return n;
    }
    // Handles of the ads of `format` not destroyed, oldest first.
    std::vector<ad_network::AdHandle> Live(ad_network::AdFormat format) const {
        std::vector<ad_network::AdHandle> out;
        for (const auto& [h, a] : ads)
            if (a.format == format && !a.destroyed) out.push_back(h);
        return out;
    }

    std::map<ad_network::AdHandle, Ad> ads;
    std::vector<std::string> calls;
    std::vector<std::string> testDeviceIds;
    std::function<void()> initComplete;
    ad_network::AdHandle next = 1;
};
