/*
 * Shows the answers of an exchange as rows of a check box and a label, and finds the row that a
 * touch means. build makes all five rows once, and offer fills and places them anew for each
 * exchange. offer touches only the rows that it needs, so hideRows has to come before it to clear
 * a longer list and old ticks.
 */
#include "scenes/story/answer_column.h"

#include <cmath>

#include "kit/scene_kit.h"

namespace wedding {
namespace {

/// Where a row stands when the bride answers.
Point leftColumn(int row) {
    return {19 - I5_Width, 735 - 48 * row};
}

/// Where it stands when the groom does.
Point rightColumn(int row) {
    // Each row stands 3 further left than the one above: row 2 is at x 551 and y 639.
    return {557 - 3 * row, leftColumn(row).y};
}

}  // namespace

void AnswerColumn::build(Node* layer) {
    for (int row = 0; row < kRowCount; ++row) {
        auto& [box, tick] = answerBoxes_[row];
        // A row is a button, which a hand resting on it must not press.
        box = asControl(createSprite(layer, "Story_checkbox.png", leftColumn(row), 2));
        tick = createSprite(box, "Story_correct.png", box->size().center() + Point{0, 2}, 2);
        tick->setScale(0);

        Label* label = answerLabels_[row] = asControl(layer->addChild(makeNode<Label>("", Font{kStoryFont, 24}), 3));
        label->setColor(kBlack);
        label->setAnchor({-0.05f, 0.5f});  // This leaves room for the check box.
        label->setBox({450, 0});
        label->setPosition(leftColumn(row));
    }
}

void AnswerColumn::hideRows() {
    for (const auto& [box, tick] : answerBoxes_) {
        tick->setScale(0);
        box->setVisible(false);
    }
    for (Label* label : answerLabels_) label->setVisible(false);
}

void AnswerColumn::parkBoxes() {
    for (const CheckBox& row : answerBoxes_) park(row.box);
}

void AnswerColumn::offer(const Exchange& exchange, const AnswerLayout& layout, Seconds delay) {
    const auto column = exchange.answerer() == Speaker::Bride ? leftColumn : rightColumn;
    for (int row = 0; row < std::ssize(exchange.answers); ++row) {
        // An exchange may have five answers at most, as at() throws beyond the last row.
        Sprite* box = answerBoxes_.at(row).box;
        Label* label = answerLabels_.at(row);
        box->setPosition(column(row) - Point{0, layout.boxDrop});
        label->setPosition(column(row) - Point{0, layout.labelDrop});
        label->setText(std::string(exchange.answers[row].speech.text));
        if (layout.textBox) {
            // The box and the shrinking stay on the label, so a later layout without a textBox
            // still uses them.
            label->setBox(*layout.textBox);
            label->setShrinkToFit(true);
        }
        label->run(sequence(wait(delay), show()));
        box->run(sequence(wait(delay), show()));
    }
}

// Both parts of a row must accept touches, but a hit on either is enough. With no boxDrop, a touch
// at y 700 on two overlapping labels is 35 from row 0 at 735 and 13 from row 1 at 687, so row 1
// wins. An equal gap keeps the upper row.
std::optional<int> AnswerColumn::rowAt(Point point) const {
    const auto gapTo = [&](int row) { return std::abs(answerBoxes_[row].box->position().y - point.y); };
    std::optional<int> nearest;
    for (int row = 0; row < kRowCount; ++row) {
        const Sprite* box = answerBoxes_[row].box;
        const Label* label = answerLabels_[row];
        const bool isHit =
            answersTouch(*box) && answersTouch(*label) && (box->contains(point) || label->contains(point));
        if (isHit && (!nearest || gapTo(row) < gapTo(*nearest))) nearest = row;
    }
    return nearest;
}

void AnswerColumn::tick(int row) {
    // The tick grows from the scale of 0 that build and hideRows give it.
    answerBoxes_.at(row).tick->run(scaleTo(1.0f, 0.3s));
}

}  // namespace wedding
