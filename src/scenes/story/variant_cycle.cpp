#include "scenes/story/variant_cycle.h"

#include <algorithm>

#include "engine/storage/files.h"
#include "kit/bursts.h"
#include "kit/counters.h"

namespace wedding {

int VariantCycle::show(int wanted) {
    const auto exists = [wanted](const Piece& piece) { return files().exists(getFormatedString(piece.files, wanted)); };
    const int variant = std::ranges::all_of(pieces_, exists) ? wanted : 1;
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
