#pragma once

#include <vector>

#include "kit/bursts.h"
#include "scenes/hair/decoration/style_records.h"

namespace wedding {

/// The bride's finished hair, and the bottle that colours it region by region.
class HairSpray {
public:
    /// Adds the bottle and the style's layers, regions and pins to the scene.
    HairSpray(Node* scene, ParticleSetup* particles, int style);

    /// Fills the bottle with the colour of an icon, counted from 1. It starts with the first.
    void chooseColor(int icon);
    /// Sprays the first region at a point of the scene, unless the bottle is at work. True if it began to.
    bool sprayAt(Point point);

private:
    void addLayers(Node* scene);
    void addRegions(Node* scene);

    void spray(const HairRegion& region);
    void pump();
    void press(bool down);
    void dye(const HairRegion& region);
    std::string layerImage(int color, int layer) const;

    int style_;
    const StyleRecord& record_;
    ParticleSetup* particles_;
    Sprite* bottle_;
    Sprite* cloud_;
    std::vector<Sprite*> layers_;
    std::vector<Sprite*> regions_;
    int color_ = 0;
};

}  // namespace wedding
