#pragma once
// The game's generated art and sounds, registered in the running engine's Resources.
//
// RegisterArtAndSound(engine) makes every image and sound (once per process, unless
// keepForLaterEngines is off; later calls reuse them), uploads the images through the engine's render device (packed
// into a few atlas textures) and registers each sprite and clip under the paths below. With the SDL backend built in,
// the emoji themes are colour emoji from Noto Color Emoji; when that font is missing or does not render, they show the
// symbol faces instead and one line says so in the log. Without a render device the sprites are registered with no
// texture.
//
// Sprite paths (native size in pixels; see docs/art.md):
//   tiles/fruit/0 .. tiles/fruit/18        theme "Fruit", colour emoji       128 x 128
//   tiles/animals/0 .. tiles/animals/18    theme "Animals", colour emoji     128 x 128
//   tiles/symbols/0 .. tiles/symbols/18    theme "Symbols", shapes+colours   128 x 128
//       face 0 of every theme is the empty cell: fully transparent
//   tiles/backing                          the tile under a face (tint it)   128 x 128
//   tiles/selection                        selection marker (frame)          128 x 128
//   tiles/hint                             hint marker (glowing frame)       128 x 128
//   ui/white                               plain white                         8 x 8
//   ui/background                          screen background gradient        180 x 320
//   ui/button, ui/button_green, _blue, _orange, _red, _purple, _yellow
//                                          buttons (ui/button is white: tint) 256 x 96
//   ui/button_round, ui/button_round_green, _blue, _orange, _red, _purple, _yellow
//                                          round buttons                     112 x 112
//   ui/panel                               pop-up panel                      400 x 480
//   ui/panel_header                        ribbon for a panel's title        360 x 88
//   ui/hud_bar                             top bar of the play screen        720 x 140
//   ui/board_frame                         translucent frame behind a board  400 x 400
//   ui/bar_back, ui/bar_fill               progress bar back and fill        400 x 36
//   ui/toggle_on, ui/toggle_off            switch states                     128 x 64
//   ui/circle                              white disc (ripples)              128 x 128
//   ui/glow                                soft white glow                   128 x 128
//   ui/icon/<name>                         white icons (tint them)            96 x 96
//       home pause play hint shuffle time sound_on sound_off music_on music_off close
//       back lock lock_dark star coin theme settings check restart plus trophy video
//       (coin is gold and lock_dark slate grey, for light backgrounds; the rest are white)
//   also under the names the scenes use: tiles/back (= tiles/backing), tiles/select
//   (= tiles/selection), ui/switch_on and ui/switch_off (= ui/toggle_on, ui/toggle_off),
//   ui/lock (= ui/icon/lock_dark)
// Audio clip paths (clip names are the last segment):
//   sounds/click sounds/getScore sounds/getScore1 .. sounds/getScore4 (the match sound's
//   rising steps) sounds/coins sounds/levelComplete sounds/lose sounds/win sounds/deal (a new
//   board dealing in)
//   sounds/music (a seamless loop: play it with loop on)

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace host {
class Engine;
}

namespace app::generated {

struct ArtOptions {
    // The colour emoji font; empty: the system's.
    std::string emojiFontPath;
    // Off: the emoji themes show the symbol faces without trying the font (fast tests).
    bool emoji = true;
    bool sounds = true;
    // Off: the generated pixels are let go once they are uploaded (the game makes one engine;
    // tests make many and keep them, so that only the first generates).
    bool keepForLaterEngines = true;
};

struct ArtReport {
    bool emojiThemes = false;  // the emoji themes show emoji
    std::string emojiProblem;  // why not, when they do not
    int sprites = 0;
    int clips = 0;
    int textures = 0;
};

ArtReport RegisterArtAndSound(host::Engine& engine, const ArtOptions& options = {});

// Starts making the sounds on threads of their own now (once a process), for the next
// RegisterArtAndSound with sounds to take. The music is the longest part of the start-up's
// generation; a program calls this first thing, so the music is made while the window opens and
// the art is drawn, and the home screen does not wait for it.
void StartSoundSynthesis();

// Makes the art and sounds for `options` a slice at a time, about `budget` of work a call (at
// least one step), all on the calling thread; true once everything is made, and RegisterArtAndSound
// with the same options then only uploads it. `progress` receives the share done, 0 to 1. The
// browser's frame loop calls this at start-up, so that the page keeps drawing meanwhile; the
// desktop makes everything inside RegisterArtAndSound, on threads.
bool PrepareArtAndSound(const ArtOptions& options, std::chrono::steady_clock::duration budget,
                        double* progress = nullptr);

// The themes in list order: path key ("fruit") and display name ("Fruit").
struct ThemeInfo {
    std::string key;
    std::string name;
    std::string id;  // a fixed GUID, the theme's stored id
};
const std::vector<ThemeInfo>& Themes();
// "tiles/<themeKey>/<face>".
std::string TileFacePath(std::string_view themeKey, int face);
// Every sprite path and every clip path registered.
std::vector<std::string> SpritePaths();
std::vector<std::string> ClipPaths();
// The tile themes as the "ThemeResource" data asset: {"themes": [{"id", "name", "sprites": [19
// paths]}]}, the first theme the default.
nlohmann::json ThemeResourceJson();

}  // namespace app::generated
