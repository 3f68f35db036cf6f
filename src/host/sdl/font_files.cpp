/*
 * Looks up a font file by family and style and remembers the answer for the life of the process.
 * FindFontFile serves repeats from a locked map and calls Match for new queries; Match asks
 * fontconfig, or returns an empty path in a build without it.
 */
#include "host/sdl/font_files.hpp"

#include <map>
#include <mutex>
#include <tuple>

#ifndef TWINLINK_HAVE_FONTCONFIG
#define TWINLINK_HAVE_FONTCONFIG 0
#endif
#if TWINLINK_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace host::sdl {

namespace {

#if TWINLINK_HAVE_FONTCONFIG
std::string Match(const FontQuery& query) {
    // A configuration of our own, released after the match, so the process does not keep
    // fontconfig's font list for its whole life.
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return {};
    std::string file;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(query.family.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, query.bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    if (query.colour) FcPatternAddBool(pattern, FC_COLOR, FcTrue);
    // FcFontMatch expects both substitutions to have been applied to the pattern.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(config, pattern, &result)) {
        FcChar8* path = nullptr;
        FcBool colour = FcFalse;
        // The match is the nearest font, not an exact one, so a colour query has to check the
        // result itself.
        const bool colourOk = !query.colour || (FcPatternGetBool(match, FC_COLOR, 0, &colour) == FcResultMatch && colour);
        // The path belongs to `match`, so it is copied before that pattern is destroyed.
        if (colourOk && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path)
            file = reinterpret_cast<const char*>(path);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    FcConfigDestroy(config);
    return file;
}
#else
std::string Match(const FontQuery&) { return {}; }
#endif

}  // namespace

bool FontLookupBuiltIn() { return TWINLINK_HAVE_FONTCONFIG != 0; }

std::string FindFontFile(const FontQuery& query) {
    static std::mutex mutex;
    static std::map<std::tuple<std::string, bool, bool>, std::string> found;
    const auto key = std::make_tuple(query.family, query.bold, query.colour);
    std::lock_guard<std::mutex> lock(mutex);
    if (auto it = found.find(key); it != found.end()) return it->second;
    // An empty result is stored too, so a font installed later stays unfound until a restart.
    // Holding the lock during the search keeps two threads from repeating it.
    return found[key] = Match(query);
}

}  // namespace host::sdl
