#pragma once

#include <cstdint>
#include <iterator>
#include <memory>
#include <utility>

namespace engine {

/// The one source behind every random draw, so that a seed fixes a whole run.
class Random {
public:
    explicit Random(std::uint32_t seed);
    Random(Random&&) noexcept;
    /// Starts again from another seed, as a test does to play one moment twice.
    Random& operator=(Random&&) noexcept;
    ~Random();

    /// A uniform 32-bit value.
    std::uint32_t next();
    /// 0 to `count` - 1.
    int below(int count) { return static_cast<int>(next() % static_cast<std::uint32_t>(count)); }
    /// `low` to `high`, both included.
    int between(int low, int high) { return low + below(high - low + 1); }
    /// At least 0 and less than 1.
    float unit() { return static_cast<float>(next() >> 8) / (1 << 24); }

    /// One element of a list that is not empty.
    template <class List>
    const auto& pick(const List& list) {
        return std::data(list)[below(static_cast<int>(std::size(list)))];
    }

    template <class List>
    void shuffle(List& list) {
        for (int left = static_cast<int>(std::size(list)); left > 1; --left)
            std::swap(list[left - 1], list[below(left)]);
    }

private:
    struct Generator;
    std::unique_ptr<Generator> generator_;
};

}  // namespace engine
