#pragma once

#include <array>
#include <cstdint>

#include "playtest/game.h"
#include "toddler/gestures.h"

namespace toddler {

/// How the monkey behaves for a while.
struct Mood {
    int fingers;
    /// Whether it touches the ways out and presses the back key.
    bool leaves;
};

/// Gets far into a scene.
inline constexpr Mood kPatient{.fingers = 1, .leaves = false};
/// Does everything at once, but stays.
inline constexpr Mood kBusy{.fingers = 3, .leaves = false};
inline constexpr Mood kWild{.fingers = 3, .leaves = true};

/// Plays whatever is running with up to three fingers, the back key and the app's pause. The seed fixes all it does.
class Monkey {
public:
    Monkey(playtest::Game& game, std::uint32_t seed) : game_(game), random_(seed), gestures_(random_) {}

    /// One frame of play, which may hold several events or none.
    void play(Mood mood);
    void liftFingers();

    /// How many touches, keys, pauses and resumes it has sent.
    long events() const { return events_; }

private:
    struct Finger {
        /// Empty while it is in the air.
        Path path;
        std::size_t next = 0;
        int restingFrames = 0;
    };

    void advance(int id, Mood mood);
    void land(int id, Mood mood);
    void lift(int id);
    void interrupt(Mood mood);
    bool oneIn(int count) { return random_.below(count) == 0; }

    playtest::Game& game_;
    Random random_;
    Gestures gestures_;
    std::array<Finger, 3> fingers_;
    long events_ = 0;
};

}  // namespace toddler
