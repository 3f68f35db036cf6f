/*
 * Checks the text helpers that convert between naming styles, split file names and lay out JSON,
 * then the zero test and the animator hashes. Most conversions are driven by tables of input and
 * expected output, with the input printed on failure. The layout tests compare whole strings, so
 * every space and line break counts.
 */
#include "framework/class_extensions.hpp"

#include "framework/consts.hpp"

#include <gtest/gtest.h>

using Kelvra::Extensions::ClassExtensions;

namespace {

struct TextCase {
    const char* in;
    const char* out;
};

// An underscore goes before each capital except one at the very start, so a run of capitals is
// split letter by letter. Digits get none: "aB1C" becomes "a_b1_c".
TEST(ClassExtensionsText, CamelCase2Underscore) {
    const TextCase cases[] = {
        {"MyFieldName", "my_field_name"},
        {"ABC", "a_b_c"},
        {"already_low", "already_low"},
        {"", ""},
        {"x", "x"},
        {"aB1C", "a_b1_c"},
    };
    for (const auto& c : cases) EXPECT_EQ(ClassExtensions::CamelCase2Underscore(c.in), c.out) << c.in;
}

// The first piece that is not empty starts in lower case and later ones in upper case, with the
// remaining letters kept. "_a__b_" has the pieces "a" and "b" between empty ones and gives "aB"; a
// digit, as in "x_1y", has no case to change.
TEST(ClassExtensionsText, UnderscoreToCamelKeepsPiecesAndSkipsEmptyOnes) {
    const TextCase cases[] = {
        {"my_field_name", "myFieldName"},
        {"one", "one"},
        {"One", "one"},
        // Empty pieces (leading, trailing, doubled "_") add nothing.
        {"_a__b_", "aB"},
        {"__", ""},
        {"", ""},
        {"_leading", "leading"},
        {"x_1y", "x1y"},
    };
    for (const auto& c : cases) EXPECT_EQ(ClassExtensions::UnderscoreToCamel(c.in), c.out) << c.in;
}

// Every letter changes case by Unicode's simple case mapping; the byte length may change with it
// (U+0130 lower-cases to "i"), and a malformed UTF-8 sequence is kept byte for byte.
TEST(ClassExtensionsText, CaseChangesFollowUnicodeSimpleCaseMapping) {
    // Holding the helper as a function pointer lets one table cover three functions of the same
    // signature.
    struct Case {
        std::string (*helper)(std::string_view);
        const char* in;
        const char* out;
    };
    // Some literals are split because a hex escape takes in every hex digit that follows: "\xFE"
    // joined to "Ab" would be read as one longer escape. In the stray-byte case, \xC3 lacks its
    // continuation byte and is kept, while the B after it is still converted to "_b". The letter ß
    // has no single-character capital under this mapping, so it stays as it is.
    const Case cases[] = {
        {ClassExtensions::PascalToCamel, "Élan", "élan"},
        {ClassExtensions::PascalToCamel, "ΣΟΦΙΑ", "σΟΦΙΑ"},
        {ClassExtensions::PascalToCamel, "İstanbul", "istanbul"},
        {ClassExtensions::PascalToCamel, "ǄEMAL", "ǆEMAL"},
        {ClassExtensions::PascalToCamel, "\xC3", "\xC3"},
        {ClassExtensions::PascalToCamel,
         "\xFF\xFE"
         "Ab",
         "\xFF\xFE"
         "Ab"},
        {ClassExtensions::CamelCase2Underscore, "ÉtéÀParis", "été_à_paris"},
        {ClassExtensions::CamelCase2Underscore, "ΑΒΓ", "α_β_γ"},
        {ClassExtensions::CamelCase2Underscore, "straßeÜber", "straße_über"},
        {ClassExtensions::CamelCase2Underscore,
         "a\xC3"
         "B\xE2\x82",
         "a\xC3_b\xE2\x82"},
        {ClassExtensions::UnderscoreToCamel, "école_été", "écoleÉté"},
        {ClassExtensions::UnderscoreToCamel, "Ñandú_ñu", "ñandúÑu"},
        {ClassExtensions::UnderscoreToCamel, "a_ß_ǆ", "aßǄ"},
        {ClassExtensions::UnderscoreToCamel,
         "a_\xFF"
         "b",
         "a\xFF"
         "b"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.helper(c.in), c.out) << c.in;
}

TEST(ClassExtensionsText, PascalToCamelAndFileNames) {
    EXPECT_EQ(ClassExtensions::PascalToCamel("FieldName"), "fieldName");
    EXPECT_EQ(ClassExtensions::PascalToCamel(""), "");
    EXPECT_EQ(ClassExtensions::Concat({"a", "", "bc"}), "abc");
    EXPECT_EQ(ClassExtensions::Concat({}), "");
    // Only the last extension is dropped, and a dot in a folder name is not taken for one.
    EXPECT_EQ(ClassExtensions::GetFileNameOnly("dir/a.b.png"), "a.b");
    EXPECT_EQ(ClassExtensions::GetFileNameOnly("dir.x/file"), "file");
}

TEST(ClassExtensionsText, ToStringFormatIndentsMembersAndNestedArrays) {
    // The ordered type keeps "b" ahead of "a" as written; plain nlohmann::json would sort the keys
    // and change the expected text.
    const auto node = nlohmann::ordered_json::parse(R"({"b":1,"a":[1,2]})");
    EXPECT_EQ(ClassExtensions::ToStringFormat(node), "{\n"
                                                     "    \"b\": 1,\n"
                                                     "    \"a\":\n"
                                                     "    [\n"
                                                     "        1,\n"
                                                     "        2\n"
                                                     "    ]\n"
                                                     "}");
}

TEST(ClassExtensionsText, ToStringFormatOnlyFormatsContainers) {
    EXPECT_EQ(ClassExtensions::ToStringFormat(nlohmann::json(3)), "");
    EXPECT_EQ(ClassExtensions::ToStringFormat(nlohmann::json("text")), "");
    // The opening bracket breaks the line and indents before anything is known to follow, so an
    // empty array still gets an inner line of four spaces.
    EXPECT_EQ(ClassExtensions::ToStringFormat(nlohmann::json::array()), "[\n    \n]");
}

TEST(ClassExtensionsText, ToStringFormatTreatsQuotedBracketsLikeOthersButNotCommas) {
    // The comma inside the text stays put; the brace inside the text opens a level.
    const auto node = nlohmann::json::parse(R"(["x,{"])");
    // The array's bracket opens level one and the quoted brace level two, hence eight spaces
    // before the closing quote. The final bracket only steps back to level one, so it stands four
    // spaces in.
    EXPECT_EQ(ClassExtensions::ToStringFormat(node), "[\n    \"x,{\n        \"\n    ]");
    // Unbalanced closing brackets in texts do not make the indentation negative.
    EXPECT_EQ(ClassExtensions::ToStringFormatText("]]1,2"), "\n]\n]1,\n2");
}

TEST(ClassExtensionsText, IsZeroAndAnimatorHash) {
    // The limit is an absolute value strictly below 1e-10: -9e-11 counts as zero and 1e-10 itself
    // does not. A float argument gets no wider tolerance, as 1e-6f shows.
    EXPECT_TRUE(ClassExtensions::IsZero(0.0));
    EXPECT_TRUE(ClassExtensions::IsZero(-9e-11));
    EXPECT_FALSE(ClassExtensions::IsZero(1e-10));
    EXPECT_FALSE(ClassExtensions::IsZero(1e-6f));
    EXPECT_EQ(ClassExtensions::ToAnimatorHash("speed"), ClassExtensions::ToAnimatorHash(std::string("speed")));
    EXPECT_NE(ClassExtensions::ToAnimatorHash("speed"), ClassExtensions::ToAnimatorHash("skill"));
    // The constants' hashes are those of their own names.
    using H = Kelvra::Core::Consts::Hashes;
    // Each constant is paired with the text it must hash from, so changing a name or the hash
    // function on one side only fails here.
    const std::pair<int, const char*> named[] = {
        {H::hurt, "hurt"}, {H::speed, "speed"}, {H::skill, "skill"}, {H::comboStage, "comboStage"}, {H::dead, "dead"}};
    for (const auto& [hash, name] : named) EXPECT_EQ(hash, ClassExtensions::ToAnimatorHash(name)) << name;
}

}  // namespace
