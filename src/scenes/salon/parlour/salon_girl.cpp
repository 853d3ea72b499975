/*
 * Stacks the bride's face, make-up and wet hair as sprites on the room, then changes their
 * pictures, opacity and z as the tools are used. createCharacter has to run first, since the other
 * public methods use the sprites that it makes. Painted pictures from the close-ups go into
 * transparent holders, and setMasking then paints the cover to match what she wears. Drying runs
 * apart from this and is counted in the tag of the wet hair.
 */
#include "scenes/salon/parlour/salon_girl.h"

#include <algorithm>

#include "kit/popup/masking.h"
#include "kit/popup/snapshot.h"
#include "kit/scene_kit.h"

namespace wedding {
namespace {

struct Placement {
    Point position;
    int z;
};

/// The whites and irises, the face, the brows, the lashes, the closed eyes, the lips and the hair.
constexpr Placement kLayers[] = {{{498, 522}, 3}, {{611, 522}, 3}, {{498, 522}, 3}, {{611, 522}, 3},
                                 {{552, 335}, 3}, {{552, 566}, 7}, {{488, 528}, 7}, {{620, 528}, 7},
                                 {{554, 519}, 7}, {{553, 413}, 7}, {{574, 439}, 7}};
constexpr Point kHairPosition{574, 439};
constexpr Point kDrops[] = {{445, 324}, {364, 368}, {369, 475}, {379, 592}, {434, 671}, {531, 704},
                            {636, 681}, {708, 611}, {763, 504}, {694, 409}, {762, 348}, {669, 287}};

/// The close-ups show the face four times as large.
constexpr float kCloseUpScale = 0.25f;
constexpr float kEyeShadowScale = 0.2f;

// Wetness falls from 255 in steps of 2, so it takes only odd values on its way down. blowDry
// compares it with kDamp and kNearlyDry by equality, so both must be values that the steps hit:
// 179 comes after 38 gusts and 79 after 88.
constexpr int kSoaked = 255;
constexpr int kWetnessPerGust = 2;
constexpr int kDamp = 179;
constexpr int kNearlyDry = 79;
constexpr int kDry = 14;

/// A sprite that waits, transparent, for a picture from a close-up.
Sprite* addHolder(Node* room, Placement placement, Point scale) {
    Sprite* holder = createTransparentSprite(room, kSalonImage, placement.position, placement.z);
    holder->setScale(scale);
    return holder;
}

Sprite* addMask(Node* room, std::string_view file, Point position, float rotation = 0) {
    Sprite* mask = addCutter(room, file, position);
    mask->setScale(kCloseUpScale);
    mask->setRotation(rotation);
    return mask;
}

// The fades take no time, so this is a switch: 3.5 seconds open, 0.2 shut. Lashes and closed eyes
// run it with opposite opacities and the same waits, which keeps them in step.
Action blink(int whileOpen, int whileShut) {
    return forever(sequence(wait(3.5s), fadeTo(whileShut, 0s), wait(0.2s), fadeTo(whileOpen, 0s)));
}

}  // namespace

void SalonGirl::createCharacter(Node* room) {
    addLayers(room);
    addMakeup(room);
    addWetHair(room);
    addMasks(room);
    eyeBlinkStart();
}

void SalonGirl::addLayers(Node* room) {
    for (int index = 0; index < std::ssize(layers_); ++index) {
        // The row in kLayers, the slot in layers_ and the file number go together: Face is 5, so
        // it has slot 4 and P5_Character_5.png. A new layer in the middle would shift the numbers
        // in Part.
        const auto [position, z] = kLayers[index];
        layers_[index] = createSprite(room, fmt::format("P5_Character_{}.png", index + 1), position, z);
    }
    layer(LeftLashes)->setFlippedX(true);
    for (const Part lashes : {LeftLashes, RightLashes}) layer(lashes)->setColor(kBlack);
}

void SalonGirl::addMakeup(Node* room) {
    blush_ = createTransparentSprite(room, "P5_Blush_Use_1.png", {555, 435}, 5);
    lipImage_ = addHolder(room, {{535, 407}, 3}, {kCloseUpScale, kCloseUpScale});
    // The negative x scale mirrors the first holder, so one picture serves both eyes.
    eyeShadowImages_ = {addHolder(room, {{510, 522}, 2}, {-kEyeShadowScale, kEyeShadowScale}),
                        addHolder(room, {{595, 522}, 2}, {kEyeShadowScale, kEyeShadowScale})};
    lipDirt_ = createSprite(room, "P8_dirtLip.png", {554, 410}, 8);
    eyeDirt_ = createSprite(room, "P8_dirtEye.png", {554, 494}, 6);
}

void SalonGirl::addWetHair(Node* room) {
    wetHair_ = createSprite(room, "P8_dirtHair_1.png", kHairPosition, 8);
    wetHair_->setTag(kSoaked);
    hairWater_ = createSprite(room, "P8_dirtHairWater.png", kHairPosition, 8);
    for (const Point spot : kDrops) drops_.push_back(AddParticle(room, "DropParticle.plist", spot, false, false, 8));
}

void SalonGirl::addMasks(Node* room) {
    cover_ = addCanvas(room, 4);
    lipMask_ = addMask(room, kLipShapeImage, {553, 413});
    eyelidMasks_ = {addMask(room, kEyelidShapeImage, {492, 542}, 2), addMask(room, kEyelidShapeImage, {616, 542}, -2)};
    eyelidMasks_[0]->setFlippedX(true);
}

void SalonGirl::eyeBlinkStart() {
    for (const Part lashes : {LeftLashes, RightLashes}) layer(lashes)->run(blink(255, 0));
    // The blink waits 3.5 seconds before its first fade, so the closed eyes must be hidden here or
    // they would cover the open ones until then.
    layer(ClosedEyes)->setOpacity(0);
    layer(ClosedEyes)->run(blink(0, 255));
}

void SalonGirl::setLipImage(const std::shared_ptr<Texture>& picture) {
    showSnapshot(lipImage_, picture);
}

void SalonGirl::setEyeShadowImages(const std::shared_ptr<Texture>& picture) {
    for (Sprite* image : eyeShadowImages_) showSnapshot(image, picture);
}

void SalonGirl::wearLipstick() {
    lipDirt_->setOpacity(0);
    layer(Lips)->setImage("P5_Character_10_1.png");
    // The lips go just under the face as it stands now: to 2 while the face is at 3, or to 0 if
    // wearEyeShadow has already moved it to 1.
    layer(Lips)->setZ(layer(Face)->z() - 1);
}

void SalonGirl::wearEyeShadow(Color lashes) {
    eyeDirt_->setOpacity(0);
    // The eye shadow holders stand at 2, so the face has to drop from 3 to below them.
    layer(Face)->setZ(1);
    for (const Part part : {LeftLashes, RightLashes}) layer(part)->setColor(lashes);
}

void SalonGirl::setBlinkLashes(int choice) {
    // Choices 0 and 1 share the plain picture, while 2 gives P5_Character_92.png.
    layer(ClosedEyes)->setImage(choice < 2 ? "P5_Character_9.png" : fmt::format("P5_Character_9{}.png", choice));
}

void SalonGirl::setMasking() {
    // The face goes on first, because the holes are cut into it. The holders start transparent, so
    // an opacity of 255 tells that a picture is worn. Both eyes get theirs together, so testing
    // one is enough.
    paintCover(cover_, {layer(Face)});
    if (eyeShadowImages_[0]->opacity() == 255) paintCover(cover_, {eyelidMasks_[0], eyelidMasks_[1]});
    if (lipImage_->opacity() == 255) paintCover(cover_, {layer(Lips), lipMask_});
}

void SalonGirl::fadeBlushIn() {
    blush_->run(sequence(wait(0.3s), fadeIn(0.8s)));
}

void SalonGirl::setBlush(int shade) {
    blush_->setImage(fmt::format("P5_Blush_Use_{}.png", shade));
}

bool SalonGirl::isHairWet() const {
    return wetHair_->tag() > kDry;
}

// The tag reaches 15 after 120 gusts, which still counts as wet, and 13 after 121, which ends the
// drying.
bool SalonGirl::blowDry() {
    const int wetness = wetHair_->tag() - kWetnessPerGust;
    wetHair_->setTag(wetness);
    // The water loses only 1 a gust, so it is still partly visible when the hair is dry and has to
    // be hidden below.
    hairWater_->setOpacity(std::max(0, hairWater_->opacity() - 1));
    if (wetness == kDamp) wetHair_->setImage("P8_dirtHair_2.png");
    if (wetness == kNearlyDry) wetHair_->setImage("P8_dirtHair_3.png");
    if (isHairWet()) return false;

    wetHair_->setTag(0);
    wetHair_->setVisible(false);
    hairWater_->setVisible(false);
    for (ParticleSystem* drop : drops_) drop->stop();
    return true;
}

}  // namespace wedding
