/*
 * Turns the text of source files into a list of quoted includes and judges that list by folder
 * alone, without opening the included files. ParseIncludes feeds either of two judges: Violations
 * applies the full layer order, AppIncludesOutsideApp only the ban on reaching into app/.
 * Violations maps both ends of an include to a layer, looks the pair up in a fixed table, sends
 * pairs inside monetisation/ to a second table of parts, and collects includes between the row's
 * layers to search them for cycles at the end. Each judge returns ready-made messages, so an empty
 * result means nothing was found.
 */
#include "layers/layer_rules.hpp"

#include <map>
#include <set>
#include <sstream>

namespace layer_rules {
namespace {

const std::set<std::string> kRow = {"menu", "play", "monetisation"};

// What each layer may include besides itself (the row's mutual includes are judged apart).
const std::map<std::string, std::set<std::string>>& Allowed() {
    // Lookups are direct, not transitive: a layer must list everything it may include, even what
    // it already gets through another entry. The keys also define which folders count as layers,
    // since LayerOf returns "" for the rest and Violations then skips them.
    static const std::map<std::string, std::set<std::string>> allowed = {
        {"host", {}},
        {"host/sdl", {"host"}},
        {"board", {}},
        {"framework", {"host", "board"}},
        {"game", {"host", "board", "framework"}},
        {"dialogs", {"host", "board", "framework", "game"}},
        {"menu", {"host", "board", "framework", "game", "dialogs"}},
        {"play", {"host", "board", "framework", "game", "dialogs"}},
        {"monetisation", {"host", "board", "framework", "game", "dialogs"}},
        {"app", {"host", "host/sdl", "board", "framework", "game", "dialogs", "menu", "play", "monetisation"}},
    };
    return allowed;
}

// The parts of monetisation/, each a folder, and the other parts each may include. Ads never
// include what they serve (rewards, social); what several parts need is a part of its own
// (analytics), and the network's interface knows nothing of the rest.
const std::map<std::string, std::set<std::string>>& MonetisationParts() {
    static const std::map<std::string, std::set<std::string>> parts = {
        {"network", {}},
        {"analytics", {}},
        {"ads", {"network", "analytics"}},
        {"rewards", {"ads", "network", "analytics"}},
        {"social", {"ads", "network", "analytics", "rewards"}},
    };
    return parts;
}

// "ads" for "monetisation/ads/ad_manager.hpp"; "" for a path of another layer or one directly in
// monetisation/; the folder's name otherwise, also when it is no part.
std::string PartOf(const std::string& path) {
    static const std::string prefix = "monetisation/";
    if (path.rfind(prefix, 0) != 0) return "";
    const std::size_t slash = path.find('/', prefix.size());
    if (slash == std::string::npos) return "";
    return path.substr(prefix.size(), slash - prefix.size());
}

// The include of one monetisation file of another monetisation file, judged by their parts.
void JudgeParts(const Include& inc, std::vector<std::string>& out) {
    const std::string where = inc.file + ":" + std::to_string(inc.line) + ": ";
    const std::string from = PartOf(inc.file);
    const auto allowed = MonetisationParts().find(from);
    if (allowed == MonetisationParts().end()) {
        out.push_back(where +
                      "monetisation/ files live in one of its parts (ads, network, analytics, rewards, social)");
        return;
    }
    // A target directly in monetisation/ gives "" and one in an unlisted folder gives that
    // folder's name; neither is in an allowed set, so both are reported.
    const std::string to = PartOf(inc.target);
    if (to == from || allowed->second.count(to)) return;
    out.push_back(where + "monetisation/" + from + "/ includes \"" + inc.target + "\" from monetisation/" +
                  (to.empty() ? std::string() : to + "/") + ", which monetisation/" + from + "/ may not include");
}

}  // namespace

std::string LayerOf(const std::string& path) {
    // Must come before the general case, which would cut "host/sdl/window.hpp" at the first slash
    // and answer "host".
    if (path.rfind("host/sdl/", 0) == 0) return "host/sdl";
    const std::size_t slash = path.find('/');
    if (slash == std::string::npos) return "";
    const std::string top = path.substr(0, slash);
    return Allowed().count(top) ? top : "";
}

std::vector<std::string> Violations(const std::vector<Include>& includes) {
    std::vector<std::string> out;
    std::map<std::string, std::set<std::string>> rowEdges;  // row layer -> row layers it includes
    std::map<std::pair<std::string, std::string>, std::string> firstRowInclude;
    for (const Include& inc : includes) {
        const std::string from = LayerOf(inc.file);
        const std::string to = LayerOf(inc.target);
        // Has to run before the next line, which drops includes within one layer.
        if (from == "monetisation" && to == "monetisation") JudgeParts(inc, out);
        if (from.empty() || to.empty() || from == to) continue;
        if (kRow.count(from) && kRow.count(to)) {
            rowEdges[from].insert(to);
            // emplace keeps the existing entry, so each pair of layers remembers the first place
            // it was seen.
            firstRowInclude.emplace(std::pair{from, to}, inc.file + ":" + std::to_string(inc.line));
            continue;
        }
        // at() cannot throw here, because a non-empty result of LayerOf is a key of the table.
        if (!Allowed().at(from).count(to))
            out.push_back(inc.file + ":" + std::to_string(inc.line) + ": " + from + "/ includes \"" + inc.target +
                          "\" from " + to + "/, which " + from + "/ may not include");
    }
    // A cycle around the row: some row layer reaches itself through row includes.
    for (const std::string& start : kRow) {
        // Walks the edges from start until it comes back. With menu -> play and play -> menu,
        // starting at menu pops play, pushes menu, then pops menu: a cycle. The seen set keeps a
        // loop that does not pass through start from running forever. Each layer on a cycle gets
        // its own message, so this example yields two.
        std::set<std::string> seen;
        std::vector<std::string> todo(rowEdges[start].begin(), rowEdges[start].end());
        bool cycle = false;
        while (!todo.empty() && !cycle) {
            const std::string at = todo.back();
            todo.pop_back();
            if (at == start) cycle = true;
            if (!seen.insert(at).second) continue;
            for (const std::string& next : rowEdges[at]) todo.push_back(next);
        }
        if (cycle) {
            std::ostringstream message;
            message << start << "/ is part of an include cycle among menu/, play/ and monetisation/:";
            // Lists all row edges found, including those that are not on this cycle.
            for (const auto& [edge, where] : firstRowInclude)
                message << " " << edge.first << "/ -> " << edge.second << "/ (" << where << ")";
            out.push_back(message.str());
        }
    }
    return out;
}

std::vector<std::string> AppIncludesOutsideApp(const std::vector<Include>& includes) {
    std::vector<std::string> out;
    for (const Include& inc : includes) {
        // Compares prefixes instead of calling LayerOf, so files in folders that are no layer,
        // such as a tests' tree, are judged too.
        if (inc.target.rfind("app/", 0) != 0 || inc.file.rfind("app/", 0) == 0) continue;
        out.push_back(inc.file + ":" + std::to_string(inc.line) + ": includes \"" + inc.target +
                      "\" from app/, which only app/ may include");
    }
    return out;
}

// Works line by line, with numbers starting at 1. Only quoted includes count; angle brackets are
// passed over, as is a directive behind "//", since '#' must be the first character after blanks.
// Spaces around "include" are accepted: in `#  include "host/input.hpp"` the word is found at
// index 3 and the quote at 11, giving host/input.hpp.
std::vector<Include> ParseIncludes(const std::string& file, const std::string& text) {
    std::vector<Include> out;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        std::size_t i = line.find_first_not_of(" \t");
        if (i == std::string::npos || line[i] != '#') continue;
        i = line.find_first_not_of(" \t", i + 1);
        if (i == std::string::npos || line.compare(i, 7, "include") != 0) continue;
        i = line.find_first_not_of(" \t", i + 7);
        if (i == std::string::npos || line[i] != '"') continue;
        const std::size_t end = line.find('"', i + 1);
        if (end == std::string::npos) continue;
        out.push_back({file, number, line.substr(i + 1, end - i - 1)});
    }
    return out;
}

}  // namespace layer_rules
