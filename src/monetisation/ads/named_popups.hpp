#pragma once
// The retention pop-ups the orchestrator opens (rate, share, menu ad, gift box, watch to
// unlock, the social follow panel) are reached by name: each registers its instance here when
// it is created and unregisters when it goes. Opening a name that has no instance logs
// "<name> not present" and does nothing, so the orchestrator's rules run the same whether or
// not the pop-up exists in this build.

#include <string>
#include <string_view>

class INamedPopup {
public:
    virtual ~INamedPopup() = default;
    virtual void Open() = 0;
    virtual void Close() {}
};

namespace named_popups {

inline constexpr const char* kRatePage = "RatePage";
inline constexpr const char* kSharePage = "SharePage";
inline constexpr const char* kMenuAdPage = "MenuAdPage";
inline constexpr const char* kGiftBoxPopUp = "GiftBoxPopUp";
inline constexpr const char* kWatchToUnlockPopUp = "WatchToUnlockPopUp";
inline constexpr const char* kSocialBtnsController = "SocialBtnsController";

// Makes `popup` the instance of `name` (a later registration replaces an earlier one).
void Register(std::string_view name, INamedPopup* popup);
// Forgets `popup` under `name` when it is the registered instance.
void Unregister(std::string_view name, const INamedPopup* popup);
// The instance of `name`, or null.
INamedPopup* instance(std::string_view name);
// Opens / closes the instance of `name`; without one logs "<name> not present". Returns
// whether an instance was there.
bool Open(std::string_view name);
bool Close(std::string_view name);

}  // namespace named_popups
