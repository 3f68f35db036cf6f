// The board lab over arbitrary request text: no crash or escaping exception, one answer line for
// every line that is not blank, and every answer what the lab promises (README's board lab):
// - the request's "id", when it is an object that has one, comes back unchanged with its answer,
//   error or not, and an answer to a request without one carries none;
// - an error answer is {"error": text} (with that id), the text not empty and never one of the
//   engine's own refusals ("request failed: ..."): the lab checks every request before the board
//   code sees it;
// - an answer to a valid request has exactly its op's fields: "path" (0, 2 or 4 cells, from "a"
//   to "b"), "pair" (0 or 2 ids), "matrix" (the request's size, or rows x cols for generate), and
//   for reshuffle both "matrix" and "pair";
// - the reader's exit status is 1 exactly when some answer was an error.
#include <cstddef>
#include <cstdint>
#include <set>
#include <sstream>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "board_lab.hpp"

namespace {

using nlohmann::json;

void Require(bool ok) {
    if (!ok) __builtin_trap();
}

std::set<std::string> Keys(const json& object) {
    std::set<std::string> keys;
    for (const auto& [key, value] : object.items()) keys.insert(key);
    return keys;
}

void RequireIds(const json& ids) {
    Require(ids.is_array() && (ids.empty() || ids.size() == 2));
    for (const json& id : ids) Require(id.is_number_integer());
}

void RequireMatrix(const json& matrix, std::size_t rows, std::size_t cols) {
    Require(matrix.is_array() && matrix.size() == rows);
    for (const json& row : matrix) {
        Require(row.is_array() && row.size() == cols);
        for (const json& face : row) Require(face.is_number_integer() && face.get<std::int64_t>() >= 0);
    }
}

void CheckAnswer(const json& request, const board_lab::Answer& answer) {
    const json& body = answer.body;
    Require(body.is_object());
    std::set<std::string> keys = Keys(body);
    const bool hasId = request.is_object() && request.contains("id");
    if (hasId) {
        Require(body.contains("id") && body["id"] == request["id"]);
        keys.erase("id");
    } else {
        Require(!body.contains("id"));
    }

    if (answer.failed) {
        Require(keys == std::set<std::string>{"error"});
        const json& error = body["error"];
        Require(error.is_string() && !error.get<std::string>().empty());
        Require(error.get<std::string>().rfind("request failed: ", 0) != 0);
        return;
    }

    // Only a parsed object with a known op gets here.
    Require(request.is_object() && request.contains("op") && request["op"].is_string());
    const std::string op = request["op"].get<std::string>();
    if (op == "path") {
        Require(keys == std::set<std::string>{"path"});
        const json& path = body["path"];
        Require(path.is_array() && (path.empty() || path.size() == 2 || path.size() == 4));
        if (!path.empty()) {
            Require(path.front() == request["a"] && path.back() == request["b"]);
        }
    } else if (op == "pair") {
        Require(keys == std::set<std::string>{"pair"});
        RequireIds(body["pair"]);
    } else if (op == "gravity") {
        Require(keys == std::set<std::string>{"matrix"});
        RequireMatrix(body["matrix"], request["matrix"].size(), request["matrix"][0].size());
    } else if (op == "generate") {
        Require(keys == std::set<std::string>{"matrix"});
        RequireMatrix(body["matrix"], request["rows"].get<std::size_t>(), request["cols"].get<std::size_t>());
    } else {
        Require(op == "reshuffle");
        Require(keys == std::set<std::string>{"matrix", "pair"});
        RequireMatrix(body["matrix"], request["matrix"].size(), request["matrix"][0].size());
        RequireIds(body["pair"]);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::size_t requests = 0;
    bool anyFailed = false;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t nl = text.find('\n', pos);
        const std::string line = text.substr(pos, nl == std::string::npos ? std::string::npos : nl - pos);
        pos = nl == std::string::npos ? text.size() : nl + 1;
        if (line.find_first_not_of(" \t\r\n\f\v") == std::string::npos) continue;
        ++requests;
        const board_lab::Answer answer = board_lab::AnswerRequest(line);
        anyFailed = anyFailed || answer.failed;
        CheckAnswer(json::parse(line, nullptr, false), answer);
    }
    // The whole text through the reader: as many answer lines, each one JSON, and the status.
    std::istringstream in(text);
    std::ostringstream out;
    const int status = board_lab::Run(in, out);
    Require(status == (anyFailed ? 1 : 0));
    std::istringstream lines(out.str());
    std::size_t answers = 0;
    for (std::string line; std::getline(lines, line); ++answers)
        Require(!json::parse(line, nullptr, false).is_discarded());
    Require(answers == requests);
    return 0;
}
