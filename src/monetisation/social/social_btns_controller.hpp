#pragma once
// SocialBtnsController: the social follow panel. Each follow button stands for one service and
// is shown only when the orchestrator has an address for that service; pressing it opens the
// page through the orchestrator (which remembers the visit) and grants followCoins, when above
// 0, through the orchestrator's delayed hand-off. Registered with the orchestrator's named
// pop-ups as "SocialBtnsController" (ShowSocialBtns, HideSocialBtns).

#include <array>

#include "host/handle.hpp"
#include "monetisation/ads/named_popups.hpp"
#include "monetisation/rewards/reward_popup.hpp"

namespace host {
class GameObject;
}

class SocialBtnsController : public RewardPopUp, public INamedPopup {
public:
    enum class Service { Youtube = 0, Twitter = 1, Facebook = 2, Instagram = 3 };
    static constexpr int kServiceCount = 4;

    static SocialBtnsController* instance();

    // --- designer fields ---
    std::array<host::Handle<host::GameObject>, kServiceCount> FollowBtns;  // in Service order
    int followCoins = 0;

    // Whether the orchestrator has an address for `service`.
    static bool HasAddress(Service service);

    void Open() override;
    void FollowClick(Service service);
    void Close() override;

    void Awake() override;
    void OnDestroy() override;
};
