#pragma once

#include <fmt/core.h>

#include <stdexcept>

namespace engine {

/// An atlas or a skeleton file is damaged. The message says how.
class FormatError : public std::runtime_error {
public:
    template <class... Args>
    explicit FormatError(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

}  // namespace engine
