// Finding the data folder relative to the program: the installed layout, the build folder,
// and neither.

#include <filesystem>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

#include "host/install_paths.hpp"

namespace {

namespace fs = std::filesystem;

class DataRootTest : public ::testing::Test {
protected:
    DataRootTest() : root_(fs::temp_directory_path() / ("twinlink_data_root_" + std::to_string(getpid()))) {
        fs::remove_all(root_);
    }
    ~DataRootTest() override {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    fs::path Make(const std::string& relative) {
        fs::create_directories(root_ / relative);
        return fs::canonical(root_ / relative);
    }
    fs::path root_;
};

TEST_F(DataRootTest, InstalledLayoutThenBuildFolderThenNone) {
    const fs::path bin = Make("prefix/bin");
    // Nothing beside the program.
    EXPECT_FALSE(host::FindDataRoot(bin).has_value());
    // share/twinlink without assets/ is not a data folder.
    Make("prefix/share/twinlink");
    EXPECT_FALSE(host::FindDataRoot(bin).has_value());
    // The build folder's copy beside the program.
    Make("prefix/bin/assets");
    EXPECT_EQ(host::FindDataRoot(bin), bin);
    // The installed layout wins over a copy beside the program.
    const fs::path share = Make("prefix/share/twinlink/assets").parent_path();
    EXPECT_EQ(host::FindDataRoot(bin), share);
}

TEST(ProgramDirectory, IsTheFolderOfThisTestProgram) {
    const auto dir = host::ProgramDirectory();
    ASSERT_TRUE(dir.has_value());
    EXPECT_TRUE(fs::is_directory(*dir));
    EXPECT_TRUE(fs::exists(*dir / "host_core_tests"));
}

}  // namespace
