/*
 * Keeps the Mersenne Twister behind a pointer, so that users of the header do not compile it.
 */
#include "engine/random.h"

#include <random>

namespace engine {

struct Random::Generator {
    std::mt19937 twister;
};

Random::Random(std::uint32_t seed) : generator_(std::make_unique<Generator>(std::mt19937(seed))) {}

// Defaulted here because deleting a `Generator` needs its full type.
Random::Random(Random&&) noexcept = default;
Random& Random::operator=(Random&&) noexcept = default;
Random::~Random() = default;

std::uint32_t Random::next() {
    return static_cast<std::uint32_t>(generator_->twister());
}

}  // namespace engine
