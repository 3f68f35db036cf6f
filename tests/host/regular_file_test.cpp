/*
 * Checks that ReadRegularFile returns the whole content of a regular file up to a byte limit, and
 * an error text for everything else. Each test works in its own folder, made before it and removed
 * after it.
 */
#include "host/regular_file.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

class RegularFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running at the same time apart; a folder left by an
        // earlier process with the same id is cleared first.
        dir_ = fs::path(::testing::TempDir()) / ("twinlink_regular_file_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

TEST_F(RegularFileTest, OnlyARegularFileWithinTheLimitIsRead) {
    // The unnamed stream closes at the end of the statement, so the bytes are in the file before
    // it is read.
    std::ofstream(dir_ / "ten.txt") << "0123456789";
    const host::Result<std::string> ten = host::ReadRegularFile((dir_ / "ten.txt").string(), 10);
    ASSERT_TRUE(ten);
    EXPECT_EQ(*ten, "0123456789") << "a file of exactly the limit is read whole";
    std::ofstream(dir_ / "empty.txt");
    const host::Result<std::string> empty = host::ReadRegularFile((dir_ / "empty.txt").string(), 10);
    ASSERT_TRUE(empty);
    EXPECT_EQ(*empty, "");

    // A FIFO without a writer would block an ordinary open for ever.
    ASSERT_EQ(::mkfifo((dir_ / "fifo").c_str(), 0600), 0);
    // A sparse file of 100 MB: refused by its size, so nothing is read.
    { std::ofstream(dir_ / "big.bin"); }
    fs::resize_file(dir_ / "big.bin", 100u << 20);
    // The /proc/self/mem case gets past the file type check and fails only on reading, so it
    // covers read errors.
    const struct {
        fs::path path;
        const char* says;
    } refused[] = {
        {dir_ / "ten.txt", "longer than 9 bytes"},
        {dir_, "is a directory"},
        {dir_ / "fifo", "not a regular file"},
        {"/dev/zero", "not a regular file"},
        {"/dev/urandom", "not a regular file"},
        {dir_ / "big.bin", "longer than 1048576 bytes"},
        {dir_ / "missing.txt", "No such file or directory"},
        {"/proc/self/mem", "Input/output error"},
    };
    for (const auto& c : refused) {
        // Ten bytes against a limit of 9 is the smallest excess. The others get 1 << 20, the
        // 1048576 named in the message for big.bin.
        const std::size_t limit = c.path == dir_ / "ten.txt" ? 9 : 1u << 20;
        const host::Result<std::string> read = host::ReadRegularFile(c.path.string(), limit);
        ASSERT_FALSE(read) << c.path;
        EXPECT_NE(read.error().find(c.says), std::string::npos) << c.path << ": " << read.error();
    }
}

}  // namespace
