#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Typeface;

struct BrokenText {
    std::vector<std::string> lines;
    /// Whether a word was wider than a line and had to be cut.
    bool cutsWord = false;
};

/// Breaks UTF-8 text at its newlines, and at blanks so that no line is wider than `width` ems; a width of 0 has no
/// limit. Only the blanks at a break are dropped.
BrokenText breakLines(std::string_view text, const Typeface& typeface, float width);

}  // namespace engine
