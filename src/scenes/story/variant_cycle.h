#pragma once

#include <string>
#include <vector>

#include "kit/prelude.h"

namespace wedding {

/// The numbered pictures of one decoration, which may be made of several sprites. There are as many variants as there
/// are files, from 1 on, so a new design needs no change of code.
class VariantCycle {
public:
    struct Piece {
        Sprite* sprite;
        /// A printf pattern, such as "Chair_%d.png".
        std::string files;
    };

    /// The number of the variant is kept in the tag of `counter`.
    VariantCycle(Node* counter, std::vector<Piece> pieces) : counter_(counter), pieces_(std::move(pieces)) {}

    /// For a tag that names the variant on show: goes on to the next one, or back to the first.
    void advanceAndShow() { counter_->setTag(show(counter_->tag() + 1)); }
    /// The same for a tag that names the variant to come.
    void showAndAdvance() { counter_->setTag(show(counter_->tag()) + 1); }

private:
    bool exists(int variant) const;
    /// Falls back on the first variant, and returns the number that it settled on.
    int show(int wanted);

    Node* counter_;
    std::vector<Piece> pieces_;
};

/// The tool burst in the middle of a picture that has just changed.
void burstOn(Sprite* picture);

}  // namespace wedding
