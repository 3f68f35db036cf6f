/*
 * Checks a bag of named values of mixed types. Create takes alternating keys and values,
 * CreateFromItems does the same from a list of boxed items, and the typed readers then demand the
 * exact key and the exact stored type. The tests pin down which failure raises which exception and
 * which ones are reported quietly.
 */
#include "framework/general_options.hpp"

#include <gtest/gtest.h>

#include <any>
#include <string>

using Kelvra::Core::GeneralOptions;

namespace {
enum class Level { Normal = 0, Hard = 1 };
}

TEST(GeneralOptions, CreateKeepsEachValueWithItsType) {
    // Eight arguments form four pairs, hence size 4. A key may be a literal or a std::string.
    auto options = GeneralOptions::Create("difficultLevel", Level::Hard, "isSavedGame", true, "name", "Home",
                                          std::string("count"), 3);
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->size(), 4u);
    EXPECT_EQ(options->Get<Level>("difficultLevel"), Level::Hard);
    EXPECT_TRUE(options->Get<bool>("isSavedGame"));
    EXPECT_EQ(options->Get<std::string>("name"), "Home");  // literals are stored as std::string
    EXPECT_EQ(options->Get<int>("count"), 3);
    EXPECT_EQ(GeneralOptions::Create()->size(), 0u);
}

TEST(GeneralOptions, CreateRejectsBadItemLists) {
    struct Case {
        const char* what;
        std::vector<std::any> items;
        std::string message;  // empty: only the exception type is checked
    };
    const Case cases[] = {
        {"odd count", {std::string("a"), 1, std::string("b")}, "Number of items not even!"},
        {"single item", {std::string("a")}, "Number of items not even!"},
        {"key not a string", {std::string("a"), 1, 2, 3}, ""},
        {"duplicate key", {std::string("a"), 1, std::string("a"), 2}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            GeneralOptions::CreateFromItems(c.items);
            // Reached when nothing was thrown. An exception of another type passes the handler
            // below and fails the test too.
            ADD_FAILURE() << "no exception";
        } catch (const std::invalid_argument& e) {
            if (!c.message.empty()) {
                EXPECT_EQ(std::string(e.what()), c.message);
            }
        }
    }
    // The variadic form compiles with an odd number of arguments and rejects them at run time,
    // just like the list form.
    EXPECT_THROW(GeneralOptions::Create("a", 1, "b"), std::invalid_argument);
}

TEST(GeneralOptions, KeysAreExactAndReadsAreChecked) {
    auto options = GeneralOptions::Create("gameMode", 2);
    EXPECT_FALSE(options->Contains("GameMode"));
    EXPECT_FALSE(options->Contains("gameMode "));
    EXPECT_EQ(options->TryGet<int>("gameMode") != nullptr, true);
    EXPECT_EQ(options->TryGet<float>("gameMode"), nullptr);  // another type reads as missing
    // A wrong key and a wrong type fail differently: the first is out of range, the second a bad
    // cast. Even long is refused for a stored int, since std::any does not convert.
    EXPECT_THROW(options->Get<int>("GameMode"), std::out_of_range);
    EXPECT_THROW(options->Get<long>("gameMode"), std::bad_any_cast);
    EXPECT_EQ(options->GetOr<int>("missing", 7), 7);

    // Add refuses a key that is present, while Set overwrites it. The value is therefore 3 only
    // after the second call.
    EXPECT_THROW(options->Add("gameMode", 3), std::invalid_argument);
    options->Set("gameMode", 3);
    EXPECT_EQ(options->Get<int>("gameMode"), 3);
    // The result tells whether something was removed, so a repeated call returns false and does
    // not throw.
    EXPECT_TRUE(options->Remove("gameMode"));
    EXPECT_FALSE(options->Remove("gameMode"));
    EXPECT_TRUE(options->empty());
}
