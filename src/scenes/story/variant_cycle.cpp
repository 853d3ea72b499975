/*
 * Lets the picture files decide how far a decoration's variants go. A number counts only if each
 * piece has its file; otherwise show returns to 1. With three files, a tag of 3 asks for 4 and
 * gets 1.
 */
#include "scenes/story/variant_cycle.h"

#include <algorithm>

#include "engine/storage/files.h"
#include "kit/bursts.h"
#include "kit/counters.h"

namespace wedding {

bool VariantCycle::exists(int variant) const {
    return std::ranges::all_of(
        pieces_, [variant](const Piece& piece) { return files().exists(getFormatedString(piece.files, variant)); });
}

int VariantCycle::show(int wanted) {
    const int variant = exists(wanted) ? wanted : 1;
    // Without a first variant either, the sprites keep their pictures and visibility, and 1 is
    // still returned.
    if (!exists(variant)) return variant;
    for (const Piece& piece : pieces_) {
        piece.sprite->setImage(getFormatedString(piece.files, variant));
        piece.sprite->setVisible(true);
    }
    return variant;
}

void burstOn(Sprite* picture) {
    addParticle(picture, picture->size().center());
}

}  // namespace wedding
