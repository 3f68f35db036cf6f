#include "host/data_dir.hpp"

#include "host/prefs_test_support.hpp"

#include <gtest/gtest.h>

#include <fstream>

namespace host {
namespace {

namespace fs = std::filesystem;

TEST(DataDirTest, ResolvesGivenThenXdgThenHome) {
    struct Case {
        std::optional<fs::path> given;
        const char* xdg;
        const char* home;
        fs::path expected;
    };
    const Case cases[] = {
        {fs::path("/data/given"), "/xdg", "/home/p", "/data/given"},
        {std::nullopt, "/xdg", "/home/p", "/xdg/twinlink"},
        {std::nullopt, "", "/home/p", "/home/p/.local/share/twinlink"},
        {std::nullopt, nullptr, "/home/p", "/home/p/.local/share/twinlink"},
        {std::nullopt, "relative/xdg", "/home/p", "/home/p/.local/share/twinlink"},
        {std::nullopt, nullptr, nullptr, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.string());
        EXPECT_EQ(ResolveDataDir(c.given, c.xdg, c.home), c.expected);
    }
}

TEST(DataDirTest, CreatesAMissingFolderAndRejectsAFile) {
    testing::TempDir tmp;
    const fs::path nested = tmp.path() / "a" / "b" / "twinlink";
    const DataDir made = EnsureDataDir(nested);
    ASSERT_TRUE(made.ok()) << made.error;
    EXPECT_EQ(made.path, nested);
    EXPECT_TRUE(fs::is_directory(nested));
    EXPECT_TRUE(EnsureDataDir(nested).ok()); // already there

    const fs::path file = tmp.path() / "file";
    std::ofstream(file) << "x";
    const DataDir bad = EnsureDataDir(file);
    EXPECT_FALSE(bad.ok());
    EXPECT_TRUE(bad.path.empty());
    EXPECT_NE(bad.error.find(file.string()), std::string::npos) << bad.error;

    EXPECT_FALSE(PrepareDataDir(fs::path()).ok());
}

} // namespace
} // namespace host
