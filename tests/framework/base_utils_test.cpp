#include "framework/base_utils.hpp"

#include <gtest/gtest.h>

using Kelvra::Core::BaseUtils;

namespace {

TEST(BaseUtilsPaths, FilenameWithoutExtensionAndDirname) {
    struct Case {
        const char* path;
        const char* stem;
        const char* dir;
    } cases[] = {
        {"ui/star.png", "star", "ui"}, {"star", "star", "star"}, {"a/b.c.png", "b.c", "a"},
        {"b.png", "b", "b.png"},       {"a/b", "b", "a"},        {"x/y/z.q", "z", "x/y"},
        // A "." before the last "/" belongs to a folder: no extension.
        {"a.b/c", "c", "a.b"},         {"dir/", "", "dir"},      {"", "", ""},
        {".hidden", "", ".hidden"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BaseUtils::GetFilenameWithoutExtension(c.path), c.stem) << c.path;
        EXPECT_EQ(BaseUtils::GetDirname(c.path), c.dir) << c.path;
    }
}

TEST(BaseUtilsNumbers, NumbersInGivesDigitsMostSignificantFirst) {
    EXPECT_EQ(BaseUtils::NumbersIn(123), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(BaseUtils::NumbersIn(7), (std::vector<int>{7}));
    EXPECT_EQ(BaseUtils::NumbersIn(1002), (std::vector<int>{1, 0, 0, 2}));
    EXPECT_TRUE(BaseUtils::NumbersIn(0).empty());
    EXPECT_TRUE(BaseUtils::NumbersIn(-5).empty());
}

TEST(BaseUtilsNumbers, AnimStateStartsWithNameAndNumber) {
    EXPECT_TRUE(BaseUtils::IsAnimStateStartWith("Attack0", "Attack"));
    EXPECT_TRUE(BaseUtils::IsAnimStateStartWith("Attack999", "Attack"));
    EXPECT_FALSE(BaseUtils::IsAnimStateStartWith("Attack1000", "Attack"));
    EXPECT_FALSE(BaseUtils::IsAnimStateStartWith("Attack", "Attack"));
    EXPECT_FALSE(BaseUtils::IsAnimStateStartWith("Attack07", "Attack"));
    EXPECT_FALSE(BaseUtils::IsAnimStateStartWith("Idle1", "Attack"));
}

} // namespace
