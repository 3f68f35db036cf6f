#pragma once
// OtherGameController: the more-games tile. Every time it is shown it promotes the next game of
// the orchestrator's more-games pictures (MgImgList), rotating across runs through
// "LastShownMGIndex", and grows in; with no pictures or no picture addresses in the
// configuration (MgImgLinkList) it hides itself. Pressing it opens the game's address
// (MgLinkToList) and hides the tile.

#include "host/component.hpp"
#include "host/handle.hpp"

namespace host {
class Image;
}

class OtherGameController : public host::Component {
public:
    static constexpr const char* kLastShownKey = "LastShownMGIndex";
    static constexpr float kGrowDelaySeconds = 0.3f;
    static constexpr float kGrowSeconds = 1.0f;

    // --- designer fields ---
    host::Handle<host::Image> OtherGameImage;
    // The promoted game shown; -1 until the tile has shown one.
    int OtherGameIndex = -1;

    void MGBtnClick();
    void Close();

    void OnEnable() override;
};
