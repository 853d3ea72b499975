#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace playtest {

/// The number that all of `text` spells, if it does.
template <class Number>
std::optional<Number> parseNumber(std::string_view text) {
    Number number{};
    const char* const end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    return result.ec == std::errc{} && result.ptr == end ? std::optional(number) : std::nullopt;
}

/// A command, read from the left. Blanks part its words, except between double quotes. What is not as expected throws
/// `std::invalid_argument`; `what` names it in the message.
class Words {
public:
    explicit Words(std::string_view line) : rest_(line) { skipBlanks(); }

    bool atEnd() const { return rest_.empty(); }
    void expectEnd() const;

    std::string word(std::string_view what);
    double number(std::string_view what, double low, double high);
    int integer(std::string_view what, int low, int high);
    /// The last word, or all that is left of the line with its blanks.
    std::string remainder(std::string_view what);
    std::vector<std::string> remainingWords();

private:
    void skipBlanks();

    std::string_view rest_;
};

}  // namespace playtest
