// Texture registry: upload through the backend, bad pixel buffers, sprites cut from textures.

#include <gtest/gtest.h>

#include "host/log.hpp"
#include "host/render/textures.hpp"
#include "models_test_support.hpp"

namespace {

using models_test::ModelsTest;

class TexturesTest : public ModelsTest {};

TEST_F(TexturesTest, UploadsThroughTheBackendAndCutsSprites) {
    // Four bytes for each RGBA pixel, so a 4 x 2 sheet takes 32 bytes.
    std::vector<std::uint8_t> px(4 * 2 * 4, 0);
    px[0] = 255;  // first pixel red
    auto sheet = host::Textures::CreateSprite("sheet", px, 4, 2, 50.0f);
    ASSERT_TRUE(sheet);
    ASSERT_GT(sheet->textureId, 0);
    const auto* uploaded = backend->render().Find(sheet->textureId);
    ASSERT_NE(uploaded, nullptr);
    EXPECT_EQ(uploaded->width, 4);
    EXPECT_EQ(uploaded->rgba, px);
    EXPECT_EQ(host::Textures::FindByName("sheet")->id, sheet->textureId);
    EXPECT_FLOAT_EQ(sheet->size().x, 4.0f / 50.0f);

    // The right half of the sheet.
    auto half = host::Textures::MakeSprite(sheet->textureId, "right", {2, 0, 2, 2});
    // UVs are the rect divided by the sheet size: x runs from 2/4 = 0.5 to (2+2)/4 = 1, and y ends
    // at 2/2 = 1.
    EXPECT_FLOAT_EQ(half->uvMin().x, 0.5f);
    EXPECT_FLOAT_EQ(half->uvMax().x, 1.0f);
    EXPECT_FLOAT_EQ(half->uvMax().y, 1.0f);

    // Destroying by id must clear both sides, the backend's pixels and the registry entry.
    host::Textures::Destroy(sheet->textureId);
    EXPECT_EQ(backend->render().Find(sheet->textureId), nullptr);
    EXPECT_EQ(host::Textures::Find(sheet->textureId), nullptr);
}

TEST_F(TexturesTest, PixelsThatDoNotMatchTheSizeAreRefused) {
    host::LogCapture log;
    const struct {
        std::size_t bytes;
        int w, h;
    } cases[] = {{15, 2, 2}, {16, 0, 4}, {16, -2, -2}, {0, 0, 0}};
    // 2 x 2 needs 16 bytes, so 15 is one short. The other cases guard the arithmetic: -2 * -2 * 4
    // is also 16 and 0 x 0 matches an empty buffer, so a check of the product alone would let them
    // through.
    for (const auto& c : cases) {
        EXPECT_EQ(host::Textures::Create("bad", std::vector<std::uint8_t>(c.bytes), c.w, c.h), 0);
    }
    EXPECT_EQ(backend->render().liveCount(), 0u);
    EXPECT_EQ(host::Textures::count(), 0u);
    EXPECT_TRUE(log.Contains(host::LogLevel::Error, "do not make 2 x 2 RGBA pixels"));
}

}  // namespace
