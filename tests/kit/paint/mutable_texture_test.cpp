/*
 * Checks a texture whose pixels are changed in memory and reach the screen when they are applied.
 * Each test starts from a zeroed 5 by 5 buffer, writes to it, and then either reads it back with
 * pixelAt or draws it as a sprite and samples the scene. pixelAt sees the working buffer at once,
 * while the sprite shows what was last applied.
 */
#include "kit/paint/mutable_texture.h"

#include "easel.h"
#include "kit/paint/pixel_packing.h"

namespace wedding {
namespace {

using enum PixelFormat;

class MutableTexture : public Stage {
protected:
    static std::shared_ptr<ZoTexture2DMutable> blank(PixelFormat format = RGBA8888, Size content = {5, 5}) {
        return ZoTexture2DMutable::initWithData(ZoTexture2DMutable::Bytes(25 * bytesPerPixel(format)), format, 5, 5,
                                                content);
    }

    /// The colour that a texture shows for one of its pixels.
    Color shown(std::shared_ptr<Texture> texture, Point pixel) {
        scene().removeAllChildren();
        scene().add<Sprite>(std::move(texture))->setAnchor({0, 0});
        // Texture rows count down from the top and scene rows up from the bottom, so row 1 of the
        // 5 is sampled at y 3.
        return colorAt({pixel.x, 4 - pixel.y});
    }
};

TEST_F(MutableTexture, EachFormatKeepsTheBitsItHasRoomFor) {
    // Low bits that do not fit are dropped: 0x1F reads back as 0x18 from five bits, while RGBA4444
    // repeats its four bits and gives 0x11. A8 stores no colour, so it reads as white.
    const struct {
        PixelFormat format;
        Color written, read;
    } cases[] = {
        {RGBA8888, {1, 2, 3, 4}, {1, 2, 3, 4}},
        {RGB565, {255, 255, 255, 0}, {248, 252, 248, 255}},
        {RGB565, {0x1F, 0x87, 0xE1, 9}, {0x18, 0x84, 0xE0, 255}},
        {A8, {1, 2, 3, 4}, {255, 255, 255, 4}},
        {RGBA4444, {0x1F, 0x80, 0xE1, 0x47}, {0x11, 0x88, 0xEE, 0x44}},
        {RGB5A1, {0x1F, 0x87, 0xE1, 1}, {0x18, 0x80, 0xE0, 255}},
        {RGB5A1, {255, 255, 255, 0}, {248, 248, 248, 0}},
    };
    for (const auto& [format, written, read] : cases) {
        const auto texture = blank(format);
        // Fractions are cut off, so (4.5, 4) and (4, 4.5) name the same pixel.
        EXPECT_TRUE(texture->setPixelAt({4.5, 4}, written));
        EXPECT_EQ(texture->pixelAt({4, 4.5}), read) << static_cast<int>(format);
        EXPECT_NE(texture->pixelAt({3, 4}), read);
    }
}

TEST_F(MutableTexture, ChangesShowOnlyOnceApplied) {
    for (const PixelFormat format : {RGBA8888, RGB565, RGBA4444, RGB5A1}) {
        const auto texture = blank(format);
        texture->setPixelAt({2, 3}, kRed);
        texture->setPixelAt({4, 1}, kBlue);
        EXPECT_THAT(shown(texture, {2, 3}), LooksLike(kBlack));
        texture->apply();
        EXPECT_FALSE(texture->isDirty());
        EXPECT_THAT(shown(texture, {2, 3}), LooksLike(kRed));
        EXPECT_THAT(shown(texture, {4, 1}), LooksLike(kBlue));
    }
}

TEST_F(MutableTexture, HasNoPixelOutsideItsContentOrWithoutAUsableBuffer) {
    const auto emptied = blank();
    emptied->setTexData({1, 2, 3});
    // -0.5 must not end up in column 0, and (6, 6) is inside the 9 by 9 content but beyond the 5
    // by 5 buffer.
    const std::pair<std::shared_ptr<ZoTexture2DMutable>, Point> cases[] = {
        {blank(), {-0.5, 3}},
        {blank(), {5, 0}},
        {blank(), {0, 5}},
        {blank(RGBA8888, {3, 3}), {3, 0}},
        {blank(RGBA8888, {9, 9}), {6, 6}},
        {blank(RGB888), {1, 1}},
        {blank(I8), {1, 1}},
        {blank(AI88), {1, 1}},
        {emptied, {0, 0}},
    };
    for (const auto& [texture, point] : cases) {
        EXPECT_FALSE(texture->setPixelAt(point, kWhite));
        EXPECT_EQ(texture->pixelAt(point), kTransparent);
        texture->apply();
    }
    EXPECT_EQ(ZoTexture2DMutable::initWithData({1, 2, 3}, RGBA8888, 5, 5, {5, 5}), nullptr);
    EXPECT_EQ(blank(PixelFormat{99}), nullptr);
}

TEST_F(MutableTexture, CopiesStandAlone) {
    const auto source = blank();
    source->fill(kGreen);
    source->setPixelAt({3, 2}, kRed);
    const auto shifted = blank();
    // The offset is where reading starts in the source: (1, 1) here comes from (3, 2), and (3, 3)
    // would come from (5, 4), which is outside, so it stays transparent.
    shifted->copy(*source, {2, 1});
    const auto plain = source->copy();
    source->fill(kBlue);
    source->apply();

    EXPECT_EQ(shifted->pixelAt({1, 1}), kRed);
    EXPECT_EQ(shifted->pixelAt({2, 3}), kGreen);
    EXPECT_EQ(shifted->pixelAt({3, 3}), kTransparent);
    // The source had not been applied when it was copied, so the copy has to show those pending
    // pixels without an apply of its own.
    EXPECT_THAT(shown(plain, {3, 2}), LooksLike(kRed));
}

}  // namespace
}  // namespace wedding
