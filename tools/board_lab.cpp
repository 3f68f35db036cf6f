/*
 * Answers board requests given as one JSON object per line, writing one line of JSON for each in
 * the same order. Run reads a line of bounded length and passes it to AnswerRequest, which parses
 * it, lets AnswerOp choose the handler by "op", and turns exceptions into error answers. The
 * handlers take their input through field readers that throw BadRequest, so the board engine is
 * called only after those checks, and its result is converted back to JSON. Between requests Run
 * remembers only whether one has failed, which decides the exit status.
 */
#include "board_lab.hpp"

#include <cstdint>
#include <istream>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "board/board_matrix.hpp"
#include "board/board_reshuffle.hpp"
#include "board/cell.hpp"
#include "board/consts.hpp"
#include "board/core_game.hpp"
#include "board/game_strategy.hpp"
#include "board/random_source.hpp"

namespace board_lab {
namespace {

using nlohmann::json;

// Both limits count the border ring. It takes one row or column on each side, so 3 is the smallest
// side that leaves an inner cell.
constexpr int kMinSide = 3;
constexpr int kMaxSide = 64;

// A request that cannot be answered; the message is the answer's "error" text.
struct BadRequest : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string Quoted(const std::string& name) { return "\"" + name + "\""; }

// The reference points into request and lives only as long as it does. A field holding null counts
// as present and is refused later by the type check of its reader.
const json& Field(const json& request, const std::string& name) {
    const auto it = request.find(name);
    if (it == request.end()) {
        throw BadRequest("missing field " + Quoted(name));
    }
    return *it;
}

// The integer value of j, or nothing when j is not an integer or does not fit in 64 bits.
std::optional<int64_t> AsInt64(const json& j) {
    // The parser stores non-negative integers as unsigned, so values up to 2^64 - 1 arrive here
    // and need the limit check before the cast. This test has to come first, because
    // is_number_integer is also true for unsigned values. A number written as 2.0 is a float and
    // gives nothing.
    if (j.is_number_unsigned()) {
        const uint64_t v = j.get<uint64_t>();
        if (v > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
            return std::nullopt;
        }
        return static_cast<int64_t>(v);
    }
    if (j.is_number_integer()) {
        return j.get<int64_t>();
    }
    return std::nullopt;
}

// Checks the type only; the caller checks the range, and should do so before narrowing the result.
int64_t IntField(const json& request, const std::string& name) {
    const json& j = Field(request, name);
    const std::optional<int64_t> v = AsInt64(j);
    if (!v) {
        throw BadRequest("field " + Quoted(name) + " must be an integer");
    }
    return *v;
}

// Does not go through IntField, which would refuse seeds above 2^63 - 1; here the full unsigned
// 64-bit range is accepted.
uint64_t SeedField(const json& request) {
    const json& j = Field(request, "seed");
    if (j.is_number_unsigned()) {
        return j.get<uint64_t>();
    }
    // Non-negative integers were returned above, so an integer that gets here is negative.
    if (j.is_number_integer()) {
        throw BadRequest("field \"seed\" must not be negative");
    }
    throw BadRequest("field \"seed\" must be a non-negative integer");
}

std::string SideRule() {
    return "rows and columns must be " + std::to_string(kMinSide) + " to " + std::to_string(kMaxSide) +
           " (border included)";
}

// Checks the shape before building the matrix and each value before storing it. The handlers rely
// on what holds on return: equal row lengths, sides of 3 to 64, a ring of zeros, and inner values
// from 0 to the 32-bit maximum.
BoardMatrix MatrixField(const json& request) {
    const json& j = Field(request, "matrix");
    if (!j.is_array()) {
        throw BadRequest("field \"matrix\" must be an array of rows");
    }
    if (j.empty()) {
        throw BadRequest("field \"matrix\" is empty");
    }
    const size_t rows = j.size();
    size_t cols = 0;
    for (size_t r = 0; r < rows; ++r) {
        if (!j[r].is_array()) {
            throw BadRequest("row " + std::to_string(r) + " of \"matrix\" is not an array");
        }
        // Row 0 sets the width that the later rows are measured against.
        if (r == 0) {
            cols = j[r].size();
        } else if (j[r].size() != cols) {
            throw BadRequest("\"matrix\" is ragged: row 0 has " + std::to_string(cols) + " values, row " +
                             std::to_string(r) + " has " + std::to_string(j[r].size()));
        }
    }
    if (cols == 0) {
        throw BadRequest("field \"matrix\" has empty rows");
    }
    // Comes before the casts to int below, so the sizes are known to fit.
    if (rows < kMinSide || cols < kMinSide || rows > kMaxSide || cols > kMaxSide) {
        throw BadRequest("\"matrix\" is " + std::to_string(rows) + " x " + std::to_string(cols) + "; " + SideRule());
    }
    BoardMatrix m(static_cast<int>(rows), static_cast<int>(cols));
    for (int r = 0; r < m.rows(); ++r) {
        for (int c = 0; c < m.cols(); ++c) {
            const std::string where = "\"matrix\"[" + std::to_string(r) + "][" + std::to_string(c) + "]";
            const std::optional<int64_t> v = AsInt64(j[static_cast<size_t>(r)][static_cast<size_t>(c)]);
            if (!v) {
                throw BadRequest(where + " must be an integer");
            }
            if (*v < 0) {
                throw BadRequest(where + " is negative (" + std::to_string(*v) + "); faces are 1 and up, 0 is empty");
            }
            if (*v > std::numeric_limits<int32_t>::max()) {
                throw BadRequest(where + " is too large for a 32-bit face");
            }
            // Comes after the sign and size checks, so a ring cell of -2 is reported as negative,
            // not as a filled border.
            if (*v != 0 && !m.IsInner(r, c)) {
                throw BadRequest("\"matrix\" border cell [" + std::to_string(r) + "," + std::to_string(c) + "] is " +
                                 std::to_string(*v) + "; the border ring must be 0");
            }
            m(r, c) = static_cast<int32_t>(*v);
        }
    }
    return m;
}

// m must be the matrix of the same request, since its size sets the allowed range.
Cell CellField(const json& request, const std::string& name, const BoardMatrix& m) {
    const json& j = Field(request, name);
    std::optional<int64_t> r;
    std::optional<int64_t> c;
    // r and c stay empty when the shape is wrong, so one message covers a value that is no array,
    // a wrong length and coordinates that are not integers.
    if (j.is_array() && j.size() == 2) {
        r = AsInt64(j[0]);
        c = AsInt64(j[1]);
    }
    if (!r || !c) {
        throw BadRequest("field " + Quoted(name) + " must be a cell [row, col] of two integers");
    }
    // Compares in 64 bits before the casts below; narrowed first, a row of 4294967297 would turn
    // into 1 and pass. For a 3 x 5 matrix row 1 and columns 1 to 3 are allowed.
    if (*r < 1 || *c < 1 || *r > m.rows() - 2 || *c > m.cols() - 2) {
        throw BadRequest("cell " + Quoted(name) + " [" + std::to_string(*r) + "," + std::to_string(*c) +
                         "] is outside the inner area (rows 1 to " + std::to_string(m.rows() - 2) + ", columns 1 to " +
                         std::to_string(m.cols() - 2) + ")");
    }
    return Cell(static_cast<int32_t>(*r), static_cast<int32_t>(*c));
}

// Writes the ring as well, in the layout MatrixField reads, so that a matrix from an answer can be
// used in a further request.
json MatrixJson(const BoardMatrix& m) {
    json rows = json::array();
    for (int r = 0; r < m.rows(); ++r) {
        json row = json::array();
        for (int c = 0; c < m.cols(); ++c) {
            row.push_back(m(r, c));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// Takes the first entry of the map as the pair. An empty map becomes [], so "no pair" is a normal
// answer and not an error.
json PairJson(const std::map<int32_t, int32_t>& pair) {
    json out = json::array();
    if (!pair.empty()) {
        out.push_back(pair.begin()->first);
        out.push_back(pair.begin()->second);
    }
    return out;
}

// Keeps the cells in the order the engine returns them; if it returns none, the answer is an empty
// path. The double braces in the return make an object, because json reads a list of
// string-and-value pairs as one.
json Path(const json& request) {
    const BoardMatrix m = MatrixField(request);
    const Cell a = CellField(request, "a", m);
    const Cell b = CellField(request, "b", m);
    json path = json::array();
    for (const Cell& cell : CoreGame::GetWayBetweenTwoCell(m, a, b)) {
        path.push_back(json::array({cell.row, cell.col}));
    }
    return {{"path", path}};
}

json Pair(const json& request) { return {{"pair", PairJson(CoreGame::GetAvailablePair(MatrixField(request)))}}; }

// The fields are read in the order rule, matrix, a, b, which decides the error reported when
// several are wrong. m is not const: DoPair changes it in place, and the changed matrix is the
// answer.
json Gravity(const json& request) {
    const int64_t rule = IntField(request, "rule");
    BoardMatrix m = MatrixField(request);
    const Cell a = CellField(request, "a", m);
    const Cell b = CellField(request, "b", m);
    std::unique_ptr<IGameStrategy> strategy;
    // A rule outside 32 bits must not reach the cast, where 4294967297 would become rule 1. It
    // leaves strategy null instead and gets the same error as a number the factory does not know,
    // such as 10.
    if (rule >= std::numeric_limits<int32_t>::min() && rule <= std::numeric_limits<int32_t>::max()) {
        strategy = StrategyFactory::CreateInstance(static_cast<GameStrategy>(static_cast<int32_t>(rule)));
    }
    if (!strategy) {
        throw BadRequest("unknown gravity rule " + std::to_string(rule) + " (rules are 1 to 9)");
    }
    if (a == b) {
        throw BadRequest("cells \"a\" and \"b\" must differ: a pair is two tiles");
    }
    strategy->DoPair(m, a, b);
    return {{"matrix", MatrixJson(m)}};
}

// Refuses sizes that cannot give a full board before the engine is called. 7 x 12 has 5 * 10 = 50
// inner cells and passes; 5 x 5 has 9, an odd number.
json Generate(const json& request) {
    const int64_t rows = IntField(request, "rows");
    const int64_t cols = IntField(request, "cols");
    const uint64_t seed = SeedField(request);
    // Checked before the multiplication, which keeps the product at 62 * 62 = 3844 or less, and
    // before the casts to int.
    if (rows < kMinSide || cols < kMinSide || rows > kMaxSide || cols > kMaxSide) {
        throw BadRequest("cannot generate " + std::to_string(rows) + " x " + std::to_string(cols) + "; " + SideRule());
    }
    const int64_t inner = (rows - 2) * (cols - 2);
    if (inner % 2 != 0) {
        throw BadRequest("a " + std::to_string(rows) + " x " + std::to_string(cols) + " board has " +
                         std::to_string(inner) + " inner cells, an odd number; tiles come in pairs");
    }
    // The limit itself is allowed: 12 x 26 has 10 * 24 = 240 inner cells and passes, while 18 x 18
    // has 256 and is refused.
    if (inner > CoreGame::kMaxFilledCells) {
        throw BadRequest(
            "cannot generate " + std::to_string(rows) + " x " + std::to_string(cols) + ": its " +
            std::to_string(inner) + " inner cells are more than the " + std::to_string(CoreGame::kMaxFilledCells) +
            " a new board can hold (each face at most " + std::to_string(Consts::tileKindNum / 4) +
            " times); generate takes (rows - 2) x (cols - 2) <= " + std::to_string(CoreGame::kMaxFilledCells) +
            ", e.g. 16 x 16 or 12 x 26, while the other ops take any matrix up to " + std::to_string(kMaxSide) + " x " +
            std::to_string(kMaxSide));
    }
    SeededRandom random(seed);
    // A size the engine itself refuses is reported as a bad request with the engine's own message,
    // without the "request failed" prefix that AnswerRequest gives to other exceptions.
    try {
        return {{"matrix", MatrixJson(CoreGame::CreateMatrix(static_cast<int>(rows), static_cast<int>(cols), random))}};
    } catch (const std::invalid_argument& e) {
        throw BadRequest(e.what());
    }
}

// CanEverPair is asked first, because a board without two equal tiles has no arrangement that
// offers a pair. Reshuffle then rearranges m in place and returns a pair of the new arrangement,
// so the two parts of the answer belong together.
json Reshuffle(const json& request) {
    BoardMatrix m = MatrixField(request);
    const uint64_t seed = SeedField(request);
    if (!BoardReshuffle::CanEverPair(m)) {
        throw BadRequest("cannot reshuffle: no face is held by two tiles, so no pair can ever be made");
    }
    // A new source for each request makes the result depend on the request alone.
    SeededRandom random(seed);
    const auto pair = BoardReshuffle::Reshuffle(m, random, nullptr);
    return {{"matrix", MatrixJson(m)}, {"pair", PairJson(pair)}};
}

std::string WithoutLibraryPrefix(const std::string& what) {
    // Parser messages start with "[json.exception.parse_error.101] "; the tag says nothing to a user.
    if (!what.empty() && what.front() == '[') {
        // The first "] " closes the tag, so brackets later in the message are kept. Text without a
        // tag is returned as it is.
        const size_t end = what.find("] ");
        if (end != std::string::npos) {
            return what.substr(end + 2);
        }
    }
    return what;
}

// The fields each op reads; "op" and "id" go with every request.
const std::vector<std::string>* FieldsOf(const std::string& op) {
    // Built once and kept until the program ends, so the returned pointer stays valid. A new op
    // needs an entry here and a branch in AnswerOp.
    static const std::map<std::string, std::vector<std::string>> fields = {
        {"path", {"matrix", "a", "b"}},
        {"pair", {"matrix"}},
        {"gravity", {"rule", "matrix", "a", "b"}},
        {"generate", {"rows", "cols", "seed"}},
        {"reshuffle", {"matrix", "seed"}},
    };
    const auto it = fields.find(op);
    return it == fields.end() ? nullptr : &it->second;
}

// A field the op does not read is most likely a misspelt one it needs: say so instead of
// answering as if it were not there.
void RejectUnknownFields(const json& request, const std::string& op, const std::vector<std::string>& known) {
    for (const auto& [name, value] : request.items()) {
        if (name == "op" || name == "id") {
            continue;
        }
        bool found = false;
        for (const std::string& k : known) {
            found = found || k == name;
        }
        if (!found) {
            // Builds the hint from the same table. For a pair request with "seeed" it reads:
            // unknown field "seeed" (pair takes op, matrix and an optional id). The first unknown
            // field found ends the check.
            std::string list = "op";
            for (const std::string& k : known) {
                list += ", " + k;
            }
            throw BadRequest("unknown field " + Quoted(name) + " (" + op + " takes " + list + " and an optional id)");
        }
    }
}

// Checks from the outside in: Field needs an object to search, and the list of known fields
// depends on a valid op.
json AnswerOp(const json& request) {
    if (!request.is_object()) {
        throw BadRequest("a request must be a JSON object");
    }
    const json& op = Field(request, "op");
    if (!op.is_string()) {
        throw BadRequest("field \"op\" must be a string");
    }
    const std::string name = op.get<std::string>();
    const std::vector<std::string>* known = FieldsOf(name);
    if (!known) {
        throw BadRequest("unknown op \"" + name + "\" (ops are path, pair, gravity, generate, reshuffle)");
    }
    // Runs before the handler, so a misspelt required field is reported under the name the user
    // typed and not as missing.
    RejectUnknownFields(request, name, *known);
    if (name == "path") {
        return Path(request);
    }
    if (name == "pair") {
        return Pair(request);
    }
    if (name == "gravity") {
        return Gravity(request);
    }
    if (name == "generate") {
        return Generate(request);
    }
    // Only "reshuffle" is left, since FieldsOf knows no other name. An op added to its table
    // without a branch above would end up here.
    return Reshuffle(request);
}

}  // namespace

// request is declared outside the try blocks so that its id can still be read after the op has
// failed. A line that does not parse returns early and carries no id.
Answer AnswerRequest(const std::string& line) {
    json request;
    try {
        request = json::parse(line);
    } catch (const json::exception& e) {
        // Syntax errors, and numbers beyond the range of a double ("1e400"), which the parser
        // reports as a range error rather than a parse error.
        return {{{"error", "invalid JSON: " + WithoutLibraryPrefix(e.what())}}, true};
    }
    Answer answer;
    try {
        answer.body = AnswerOp(request);
    } catch (const BadRequest& e) {
        // This handler has to stand before the one for std::exception, from which BadRequest
        // derives, or its messages would get the "request failed" prefix.
        answer = {{{"error", e.what()}}, true};
    } catch (const std::exception& e) {
        // The checks above should leave nothing for the engine to refuse; report it all the same.
        answer = {{{"error", std::string("request failed: ") + e.what()}}, true};
    }
    // The request's id comes back with its answer, so that answers can be matched to requests.
    if (request.is_object()) {
        // Done after both outcomes, so that error answers carry the id too. It is copied back
        // whatever its JSON type.
        if (const auto id = request.find("id"); id != request.end()) {
            answer.body["id"] = *id;
        }
    }
    return answer;
}

namespace {

// Reads one line (without its newline) into `line`, keeping at most kMaxLineBytes of it and
// skipping the rest, so that no input makes the buffer grow without bound. Returns false at the
// end of the input when nothing was read.
bool ReadLine(std::istream& in, std::string& line, bool& tooLong) {
    line.clear();
    tooLong = false;
    std::streambuf* buffer = in.rdbuf();
    bool any = false;
    for (;;) {
        // sbumpc returns an int, so a byte of 0xFF is not mistaken for the end of the input.
        const int c = buffer->sbumpc();
        if (c == std::char_traits<char>::eof()) {
            in.setstate(std::ios::eofbit);
            // True for a last line without a newline, which is therefore still answered; the next
            // call reads nothing and returns false.
            return any;
        }
        any = true;
        if (c == '\n') {
            return true;
        }
        // A line of exactly kMaxLineBytes is accepted, and the next byte sets tooLong. Reading
        // goes on to the newline all the same, so the next call starts at the next request.
        if (line.size() < kMaxLineBytes) {
            line.push_back(static_cast<char>(c));
        } else {
            tooLong = true;
        }
    }
}

}  // namespace

// Flushes each answer before reading the next line, so a caller on a pipe can wait for one answer
// before sending another request. dump with indent -1 puts no line breaks in the output, which
// keeps each answer on one line.
int Run(std::istream& in, std::ostream& out) {
    bool failed = false;
    std::string line;
    bool tooLong = false;
    while (ReadLine(in, line, tooLong)) {
        // An overlong line is never skipped as blank, because only its beginning was kept and the
        // rest may hold a request.
        if (!tooLong && line.find_first_not_of(" \t\r\n\f\v") == std::string::npos) {
            continue;
        }
        const Answer answer =
            tooLong ? Answer{{{"error", "the request line is longer than " + std::to_string(kMaxLineBytes) + " bytes"}},
                             true}
                    : AnswerRequest(line);
        // Once set, failed stays set, so a later good answer does not bring the status back to 0.
        failed = failed || answer.failed;
        // Replace invalid UTF-8 (parser messages quote the input) instead of failing the answer.
        out << answer.body.dump(-1, ' ', false, json::error_handler_t::replace) << '\n' << std::flush;
    }
    return failed ? 1 : 0;
}

}  // namespace board_lab
