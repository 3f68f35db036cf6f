/*
 * Checks an index, parsed from JSON, that tells which sheet holds an image. The text maps folders
 * to image keys, each with a src; a query is the folder and the image name without extension, and
 * the answer is the sheet's path in that folder, also without extension. Unknown images give
 * nullopt, while malformed text makes Parse return no index.
 */
#include "framework/sprite_sheet_index.hpp"

#include <gtest/gtest.h>

using Kelvra::Core::SpriteSheetIndex;

namespace {

SpriteSheetIndex Index(const char* text) {
    auto index = SpriteSheetIndex::Parse(text);
    EXPECT_TRUE(index.has_value()) << text;
    // After a failed parse the test goes on with an empty index instead of reading an empty
    // optional.
    return index.value_or(SpriteSheetIndex{});
}

TEST(SpriteSheetIndex, ImageKeyDirectoryIsDroppedAndSheetIsInTheFolder) {
    const auto index =
        Index(R"({"ui":{"icons/star.png":{"src":"atlas.png","x":3},"button.png":{"src":"ui_atlas.png"}}})");
    EXPECT_EQ(index.FindSheet("ui/star"), "ui/atlas");
    EXPECT_EQ(index.FindSheet("ui/button"), "ui/ui_atlas");
    EXPECT_EQ(index.FindSheet("ui/icons/star"), std::nullopt);
    EXPECT_EQ(index.FindSheet("ui/star.png"), std::nullopt);
    EXPECT_EQ(index.FindSheet("other/star"), std::nullopt);
}

TEST(SpriteSheetIndex, FirstEntryInTheTextWins) {
    // "z" comes before "a" in the text; a sorted reader would find the "a" folder's sheet first.
    const auto index = Index(R"({"f":{"z/dup.png":{"src":"first.png"},"a/dup.png":{"src":"second.png"}}})");
    EXPECT_EQ(index.FindSheet("f/dup"), "f/first");
}

TEST(SpriteSheetIndex, EntriesOfAnotherShapeAreSkipped) {
    const auto index =
        Index(R"({"bad":3,"f":{"a.png":[],"b.png":{"src":7},"b.jpg":{"nosrc":1},"b.gif":{"src":"s.png"}}})");
    // b.png has a src that is not text and b.jpg has none, so the search goes on to b.gif and its
    // s.png.
    EXPECT_EQ(index.FindSheet("f/b"), "f/s");
    EXPECT_EQ(index.FindSheet("f/a"), std::nullopt);
    EXPECT_EQ(Index("[1,2]").FindSheet("f/b"), std::nullopt);
    EXPECT_EQ(SpriteSheetIndex{}.FindSheet("f/b"), std::nullopt);
    EXPECT_FALSE(SpriteSheetIndex::Parse("{\"f\":").has_value());
}

}  // namespace
