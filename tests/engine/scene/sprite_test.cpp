/*
 * Checks which way up a sprite draws its picture, and that flipping does not move it.
 */
#include "engine/scene/sprite.h"

#include "support/stage.h"

namespace engine {
namespace {

using SpriteTest = Stage;

constexpr Color kRed{255, 0, 0};
constexpr Color kBlue{0, 0, 255};

TEST_F(SpriteTest, DrawsUprightAboutItsCentreAndFlipsInPlace) {
    Image image({40, 40});
    // Only the upper left quarter is painted, red above blue. Centred at (100, 100), its red part
    // covers x 80 to 100 and y 110 to 120.
    for (int y = 0; y < 20; ++y) std::ranges::fill(image.row(y).first(20), y < 10 ? kRed : kBlue);
    addImage("corner.png", image);
    auto* sprite = scene().add<Sprite>("corner.png");
    sprite->setPosition({100, 100});

    EXPECT_EQ(colorAt({90, 115}), kRed);
    EXPECT_EQ(colorAt({90, 105}), kBlue);
    EXPECT_EQ(colorAt({110, 115}), kBlack);

    sprite->setFlippedX(true);
    sprite->setFlippedY(true);
    EXPECT_EQ(colorAt({110, 85}), kRed);
    EXPECT_EQ(sprite->boundingBox(), (Rect{80, 80, 120, 120}));
}

}  // namespace
}  // namespace engine
