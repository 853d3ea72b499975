#pragma once

#include <stdexcept>

namespace engine {

/// The program cannot start. The message is one line that tells the user what to do about it.
class StartupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
