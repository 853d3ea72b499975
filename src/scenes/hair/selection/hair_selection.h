#pragma once

#include <array>

#include "scenes/hair/hair_scene.h"

namespace wedding {

/// Offers the hair styles, four to a page, and opens the braiding board of the one that is tapped.
class HairSelection : public HairScene {
public:
    static std::shared_ptr<Scene> createScene() { return Scene::holding<HairSelection>(); }
    HairSelection();

private:
    static constexpr int kSlots = 4;

    void build() override;
    void addButtons();

    bool onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;
    void onKeyReleased(Key /*key*/) override {}
    void pressWhatIsTouched();

    void turnPage(Sprite* arrow, int step);
    void choose(int slot);
    void leave();
    /// On the last page it may be a style that does not exist.
    int styleIn(int slot) const { return page_ * kSlots + slot + 1; }

    int page_ = 0;
    Sprite* forward_ = nullptr;
    Sprite* backward_ = nullptr;
    Sprite* toLevels_ = nullptr;
    std::array<Sprite*, kSlots> slots_{};
};

}  // namespace wedding
