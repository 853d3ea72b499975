#pragma once

#include <array>
#include <memory>

#include "engine/particles/particle_system.h"
#include "engine/scene/render_texture.h"
#include "kit/prelude.h"

namespace wedding {

/// The shapes of the lips and of an eyelid, at the size of their close-ups.
inline constexpr std::string_view kLipShapeImage = "P5_LP_lip_1.png";
inline constexpr std::string_view kEyelidShapeImage = "P5_EP_eyeShadow_1.png";
inline constexpr std::string_view kSalonImage = "P5_BG.png";

/// The bride in the salon's chair: the layers of her face and hair, and what the tools do to them.
class SalonGirl {
public:
    /// Adds her to the picture of the room.
    void createCharacter(Node* room);

    /// These take a window-sized picture from a close-up, which shows once the mask has been cut for it.
    void setLipImage(const std::shared_ptr<Texture>& picture);
    void setEyeShadowImages(const std::shared_ptr<Texture>& picture);
    /// These clean the lips or the eyes, and bring their painted picture in front of the face.
    void wearLipstick();
    void wearEyeShadow(Color lashes);
    /// Gives the closed eyes the lashes of an eyelash item, counted from 0.
    void setBlinkLashes(int choice);
    /// Lays a copy of the face over the painted pictures, with holes for those that she wears.
    void setMasking();

    void fadeBlushIn();
    /// Shades count from 1.
    void setBlush(int shade);

    bool isHairWet() const;
    /// One gust of the dryer. True if it was the last that the hair needed.
    bool blowDry();

private:
    /// Numbered like their files.
    enum Part { Face = 5, LeftLashes = 7, RightLashes, ClosedEyes, Lips };

    Sprite* layer(Part part) const { return layers_[part - 1]; }
    void addLayers(Node* room);
    void addMakeup(Node* room);
    void addWetHair(Node* room);
    void addMasks(Node* room);
    void eyeBlinkStart();

    std::array<Sprite*, 11> layers_{};
    Sprite* blush_ = nullptr;
    Sprite* lipImage_ = nullptr;
    std::array<Sprite*, 2> eyeShadowImages_{};
    Sprite* lipDirt_ = nullptr;
    Sprite* eyeDirt_ = nullptr;

    /// Its tag is its wetness.
    Sprite* wetHair_ = nullptr;
    Sprite* hairWater_ = nullptr;
    std::vector<ParticleSystem*> drops_;

    RenderTexture* cover_ = nullptr;
    Sprite* lipMask_ = nullptr;
    std::array<Sprite*, 2> eyelidMasks_{};
};

}  // namespace wedding
