// The error convention's result type: a value or a message, and misuse as a programmer error.

#include "host/result.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace {

host::Result<int> Half(int n) {
    if (n % 2 != 0) return host::Fail(std::to_string(n) + " is odd");
    return n / 2;
}

// A failure passes on through a caller with its own words added.
host::Result<int> Quarter(int n) {
    const host::Result<int> half = Half(n);
    if (!half) return host::Fail("a quarter of " + std::to_string(n) + ": " + half.error());
    return Half(*half);
}

TEST(ResultTest, HoldsAValueOrTheMessageAndPassesAFailureOn) {
    const host::Result<int> four = Quarter(16);
    ASSERT_TRUE(four);
    EXPECT_EQ(*four, 4);
    const host::Result<int> odd = Quarter(7);
    ASSERT_FALSE(odd);
    EXPECT_EQ(odd.error(), "a quarter of 7: 7 is odd");

    // A value that only moves.
    host::Result<std::unique_ptr<int>> owned = std::make_unique<int>(7);
    std::unique_ptr<int> taken = std::move(owned).value();
    EXPECT_EQ(*taken, 7);
    // A string value is not mistaken for a message.
    const host::Result<std::string> text = std::string("text");
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, "text");
}

TEST(ResultTest, AnErrorOfItsOwnTypeCarriesMoreThanTheMessage) {
    struct AtLine {
        int line;
        std::string message;
    };
    const host::Result<int, AtLine> bad = host::FailWith(AtLine{3, "no such command"});
    ASSERT_FALSE(bad);
    EXPECT_EQ(bad.error().line, 3);
    EXPECT_EQ(bad.error().message, "no such command");
}

TEST(ResultTest, AskingAFailureForItsValueOrASuccessForItsErrorIsAProgrammerError) {
    const host::Result<int> odd = Half(3);
    EXPECT_THROW((void)odd.value(), std::logic_error);
    EXPECT_THROW((void)Half(2).error(), std::logic_error);

    const host::Status ok = host::Ok();
    EXPECT_TRUE(ok);
    EXPECT_THROW((void)ok.error(), std::logic_error);
    const host::Status failed = host::Fail("the disk is full");
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.error(), "the disk is full");
}

}  // namespace
