#pragma once
// The layer order of src/, as rules over #include lines. A file belongs to the layer of its
// folder under src/ (src/host/sdl/ is the backend layer "host/sdl"; any other subfolder belongs
// to its top folder); an include "x/..." names the layer of its first folder (or "host/sdl").
//
//   app                          may include every layer
//   menu  play  monetisation     one row: each may include the layers below and the others of
//                                its row, as long as no two of the row include each other
//                                (directly or around the row)
//   dialogs
//   game
//   framework
//   board                        pure: includes only board
//   host   host/sdl              host includes only host; host/sdl includes host; only app
//                                includes host/sdl
//
// Inside monetisation/, every file lives in one of its parts, and a part includes only itself and
// the parts below it:
//
//   social                       rating, sharing, exit, cross-promotion
//   rewards                      timed rewards and reward pop-ups
//   ads                          the orchestrator and the waterfall; never rewards or social
//   network  analytics           the ad network's interface; analytics, which ads and rewards share
//
// An include of a folder that is not a layer (a system or third-party header in quotes) is not
// judged.

#include <string>
#include <vector>

namespace layer_rules {

struct Include {
    std::string file;    // path under src/, e.g. "game/game_manager.cpp"
    int line = 0;        // 1-based
    std::string target;  // the quoted path, e.g. "menu/sound_base.hpp"
};

// The layer of a path under src/ or of an include target; "" when it is no layer.
std::string LayerOf(const std::string& path);

// One message per include against the order, and one per pair of row layers that include each
// other; empty when every include keeps the order.
std::vector<std::string> Violations(const std::vector<Include>& includes);

// One message per include of app/ (the composition root) from a file outside app/: nothing but
// the root itself builds on it. For trees beside src/ whose folders mirror it (tests/): a file
// under app/ may include app/, any other file may not, whatever its folder.
std::vector<std::string> AppIncludesOutsideApp(const std::vector<Include>& includes);

// The quoted includes of one source text (`#include "..."` at the start of a line, blanks
// allowed around the '#').
std::vector<Include> ParseIncludes(const std::string& file, const std::string& text);

}  // namespace layer_rules
