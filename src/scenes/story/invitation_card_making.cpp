/*
 * Builds an invitation from five categories, each with a thumbnail and one picture on the card. A
 * tap goes through choose, which marks the category as used and steps its picture; the base class
 * calls celebrate after all five. Card and pattern depend on each other: a pattern's picture shows
 * the whole card, so its file name needs both numbers, and these are read from the tags of the two
 * sprites.
 */
#include "scenes/story/invitation_card_making.h"

#include "kit/scene_kit.h"
#include "scenes/story/variant_cycle.h"

namespace wedding {
namespace {

// The rows follow the Category enum, which indexes this table as well as thumbnails_ and art_.
constexpr CategoryLayout kCategories[] = {
    {665, "Invitation_Card_1.png", {572, 430}, "Select a beautiful design.mp3"},
    {538, "Invitation_CardPattern_1_1.png", {572, 430}, "Select a beautiful design.mp3"},
    {414, "Invitation_CardChacter_10.png", {691, 314}, "Select a nice sticker.mp3"},
    {287, "Invitation_CardDecoration_1.png", {568, 429}, "Select a nice sticker.mp3"},
    {160, "Invitation_Text_1.png", {460, 282}, "Pick some text for invitation.mp3"},
};

// Shows a picture before moving on to the next, since a sticker is hidden until its first tap. A
// card is on view already, so nextCard moves on first.
void nextSticker(Sprite* sticker, const char* files) {
    VariantCycle(sticker, {{sticker, files}}).showAndAdvance();
    burstOn(sticker);
}

}  // namespace

void InvitationCardMaking::build() {
    createBackground(this, "Inviation_Bg_Ipad.png");
    addLevelButton({.position = {960 + I5_Width, 623}, .z = 3, .stopsEffects = false});
    addPreviousButton({.image = "LS_back.png", .position = kParked, .z = 10, .press = kSoftPress});
    addNextButton({.position = {960 + I5_Width, 423}, .z = 3, .stopsEffects = false});

    for (int category = 0; category < kCategoryCount; ++category) {
        const CategoryLayout& layout = kCategories[category];
        thumbnails_[category] = asControl(createSprite(this, fmt::format("Invitation_MainThumb_{}.png", category + 1),
                                                       {62 - I5_Width, layout.thumbnailY}, 3));
        // The card changes only at its thumbnails.
        art_[category] = asScenery(createSprite(this, layout.startImage, layout.position, 1));
        // The scene opens with a plain card; pattern, stickers and text stay hidden until they are
        // picked.
        art_[category]->setVisible(category == kCard);
        // The card's tag of 1 matches its start image, "Invitation_Card_1.png", and nextPattern
        // puts it into a file name. The pattern's 0 says that none has been picked yet.
        art_[category]->setTag(category == kCard ? 1 : 0);
    }
    PlayVocal(this, 1s, "lets make a invitation card.mp3");
}

bool InvitationCardMaking::onTouchesBegan(const Touch& /*touch*/) {
    if (tapNavButtons()) return false;
    if (const auto category = touchedIdleButton(thumbnails_)) choose(*category);
    return true;
}

void InvitationCardMaking::choose(int category) {
    TapButtonSound();
    thumbnails_[category]->run(easeBounceOut(pulse(0.8f, 0.2s, 0.1s)));
    introduce(category, 0.1s, kCategories[category].voice);
    // Done before the finger lifts, which is when the base class looks whether all categories are
    // used.
    markUsed(category);

    switch (category) {
        case kCard: return nextCard();
        case kPattern: return nextPattern();
        case kCharacter: return nextSticker(art_[kCharacter], "Invitation_CardChacter_%d.png");
        case kDecoration: return nextSticker(art_[kDecoration], "Invitation_CardDecoration_%d.png");
        // Stands for kText, the one category left, as the index comes from the five thumbnails.
        default: return nextSticker(art_[kText], "Invitation_Text_%d.png");
    }
}

void InvitationCardMaking::nextCard() {
    // The count stays with the card even when the pattern is the sprite that changes, so the
    // card's number is still right for the next pattern. With pattern 2 on show the files are
    // "Invitation_CardPattern_2_%d.png", and the card's number fills the gap.
    Sprite* card = art_[kCard];
    Sprite* shown = isPatterned() ? art_[kPattern] : card;
    const std::string files =
        isPatterned() ? fmt::format("Invitation_CardPattern_{}_%d.png", shown->tag()) : "Invitation_Card_%d.png";
    VariantCycle(card, {{shown, files}}).advanceAndShow();
    burstOn(shown);
}

void InvitationCardMaking::nextPattern() {
    Sprite* card = art_[kCard];
    Sprite* pattern = art_[kPattern];
    // The pattern's picture replaces the card's. From here on isPatterned holds, as nothing hides
    // the pattern again, and nextCard changes the pattern's sprite instead.
    card->setVisible(false);
    // The reverse of nextCard: the card's number is fixed and the pattern's varies. With card 3
    // the files are "Invitation_CardPattern_%d_3.png".
    VariantCycle(pattern, {{pattern, fmt::format("Invitation_CardPattern_%d_{}.png", card->tag())}}).advanceAndShow();
    burstOn(pattern);
}

void InvitationCardMaking::celebrate() {
    PlayVocal(this, 0.5s, "Wow Card is ready, it looks very nice.mp3");
    ScaleContinueousEffects(levelButton());
}

}  // namespace wedding
