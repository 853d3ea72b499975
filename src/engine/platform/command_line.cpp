/*
 * Takes the known options out of the argument list, so that whatever remains at the end is unknown
 * and `rejectTheRest` can name the first of it.
 */
#include "engine/platform/command_line.h"

#include <fmt/core.h>

#include "engine/platform/startup_error.h"

namespace engine {

std::optional<std::string> CommandLine::takeValue(std::string_view name) {
    const std::string joined = fmt::format("{}=", name);
    std::optional<std::string> value;
    std::vector<std::string> others;
    for (auto word = arguments_.begin(); word != arguments_.end(); ++word) {
        if (word->starts_with(joined)) {
            value = word->substr(joined.size());
        } else if (*word == name) {
            // A next word that begins with "--" counts as another option, not as the value; "-5"
            // is still a value.
            const bool followed = word + 1 != arguments_.end() && !word[1].starts_with("--");
            value = followed ? *++word : "";
        } else {
            others.push_back(*word);
        }
    }
    // Checked after the loop, so only the last value matters: `--size= --size=5` gives 5.
    if (value == "") throw StartupError(fmt::format("{} needs a value; try --help", name));
    arguments_ = std::move(others);
    return value;
}

// Repeats are removed together. Only the exact word matches, so `--name=1` stays in the list.
bool CommandLine::takeFlag(std::string_view name) {
    return std::erase(arguments_, name) > 0;
}

void CommandLine::rejectTheRest() const {
    if (!arguments_.empty()) throw StartupError(fmt::format("unknown option \"{}\"; try --help", arguments_.front()));
}

}  // namespace engine
