#pragma once

#include <array>

#include "kit/paged_picker.h"
#include "scenes/designers/shoes/shoe_parts.h"

namespace wedding {

/// The first shoe step: a thumbnail picks a part, and two arrows step through its designs.
class ShoesDesigner : public SceneFrame {
public:
    static std::shared_ptr<Scene> createScene() { return Scene::holding<ShoesDesigner>(); }
    ShoesDesigner() : SceneFrame(kShoeStepTraits) {}

private:
    struct Part {
        /// Its tag is the design, which it keeps while it is hidden.
        Sprite* sprite = nullptr;
        Sprite* thumbnail = nullptr;
        PageArrows arrows;
        bool voicePlayed = false;
        bool arrowUsed = false;

        /// Marks the thumbnail and brings out the arrows, or undoes that.
        void setCurrent(bool current) const;
    };

    void build() override;
    bool onTouchesBegan(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;

    void createPanel();
    void createShoe();
    void pick(int part);
    /// Goes to the current part's next design (+1) or the one before (-1).
    void step(int direction);
    void showWedge(bool wedge);
    void storeShoe() const;

    std::array<Part, kShoePartCount> parts_;
    int currentPart_ = kSole;
    bool completed_ = false;
};

}  // namespace wedding
