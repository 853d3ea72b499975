#pragma once

#include <array>

#include "scenes/story/decoration_scene.h"

namespace wedding {

/// The invitation: a card, a pattern for it, two stickers and a text.
class InvitationCardMaking : public DecorationScene {
public:
    static std::shared_ptr<Scene> createScene() { return Scene::holding<InvitationCardMaking>(); }
    InvitationCardMaking() : DecorationScene(kCategoryCount) {}

private:
    enum Category { kCard, kPattern, kCharacter, kDecoration, kText, kCategoryCount };

    void build() override;
    bool onTouchesBegan(const Touch& touch) override;
    void celebrate() override;

    void choose(int category);
    void nextCard();
    void nextPattern();
    /// Whether the card has given way to the pattern, whose pictures are whole cards.
    bool isPatterned() const { return art_[kPattern]->isVisible(); }

    std::array<Sprite*, kCategoryCount> thumbnails_{};
    std::array<Sprite*, kCategoryCount> art_{};
};

}  // namespace wedding
