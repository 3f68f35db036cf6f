#include "host/sdl/font_files.hpp"

#include <map>
#include <mutex>
#include <tuple>
#include <vector>

#ifndef TWINLINK_HAVE_FONTCONFIG
#define TWINLINK_HAVE_FONTCONFIG 0
#endif
#if TWINLINK_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace host::sdl {

namespace {

int g_loads = 0;  // configurations loaded

std::mutex& Mutex() {
    static std::mutex mutex;
    return mutex;
}

std::map<std::tuple<std::string, bool, bool>, std::string>& Found() {
    static std::map<std::tuple<std::string, bool, bool>, std::string> found;
    return found;
}

// The faces the backend always asks for: the text faces and the colour emoji font. The first
// lookup answers them all with one configuration, so fontconfig's font list is read once.
const FontQuery kKnownQueries[] = {
    {"DejaVu Sans", false, false},
    {"DejaVu Sans", true, false},
    {"Noto Color Emoji", false, true},
};

#if TWINLINK_HAVE_FONTCONFIG
std::string Match(FcConfig* config, const FontQuery& query) {
    std::string file;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(query.family.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, query.bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    if (query.colour) FcPatternAddBool(pattern, FC_COLOR, FcTrue);
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(config, pattern, &result)) {
        FcChar8* path = nullptr;
        FcBool colour = FcFalse;
        const bool colourOk =
            !query.colour || (FcPatternGetBool(match, FC_COLOR, 0, &colour) == FcResultMatch && colour);
        if (colourOk && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path)
            file = reinterpret_cast<const char*>(path);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return file;
}
#endif

using Key = std::tuple<std::string, bool, bool>;
Key KeyOf(const FontQuery& q) { return std::make_tuple(q.family, q.bold, q.colour); }

// Answers every query of `queries` not yet in `found` with one configuration of our own,
// released afterwards, so the process does not keep fontconfig's font list for its whole life.
void MatchAll(const std::vector<FontQuery>& queries, std::map<Key, std::string>& found) {
#if TWINLINK_HAVE_FONTCONFIG
    FcConfig* config = nullptr;
    for (const FontQuery& q : queries) {
        if (found.count(KeyOf(q))) continue;
        if (!config) {
            config = FcInitLoadConfigAndFonts();
            ++g_loads;
            if (!config) break;
        }
        found[KeyOf(q)] = Match(config, q);
    }
    if (config) FcConfigDestroy(config);
#endif
    for (const FontQuery& q : queries) found.try_emplace(KeyOf(q));
}

}  // namespace

bool FontLookupBuiltIn() { return TWINLINK_HAVE_FONTCONFIG != 0; }

std::string FindFontFile(const FontQuery& query) {
    std::lock_guard<std::mutex> lock(Mutex());
    std::map<Key, std::string>& found = Found();
    if (auto it = found.find(KeyOf(query)); it != found.end()) return it->second;
    std::vector<FontQuery> queries{query};
    queries.insert(queries.end(), std::begin(kKnownQueries), std::end(kKnownQueries));
    MatchAll(queries, found);
    return found[KeyOf(query)];
}

int FontConfigurationLoads() {
    std::lock_guard<std::mutex> lock(Mutex());
    return g_loads;
}

void ForgetFontFiles() {
    std::lock_guard<std::mutex> lock(Mutex());
    Found().clear();
}

}  // namespace host::sdl
