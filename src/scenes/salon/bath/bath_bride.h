#pragma once

#include <vector>

#include "kit/prelude.h"

namespace wedding {

/// The bride in her bathing wrap, with the foam and the drops of water on her. Its space is the scene's.
class BathBride : public Layer {
public:
    void init();

    const Sprite* body() const { return body_; }
    /// A foam's opacity is how much of it there is, and its box is where it is rubbed in and rinsed out.
    Sprite* hairFoam() const { return hairFoam_; }
    Sprite* bodyFoam() const { return bodyFoam_; }

    /// Opens her eyes, and has her blink from then on.
    void StartEyeBlink();
    /// Shuts her eyes.
    void StopEyeBlink();
    bool isBlinking() const { return closedEyes_->isBusy(); }

    /// These show and hide the drops in an area.
    void wet(const Rect& area);
    void wipe(const Rect& area);
    bool isWet() const;

private:
    void addDrop(Point point);

    Sprite* body_ = nullptr;
    Sprite* closedEyes_ = nullptr;
    Sprite* hairFoam_ = nullptr;
    Sprite* bodyFoam_ = nullptr;
    std::vector<Sprite*> drops_;
};

}  // namespace wedding
