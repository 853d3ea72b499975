#pragma once

#include <map>

#include "scenes/hair/board/board_record.h"

namespace wedding {

/// The hand that offers a band or a pin on a plate, with the tools, their targets and the pins that stay in the hair.
class ToolPlate {
public:
    static constexpr Seconds kReturnTime = 0.5s;

    /// Adds all that the board's tool stages need to the scene.
    ToolPlate(Node* scene, const BoardRecord& board);

    /// Brings the tool of one of the board's stages.
    void offer(const ToolUse& use);
    /// Takes the offered tool in hand if the finger is on it. True if it was.
    bool pickUp(Point finger);
    /// Moves the held tool with the finger. True if that has put it in the hair.
    bool drag(Point finger);
    /// Sends the held tool back to the plate.
    void release();

    bool isHeld() const { return held_; }
    /// Where the offered tool belongs.
    Point hintPoint() const { return use_->hint; }

    void HandPlateEntry();
    void HandPlateExit();

private:
    void addTargets(Node* scene, const ToolUse& use);
    Sprite* tool() const { return use_->image == kBandImage ? band_ : pin_; }
    bool hasArrived() const;
    void drop();

    Point shift_;
    Sprite* plate_;
    Sprite* band_;
    Sprite* pin_;
    std::map<const ToolUse*, Sprite*> targetZones_;
    std::map<const ToolUse*, Sprite*> placedPins_;

    /// What is on offer or in hand, if anything.
    const ToolUse* use_ = nullptr;
    bool held_ = false;
};

}  // namespace wedding
