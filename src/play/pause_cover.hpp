#pragma once

#include "host/component.hpp"
#include "host/handle.hpp"

class GameScene;
class HUD1;
namespace host {
class GameObject;
class Image;
}  // namespace host

// The curtain over the board while the game is paused: shown, opaque, whenever the back key's
// pause dialog is up or the pop-up stack holds the pause pop-up or its yes/no question, so a
// paused player cannot study the board. It lies between the bars and takes no presses; it
// lives on an object that stays active and shows or hides its image.
class PauseCover : public host::Component {
public:
    // --- designer fields ---
    host::Handle<GameScene> scene;
    host::Handle<HUD1> stack;
    host::Handle<host::Image> cover;

    // Whether the cover hides the board now.
    bool covering() const { return covering_; }
    // The registered cover of the loaded play screen, or nullptr.
    static PauseCover* Instance();

    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    bool ShouldCover() const;
    bool covering_ = false;
};
