/*
 * Colours a finished hairdo by swapping layer pictures, region by region. The constructor builds
 * layers, hidden regions and pins from the style's record, and regions_ keeps the order of
 * record_.regions, so one index serves both. sprayAt() finds the region under a tap and starts two
 * runs on the bottle: one carries it there, dyes after a second and parks it, while the other
 * pumps it.
 */
#include "scenes/hair/decoration/hair_spray.h"

#include "kit/custom_actions.h"
#include "kit/scene_kit.h"

namespace wedding {
namespace {

constexpr int kNaturalColor = 0;
constexpr int kColors = 10;

constexpr int kLayerZ = 1, kRaisedLayerZ = 3, kRegionZ = 5, kBottleZ = 700;

constexpr std::string_view kBottleImage = "HS_SprayBottle.png";
/// From a region to where the bottle stands, which puts the nozzle on a level with it.
constexpr Point kBottleOffset{0, -90};
constexpr int kPresses = 4;
constexpr Seconds kPressTime = 0.3s;

}  // namespace

// The members are set in the order of the class: record_ before the body reads it, and bottle_
// before cloud_, which is created as its child.
HairSpray::HairSpray(Node* scene, ParticleSetup* particles, int style)
    : style_(style),
      record_(styleRecord(style)),
      particles_(particles),
      bottle_(createSprite(scene, kBottleImage, kParked, kBottleZ)),
      cloud_(createSprite(bottle_, "HS_Spray1.png", {-20, 180}, -1)) {
    addLayers(scene);
    addRegions(scene);
    for (const PlacedPin& pin : record_.pins) addPlacedPin(scene, pin);
    chooseColor(1);
}

void HairSpray::addLayers(Node* scene) {
    for (int layer = 1; layer <= record_.layerCount; ++layer) {
        const int z = layer < record_.firstRaisedLayer ? kLayerZ : kRaisedLayerZ;
        layers_.push_back(createSprite(scene, layerImage(kNaturalColor, layer), record_.layerPosition, z));
    }
}

void HairSpray::addRegions(Node* scene) {
    for (const HairRegion& region : record_.regions) {
        const std::string image = record_.ownRegionImages
                                      ? fmt::format("HS_DUmmyHairColor{}_0_{}.png", style_, regions_.size() + 1)
                                      : "HS_hairDummy.png";
        // Never seen: only its box, which takes the spray.
        Sprite* sprite = regions_.emplace_back(asHiddenArea(createSprite(scene, image, region.position, kRegionZ)));
        sprite->setScale(region.scale);
        sprite->setVisible(false);
    }
}

void HairSpray::chooseColor(int icon) {
    // The files of every style but the first number their colours from the other end.
    color_ = style_ == 1 ? icon : kColors + 1 - icon;
}

bool HairSpray::sprayAt(Point point) {
    if (bottle_->isBusy()) return false;
    for (std::size_t index = 0; index < regions_.size(); ++index) {
        // Hidden as they are, the regions take the spray.
        if (!regions_[index]->contains(point)) continue;
        spray(record_.regions[index]);
        return true;
    }
    return false;
}

void HairSpray::spray(const HairRegion& region) {
    // The callback runs a second later and may hold the region by reference, because the records
    // are static and last to the end of the program.
    bottle_->run(sequence(place(region.position + kBottleOffset), wait(1s), call([this, &region] { dye(region); }),
                          place(kParked)));
    pump();
}

void HairSpray::pump() {
    std::vector<Action> puffs;
    std::vector<Action> presses;
    // Even counts press and odd ones let go: down at 0 s, up at 0.3 s, down at 0.6 s, up at 0.9 s.
    // The last step thus leaves the bottle with its resting picture.
    for (int count = 0; count < kPresses; ++count) {
        const bool down = count % 2 == 0;
        puffs.push_back(sequence(ZoImageChange::create(down ? "HS_Spray2.png" : "HS_Spray3.png"), wait(kPressTime)));
        presses.push_back(sequence(call([this, down] { press(down); }), wait(kPressTime)));
    }
    cloud_->run(sequence(std::move(puffs)));
    bottle_->run(sequence(std::move(presses)));
}

void HairSpray::press(bool down) {
    playSFX("spray.mp3");
    bottle_->setImage(down ? "HS_SprayBottle1.png" : kBottleImage);
    cloud_->setPosition({-20, down ? 175 : 187});
}

void HairSpray::dye(const HairRegion& region) {
    particles_->ResetParticle(false, region.position, 0.02s, 1, true);
    // Layers count from 1 and layers_ from 0. The index is not checked, so a record may name no
    // layer above its layerCount.
    for (const int layer : region.layers) layers_[layer - 1]->setImage(layerImage(color_, layer));
}

std::string HairSpray::layerImage(int color, int layer) const {
    return fmt::format("HS_HairColor{}_{}_{}.png", style_, color, layer);
}

}  // namespace wedding
