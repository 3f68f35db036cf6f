#pragma once
// SharePage: the share invitation. Share stores "IsFBShared" = "true" and hands over to the
// orchestrator's FacebookShare; the close control grows in after 2.5 s. Registered with the
// orchestrator's named pop-ups as "SharePage".

#include "host/handle.hpp"
#include "monetisation/ads/named_popups.hpp"
#include "monetisation/rewards/reward_popup.hpp"

namespace host {
class GameObject;
class Text;
}  // namespace host

class SharePage : public RewardPopUp, public INamedPopup {
public:
    static SharePage* instance();

    static constexpr const char* kIsSharedKey = "IsFBShared";
    static constexpr float kCloseDelaySeconds = 2.5f;

    // --- designer fields ---
    host::Handle<host::GameObject> CloseBtn;
    host::Handle<host::Text> Desc;

    void Open() override;
    void ShareClick();
    void Close() override;

    void Awake() override;
    void OnDestroy() override;
};
