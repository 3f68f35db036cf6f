#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>

#include <nlohmann/json.hpp>

// The board lab: one JSON request per line in, one JSON answer per line out, in order.
namespace board_lab {

// The longest request line read; a longer one is answered with an error (the largest board's
// request is about 50 KB).
inline constexpr std::size_t kMaxLineBytes = 1 << 20;

struct Answer {
    nlohmann::json body;  // the answer object, or {"error": message}
    bool failed = false;
};

// Answers one request line (which must not be blank).
Answer AnswerRequest(const std::string& line);

// Reads requests until end of input, skipping blank lines, and writes one answer line for each;
// a line longer than kMaxLineBytes is answered with an error and skipped.
// Returns 0 when every request was answered without error, 1 otherwise.
int Run(std::istream& in, std::ostream& out);

}  // namespace board_lab
