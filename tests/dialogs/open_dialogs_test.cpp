/*
 * Takes the list of open pop-ups through opening, reopening, closing and destruction, and compares
 * the listed names after each change. The list is reached without an object of its own, so the
 * test clears it before use.
 */
#include "dialogs/open_dialogs.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/engine.hpp"
#include "host/game_object.hpp"
#include "host/null_backend.hpp"

namespace {

using Names = std::vector<std::string>;

TEST(OpenDialogsTest, ListsThePopUpsInOpeningOrderTopLastAndForgetsDestroyedOnes) {
    host::Engine engine(std::make_unique<host::NullBackend>());
    dialogs::OpenDialogs::Clear();
    host::GameObject* rate = nullptr;
    host::GameObject* gift = nullptr;
    engine.RegisterScene("S", 0, [&] {
        rate = host::GameObject::Create("RatePage");
        gift = host::GameObject::Create("GiftBoxPopUp");
    });
    engine.LoadScene(0);
    engine.StepFrames(1);
    EXPECT_FALSE(dialogs::OpenDialogs::Any());
    dialogs::OpenDialogs::Opened(rate);
    dialogs::OpenDialogs::Opened(gift);
    EXPECT_EQ(dialogs::OpenDialogs::Names(), (Names{"RatePage", "GiftBoxPopUp"}));
    dialogs::OpenDialogs::Opened(rate);  // shown again: on top
    EXPECT_EQ(dialogs::OpenDialogs::Names(), (Names{"GiftBoxPopUp", "RatePage"}));
    dialogs::OpenDialogs::Closed(rate);
    dialogs::OpenDialogs::Closed(rate);  // closing twice is harmless
    EXPECT_EQ(dialogs::OpenDialogs::Names(), (Names{"GiftBoxPopUp"}));
    // No Closed call is made for this object: destroying it and running one frame must be enough
    // to drop it, or the list would keep naming a dead pop-up.
    host::Destroy(gift);
    engine.StepFrames(1);
    EXPECT_EQ(dialogs::OpenDialogs::Names(), Names{});
    EXPECT_FALSE(dialogs::OpenDialogs::Any());
}

}  // namespace
