#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace Kelvra::Extensions {

// String, JSON, number and vector helpers shared by the framework.
//
// Texts are UTF-8. Case changes touch only the ASCII letters A-Z and a-z; other characters are kept
// as they are. A C++ text value cannot be "none", so the helpers that map none to none take and
// return plain texts.
class ClassExtensions {
public:
    static constexpr std::string_view INDENT_STRING = "    ";
    static constexpr double Epsilon = 1e-10;
    static constexpr std::string_view LineBreak = "\n";

    // Puts "_" before every capital A-Z that is not the first character, then lower-cases the
    // whole text: MyFieldName gives my_field_name, ABC gives a_b_c.
    static std::string CamelCase2Underscore(std::string_view str);
    // Splits at every "_", upper-cases the first character of each piece, joins the pieces and
    // lower-cases the first character of the result: my_field_name gives myFieldName.
    // An empty piece (a leading, trailing or doubled "_") adds nothing: "_a__b_" gives "aB",
    // "_" and "" give "".
    static std::string UnderscoreToCamel(std::string_view str);
    // The first character lower-cased followed by the rest; "" gives "".
    static std::string PascalToCamel(std::string_view str);
    static std::string Concat(const std::vector<std::string>& strings);
    // The name after the last "/" without the text from its last "." on: a/b.c.png gives b.c,
    // a.d/file gives file.
    static std::string GetFileNameOnly(std::string_view file);

    // Indented text of a JSON object or array node (four blanks a level, one blank after each colon,
    // an object or array that is a member value opens on its own line); "" for any other node.
    static std::string ToStringFormat(const nlohmann::json& node);
    static std::string ToStringFormat(const nlohmann::ordered_json& node);
    // The rewrite behind ToStringFormat, applied to a compact JSON text. Braces, brackets and colons
    // inside quoted texts are treated like the others; only the comma test looks at quotes. Total
    // for any input text.
    static std::string ToStringFormatText(std::string_view json);

    // Absolute value below Epsilon.
    static bool IsZero(double d);
    static bool IsZero(float f);

    // Animation-parameter hash of a name (32-bit FNV-1a of its bytes): equal names give equal
    // hashes in every run.
    static int ToAnimatorHash(std::string_view str);

    template <class Collection, class Func>
    static void ForEach(Collection&& collection, Func&& func) {
        for (auto&& element : collection) func(element);
    }
};

} // namespace Kelvra::Extensions
