#pragma once
// Finding the font files the SDL backend draws with. On a desktop they come from the
// system's font configuration (fontconfig), by family and style, so that no install path is
// written into the program; a build without fontconfig (Android) finds none and is given a
// folder instead (SdlOptions::fontDirectory).

#include <string>

namespace host::sdl {

struct FontQuery {
    std::string family;  // e.g. "DejaVu Sans"
    bool bold = false;
    bool colour = false;  // a colour (emoji) font: a match without colour is no match
};

// The file of the installed font that best matches `query`, or empty when fontconfig knows
// no scalable font for it (or the build has no fontconfig). A missing family gives the
// configuration's substitute for it (another sans face), except for colour queries, which
// must match a colour font. Results are remembered; safe to call from any thread. Reading
// fontconfig's configuration is the expensive part, so the first lookup also answers the faces
// the backend always asks for (DejaVu Sans regular and bold, Noto Color Emoji) with the same
// configuration: a start-up reads it once.
std::string FindFontFile(const FontQuery& query);

// How many times fontconfig's configuration was read so far (for tests).
int FontConfigurationLoads();
// Forgets every remembered answer (for tests).
void ForgetFontFiles();

// Whether this build looks fonts up at all (it has fontconfig).
bool FontLookupBuiltIn();

}  // namespace host::sdl
