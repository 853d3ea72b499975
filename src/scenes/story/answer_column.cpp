#include "scenes/story/answer_column.h"

#include <cmath>

#include "kit/scene_kit.h"

namespace wedding {
namespace {

Point rowPosition(Speaker answerer, int row) {
    const auto steps = static_cast<float>(row);
    return {answerer == Speaker::Bride ? 19 - I5_Width : 557 - 3 * steps, 735 - 48 * steps};
}

}  // namespace

void AnswerColumn::build(Node* layer) {
    for (int index = 0; auto& [box, tick, label] : rows_) {
        const Point position = rowPosition(Speaker::Bride, index++);
        box = createSprite(layer, "Story_checkbox.png", position, 2);
        tick = createSprite(box, "Story_correct.png", box->size().center() + Point{0, 2}, 2);
        tick->setScale(0);

        label = layer->addChild(makeNode<Label>("", Font{kStoryFont, 24}), 3);
        label->setColor(kBlack);
        label->setAnchor({-0.05f, 0.5f});  // This leaves room for the check box.
        label->setBox({450, 0});
        label->setPosition(position);
    }
}

void AnswerColumn::hideRows() {
    for (const auto& [box, tick, label] : rows_) {
        tick->setScale(0);
        box->setVisible(false);
        label->setVisible(false);
    }
}

void AnswerColumn::parkBoxes() {
    for (const Row& row : rows_) park(row.box);
}

void AnswerColumn::offer(const Exchange& exchange, const AnswerLayout& layout, Seconds delay) {
    for (int index = 0; index < std::ssize(exchange.answers); ++index) {
        const Row& row = rows_.at(index);
        const Point position = rowPosition(exchange.answerer(), index);
        row.box->setPosition(position - Point{0, layout.boxDrop});
        row.label->setPosition(position - Point{0, layout.labelDrop});
        row.label->setText(std::string(exchange.answers[index].speech.text));
        if (layout.textBox) {
            row.label->setBox(*layout.textBox);
            row.label->setShrinkToFit(true);
        }
        row.label->run(sequence(wait(delay), show()));
        row.box->run(sequence(wait(delay), show()));
    }
}

std::optional<int> AnswerColumn::rowAt(Point point) const {
    const auto gapTo = [&](int row) { return std::abs(rows_[row].box->position().y - point.y); };
    std::optional<int> nearest;
    for (int index = 0; index < std::ssize(rows_); ++index) {
        const Row& row = rows_[index];
        const bool isHit = row.box->isVisible() && (row.box->contains(point) || row.label->contains(point));
        if (isHit && (!nearest || gapTo(index) < gapTo(*nearest))) nearest = index;
    }
    return nearest;
}

void AnswerColumn::tick(int row) {
    rows_.at(row).tick->run(scaleTo(1.0f, 0.3s));
}

}  // namespace wedding
