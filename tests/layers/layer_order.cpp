// layer_order [--app-only] SRC_DIR: reads every source file under SRC_DIR and reports each
// #include that goes against the layer order (layers/layer_rules.hpp); with --app-only (for the
// tests' tree) only the includes of app/ from outside app/. Exit status 0 when there is none, 1
// when there are, 2 when SRC_DIR cannot be read.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <system_error>

#include "layers/layer_rules.hpp"

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    const bool appOnly = argc == 3 && std::string(argv[1]) == "--app-only";
    if (argc != 2 && !appOnly) {
        std::cerr << "usage: layer_order [--app-only] SRC_DIR\n";
        return 2;
    }
    const fs::path root(argv[argc - 1]);
    std::error_code error;
    if (!fs::is_directory(root, error)) {
        std::cerr << "layer_order: " << root << " is not a directory\n";
        return 2;
    }
    std::vector<layer_rules::Include> includes;
    int files = 0;
    for (fs::recursive_directory_iterator it(root, error), end; !error && it != end; it.increment(error)) {
        if (!it->is_regular_file()) continue;
        const std::string ext = it->path().extension().string();
        if (ext != ".hpp" && ext != ".cpp" && ext != ".h" && ext != ".in") continue;
        std::ifstream in(it->path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        if (!in && !in.eof()) {
            std::cerr << "layer_order: cannot read " << it->path() << "\n";
            return 2;
        }
        const std::string relative = it->path().lexically_relative(root).generic_string();
        for (layer_rules::Include& inc : layer_rules::ParseIncludes(relative, text.str())) includes.push_back(inc);
        ++files;
    }
    if (error) {
        std::cerr << "layer_order: " << root << ": " << error.message() << "\n";
        return 2;
    }
    const std::vector<std::string> violations =
        appOnly ? layer_rules::AppIncludesOutsideApp(includes) : layer_rules::Violations(includes);
    for (const std::string& v : violations) std::cout << v << "\n";
    std::cout << "layer_order: " << files << " files, " << includes.size() << " includes, " << violations.size()
              << " against the layer order\n";
    return violations.empty() ? 0 : 1;
}
