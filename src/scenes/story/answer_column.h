#pragma once

#include <array>
#include <optional>

#include "engine/text/label.h"
#include "scenes/story/conversation_script.h"

namespace wedding {

/// The typeface of the phone conversation.
inline constexpr const char* kStoryFont = "Satisfy-Regular.ttf";

/// How the answers of one exchange stand in their rows.
struct AnswerLayout {
    /// How far below its row a check box stands, and how far a label.
    float boxDrop = 0;
    float labelDrop = 0;
    /// What the text shrinks to fit. Without it, a label keeps the box that it has.
    std::optional<Size> textBox;
};

/// The answers to choose from: rows of a check box and a label, above the head of the one who answers.
class AnswerColumn {
public:
    /// Adds the rows to the layer.
    void build(Node* layer);

    /// Hides every row and takes its tick away.
    void hideRows();
    /// Lays out the answers of an exchange, and shows them after the delay.
    void offer(const Exchange& exchange, const AnswerLayout& layout, Seconds delay);
    /// Moves every check box off the screen.
    void parkBoxes();

    /// The shown row at a point of the layer. Labels may overlap; then it is the row whose check box is nearest in y.
    std::optional<int> rowAt(Point point) const;
    void tick(int row);

private:
    static constexpr int kRowCount = 5;

    struct CheckBox {
        Sprite* box = nullptr;
        Sprite* tick = nullptr;
    };

    std::array<CheckBox, kRowCount> answerBoxes_;
    std::array<Label*, kRowCount> answerLabels_{};
};

}  // namespace wedding
