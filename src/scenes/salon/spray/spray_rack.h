#pragma once

#include <string>

#include "kit/prelude.h"

namespace wedding {

/// One of the bottles of colour on the spray popup's rack, with its cap.
class RackBottle {
public:
    static constexpr int kCount = 8;
    enum Frame { Standing = 1, Tipped, Pouring };

    /// Adds it to the popup. Numbers count from 1.
    RackBottle(Node* popup, int number);
    static std::string imageOf(int number, Frame frame = Standing);

    int number() const { return number_; }
    Color color() const;
    Sprite* sprite() const { return bottle_; }

    /// Takes it off the rack, and its cap off it.
    void lift(Point finger);
    void animatePouring();
    void goHome();

private:
    void throwCap(Point to);

    int number_;
    Sprite* bottle_;
    Sprite* cap_;
};

/// Has the node play a sound after a delay, and cut it off after `length`.
void playCut(Node* node, Seconds delay, std::string_view file, Seconds length);

}  // namespace wedding
