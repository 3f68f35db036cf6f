// The game's command line over arbitrary arguments (the input split at NUL bytes): no crash, a
// refusal always says why, and what it accepts names no empty file or folder.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/program/program.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> args;
    std::string current;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            args.push_back(current);
            current.clear();
        } else {
            current += static_cast<char>(data[i]);
        }
    }
    if (size > 0) args.push_back(current);
    if (args.size() > 64) return 0;
    const auto parsed = program::ParseArguments(args);
    if (!parsed) {
        if (parsed.error().empty()) __builtin_trap();
        return 0;
    }
    const program::Options& o = *parsed;
    if (o.script && o.script->empty()) __builtin_trap();
    if (o.dataDir && o.dataDir->empty()) __builtin_trap();
    return 0;
}
