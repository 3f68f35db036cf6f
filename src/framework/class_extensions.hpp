#pragma once
// Library for other games: shipped with the framework, not called by this game (README.md, "Library and game").

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/stream_helper.hpp"
#include "host/math.hpp"

namespace host {
class GameObject;
class Object;
}  // namespace host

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

    // Each component clamped to its own range.
    static host::Vec2 Clamp(host::Vec2 vec, host::Vec2 min, host::Vec2 max);
    static host::Vec3 Clamp(host::Vec3 vec, host::Vec3 min, host::Vec3 max);
    static host::Vec3 ToVector3(host::Vec2 vec, float z);
    // u.x * v.y - u.y * v.x
    static float Cross(host::Vec2 u, host::Vec2 v);
    static float Dot(host::Vec2 u, host::Vec2 v);

    // A growable stream holding the text's UTF-8 bytes (no byte-order mark), positioned at 0.
    static Core::MemoryStream ToStream(std::string_view str);
    // A fixed-size stream over the text's UTF-8 bytes, positioned at 0.
    static Core::MemoryStream ToStreamUTF8(std::string_view str);

    // A random version-4 GUID ("xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx", lower-case hex) made on the
    // object's first request and returned for it ever after. Ids are kept for the whole process;
    // an object made later at the address of a destroyed one gets an id of its own. Null gives "".
    static std::string GetUniqueId(const host::Object* obj);

    // Depth first, children in order, each child tested before its own children: the first object
    // below obj (not obj itself) with the tag, or nullptr. Inactive objects are searched too.
    static host::GameObject* FindChildWithTag(const host::GameObject* obj, std::string_view tag);
    // Every object below obj with the tag, in the same order.
    static std::vector<host::GameObject*> FindChildrenWithTag(const host::GameObject* obj, std::string_view tag);

    template <class Collection, class Func>
    static void ForEach(Collection&& collection, Func&& func) {
        for (auto&& element : collection) func(element);
    }
};

}  // namespace Kelvra::Extensions
