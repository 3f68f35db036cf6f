#pragma once
// What is open, read from the pop-up stacks themselves: the screen's stack (HUD::OfScreen: the
// play screen's HUD1, the home screen's dialogs) and the stack of the canvas that survives scene
// loads (the gifts, rewards, rating, sharing, exit and menu ad). A dialog is open from the moment
// its stack shows it until its stack lets it go; one paused under another stays open. Nothing
// reports to these lists: they are the stacks.

#include <string>
#include <vector>

class HUD;

namespace dialogs {

// The dialogs on `stack`, bottom first, top last, each under the name of its element directly
// on the stack's layer (a frame built inside a larger element, as the exit dialog's variants
// are, counts under that element's name: "ExitPopUp"). Empty for no stack.
std::vector<std::string> OpenNames(const HUD* stack);
// The dialogs of the screen's stack (`dump`'s "popups").
std::vector<std::string> OpenOnScreen();
// The dialogs of the surviving canvas (`dump`'s "dialogs").
std::vector<std::string> OpenOverEveryScreen();
// Whether a dialog is open on the screen's stack or on the surviving canvas.
bool AnyOpen();

// Whether the home screen is free for something of its own (a gift offer, the exit question):
// `homeSceneName` is the active scene, no full-screen ad holds the scenes and no dialog is open.
bool HomeIsFree(const std::string& homeSceneName);

}  // namespace dialogs
