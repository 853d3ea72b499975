/*
 * Cuts a command line into words from the left. `rest_` is a view of what has not been read yet,
 * so the text behind it must outlive this object. `word` takes one word off and skips the blanks
 * behind it; the numbers are built on it, and `expectEnd` refuses whatever is left.
 */
#include "playtest/words.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace playtest {
namespace {

constexpr std::string_view kBlanks = " \t\r";

template <class Number>
Number inRange(const std::string& word, std::string_view what, Number low, Number high) {
    const std::optional<Number> number = parseNumber<Number>(word);
    if (number && *number >= low && *number <= high) return *number;
    throw std::invalid_argument(fmt::format("{} must be a {}number from {} to {}, not \"{}\"", what,
                                            std::is_integral_v<Number> ? "whole " : "", low, high, word));
}

}  // namespace

void Words::skipBlanks() {
    // With nothing but blanks left the search gives `npos`, which the minimum turns into the whole
    // length.
    rest_.remove_prefix(std::min(rest_.find_first_not_of(kBlanks), rest_.size()));
}

void Words::expectEnd() const {
    if (!atEnd()) throw std::invalid_argument(fmt::format("\"{}\" is too much", rest_));
}

std::string Words::word(std::string_view what) {
    if (atEnd()) throw std::invalid_argument(fmt::format("{} is missing", what));
    const bool quoted = rest_.starts_with('"');
    // For `"a b" c` the closing quote is at 4, so the word is the 3 characters from 1 on, and 5
    // are removed. There is no escape, so a quoted word cannot hold a quote.
    const std::size_t end = quoted ? rest_.find('"', 1) : std::min(rest_.find_first_of(kBlanks), rest_.size());
    if (end == std::string_view::npos) throw std::invalid_argument("a closing quote is missing");
    std::string word(quoted ? rest_.substr(1, end - 1) : rest_.substr(0, end));
    rest_.remove_prefix(quoted ? end + 1 : end);
    skipBlanks();
    return word;
}

double Words::number(std::string_view what, double low, double high) {
    return inRange(word(what), what, low, high);
}

int Words::integer(std::string_view what, int low, int high) {
    return inRange(word(what), what, low, high);
}

std::string Words::remainder(std::string_view what) {
    if (atEnd() || rest_.starts_with('"')) return word(what);
    const std::string_view rest = std::exchange(rest_, {});
    // Blanks inside stay and those at the end go, so a path with blanks needs no quotes.
    return std::string(rest.substr(0, rest.find_last_not_of(kBlanks) + 1));
}

std::vector<std::string> Words::remainingWords() {
    std::vector<std::string> words;
    while (!atEnd()) words.push_back(word("a word"));
    return words;
}

}  // namespace playtest
