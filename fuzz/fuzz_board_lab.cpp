// The board lab over arbitrary request text: no crash or escaping exception, one answer line for
// every line that is not blank, and every answer an object: {"error": text} alone, or the answer
// of its op.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "board_lab.hpp"

namespace {

void Require(bool ok) {
    if (!ok) __builtin_trap();
}

void CheckAnswer(const nlohmann::json& body, bool failed) {
    Require(body.is_object());
    if (failed) {
        Require(body.size() == 1 && body.contains("error") && body["error"].is_string());
        return;
    }
    Require(!body.contains("error"));
    Require(body.contains("path") || body.contains("pair") || body.contains("matrix"));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::size_t requests = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t nl = text.find('\n', pos);
        const std::string line = text.substr(pos, nl == std::string::npos ? std::string::npos : nl - pos);
        pos = nl == std::string::npos ? text.size() : nl + 1;
        if (line.find_first_not_of(" \t\r\n\f\v") == std::string::npos) continue;
        ++requests;
        const board_lab::Answer answer = board_lab::AnswerRequest(line);
        CheckAnswer(answer.body, answer.failed);
    }
    // The whole text through the reader: as many answer lines, each one JSON.
    std::istringstream in(text);
    std::ostringstream out;
    board_lab::Run(in, out);
    std::istringstream lines(out.str());
    std::size_t answers = 0;
    for (std::string line; std::getline(lines, line); ++answers)
        Require(!nlohmann::json::parse(line, nullptr, false).is_discarded());
    Require(answers == requests);
    return 0;
}
