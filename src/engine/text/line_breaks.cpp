/*
 * Fills lines greedily, one paragraph at a time: each line takes the longest start that fits,
 * measured at word ends first and at character ends only when not even the first word fits. The
 * work is done on views of the caller's text, and only finished lines are copied.
 */
#include "engine/text/line_breaks.h"

#include <algorithm>

#include "engine/text/typeface.h"

namespace engine {
namespace {

std::size_t skipBlanks(std::string_view text, std::size_t from) {
    return std::min(text.find_first_not_of(' ', from), text.size());
}

// Blanks before the word are passed first, so a call that starts at the previous word's end still
// moves forward.
std::size_t endOfWord(std::string_view text, std::size_t from) {
    return std::min(text.find(' ', skipBlanks(text, from)), text.size());
}

std::size_t endOfCharacter(std::string_view text, std::size_t from) {
    const auto continues = [](char byte) { return (byte & 0xC0) == 0x80; };
    return std::find_if_not(text.begin() + from + 1, text.end(), continues) - text.begin();
}

/// The length of the longest start of the text that fits, going from one `nextEnd` to the next.
std::size_t fittingLength(std::string_view text, const Typeface& typeface, float width, auto nextEnd) {
    std::size_t length = 0;
    while (length < text.size()) {
        const std::size_t longer = nextEnd(text, length);
        if (typeface.width(text.substr(0, longer)) > width) break;
        length = longer;
    }
    return length;
}

void addParagraph(BrokenText& broken, std::string_view text, const Typeface& typeface, float width) {
    // The body runs once even for an empty paragraph, so a blank line in the text keeps its place.
    do {
        std::size_t length = width > 0 ? fittingLength(text, typeface, width, endOfWord) : text.size();
        if (length == 0 && !text.empty()) {
            // At least one character is taken, however narrow the width, or the loop would never
            // end.
            length = std::max(fittingLength(text, typeface, width, endOfCharacter), endOfCharacter(text, 0));
            broken.cutsWord = true;
        }
        broken.lines.emplace_back(text.substr(0, length));
        text.remove_prefix(skipBlanks(text, length));
    } while (!text.empty());
}

}  // namespace

BrokenText breakLines(std::string_view text, const Typeface& typeface, float width) {
    BrokenText broken;
    // "a\n\nb" gives three lines, but "a\n" only one, since nothing is left after its newline.
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        addParagraph(broken, text.substr(0, end), typeface, width);
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return broken;
}

}  // namespace engine
