#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A program's arguments. Take the options with values, then the flags, then call `rejectTheRest`. Faults are thrown
/// as `StartupError`.
class CommandLine {
public:
    CommandLine(int argc, char** argv) : arguments_(argv + 1, argv + argc) {}

    /// The value of `--name VALUE` or `--name=VALUE`; the last one counts.
    std::optional<std::string> takeValue(std::string_view name);
    bool takeFlag(std::string_view name);
    void rejectTheRest() const;

private:
    std::vector<std::string> arguments_;
};

}  // namespace engine
