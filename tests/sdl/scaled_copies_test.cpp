// Scaled copies of the software renderer: made for sizes that last, area-averaged, released
// when idle or over budget.

#include "host/sdl/scaled_copies.hpp"
#include "sdl/sdl_test_support.hpp"

namespace {

class ScaledCopiesTest : public ::testing::Test {
protected:
    ScaledCopiesTest() {
        sdl_test::UseDummyDrivers();
        SDL_InitSubSystem(SDL_INIT_VIDEO);
        window = SDL_CreateWindow("t", 0, 0, 64, 64, SDL_WINDOW_HIDDEN);
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    ~ScaledCopiesTest() override {
        SDL_DestroyRenderer(renderer);
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    // A 16 x 16 texture: black and white columns on the left half, transparent on the right.
    std::vector<std::uint8_t> Pixels() const {
        std::vector<std::uint8_t> px(16 * 16 * 4, 0);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 8; ++x) {
                std::uint8_t* p = &px[(y * 16 + x) * 4];
                p[0] = p[1] = p[2] = (x % 2) ? 255 : 0;
                p[3] = 255;
            }
        return px;
    }
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
};

TEST_F(ScaledCopiesTest, SizesThatLastGetAnAveragedCopyAnimatedOnesDoNot) {
    host::sdl::ScaledCopies copies(renderer);
    const auto px = Pixels();
    copies.Keep(1, px.data(), 16, 16);
    const SDL_Rect left{0, 0, 8, 16};
    EXPECT_EQ(copies.Get(1, left, 4, 8).texture, nullptr);  // first frame: drawn scaled
    EXPECT_EQ(copies.Get(1, left, 4, 8).texture, nullptr);  // same frame again
    copies.EndFrame();
    const auto copy = copies.Get(1, left, 4, 8);
    ASSERT_NE(copy.texture, nullptr);
    EXPECT_TRUE(copy.opaque);
    EXPECT_EQ(copies.Get(1, left, 4, 8).texture, copy.texture);  // reused
    // The copy averages the columns to grey instead of picking one of them.
    SDL_SetRenderDrawColor(renderer, 255, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_Rect at{0, 0, 4, 8};
    SDL_RenderCopy(renderer, copy.texture, nullptr, &at);
    std::uint8_t rgba[4];
    SDL_Rect one{1, 1, 1, 1};
    ASSERT_EQ(SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_RGBA32, rgba, 4), 0);
    EXPECT_NEAR(rgba[0], 128, 3);
    EXPECT_NEAR(rgba[1], 128, 3);

    // A size that changes every frame never gets a copy.
    for (int frame = 0; frame < 5; ++frame) {
        EXPECT_EQ(copies.Get(1, left, 5 + frame, 9 + frame).texture, nullptr);
        copies.EndFrame();
    }
    // The transparent half is not opaque; transparent pixels do not darken its edge.
    copies.Get(1, SDL_Rect{4, 0, 8, 16}, 4, 8);
    copies.EndFrame();
    EXPECT_FALSE(copies.Get(1, SDL_Rect{4, 0, 8, 16}, 4, 8).opaque);
    EXPECT_EQ(copies.copies(), 2u);
    copies.Forget(1);
    EXPECT_EQ(copies.copies(), 0u);
    EXPECT_EQ(copies.pixels(), 0u);
    EXPECT_EQ(copies.Get(1, left, 4, 8).texture, nullptr);  // no pixels any more
}

TEST_F(ScaledCopiesTest, IdleCopiesGoAndTheBudgetHolds) {
    host::sdl::ScaledCopies copies(renderer, /*pixelBudget=*/100);
    const auto px = Pixels();
    copies.Keep(1, px.data(), 16, 16);
    auto make = [&](int w, int h) {
        copies.Get(1, SDL_Rect{0, 0, 16, 16}, w, h);
        copies.EndFrame();
        return copies.Get(1, SDL_Rect{0, 0, 16, 16}, w, h).texture;
    };
    ASSERT_NE(make(6, 6), nullptr);  // 36 pixels
    ASSERT_NE(make(5, 5), nullptr);  // 61
    ASSERT_NE(make(7, 7), nullptr);  // 110 > 100: the oldest goes
    EXPECT_LE(copies.pixels(), 100u);
    EXPECT_EQ(copies.copies(), 2u);
    EXPECT_EQ(make(11, 11), nullptr);  // more than half the budget: never kept
    for (int i = 0; i < 200; ++i) copies.EndFrame();
    EXPECT_EQ(copies.copies(), 0u);
}

// The budget follows the output: the copies one 1080 x 1920 frame uses (a background the size
// of the output, a pop-up's dimming over it, a half-height panel) all stay there, where the
// smallest budget holds only some and would make the others again every frame; a smaller output's
// budget lets the least recently used copies go.
TEST_F(ScaledCopiesTest, TheBudgetFollowsTheOutputSoAFrameOfFullWindowImagesIsKept) {
    using host::sdl::ScaledCopies;
    EXPECT_EQ(ScaledCopies::BudgetFor(540, 960), ScaledCopies::kMinBudget);
    EXPECT_EQ(ScaledCopies::BudgetFor(1080, 1920), ScaledCopies::kLayersPerFrame * 1080u * 1920u);
    EXPECT_EQ(ScaledCopies::BudgetFor(0, -5), ScaledCopies::kMinBudget);

    const auto px = Pixels();
    const SDL_Point sizes[] = {{1080, 1920}, {1079, 1920}, {1080, 960}};
    auto frames = [&](ScaledCopies& copies) {
        copies.Keep(1, px.data(), 16, 16);
        int kept = 0;
        for (int frame = 0; frame < 3; ++frame) {
            kept = 0;
            for (SDL_Point s : sizes) kept += copies.Get(1, SDL_Rect{0, 0, 16, 16}, s.x, s.y).texture != nullptr;
            copies.EndFrame();
        }
        return kept;
    };
    ScaledCopies small(renderer);
    EXPECT_LT(frames(small), 3);
    ScaledCopies big(renderer, ScaledCopies::BudgetFor(1080, 1920));
    EXPECT_EQ(frames(big), 3);
    ASSERT_NE(big.Get(1, SDL_Rect{0, 0, 16, 16}, 1080, 960).texture, nullptr);  // the latest used
    big.SetBudget(1080u * 1920u + 1080u * 960u);  // room for two: one used longest ago goes
    EXPECT_EQ(big.copies(), 2u);
    EXPECT_LE(big.pixels(), big.budget());
    EXPECT_NE(big.Get(1, SDL_Rect{0, 0, 16, 16}, 1080, 960).texture, nullptr);
}

}  // namespace
