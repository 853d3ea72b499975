#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/render/image.h"

namespace playtest {

class Game;

/// What the film knows of one frame.
struct Shot {
    /// Its step, drawing and the wait for the graphics driver, without the read-back.
    double milliseconds = 0;
    /// When it had been drawn and waited for, in milliseconds since the film began.
    double endMilliseconds = 0;
    /// Equal pictures have equal digests; 0 when the frame was not read back.
    std::uint64_t digest = 0;
    /// The pictures that it left out because they were not yet on the graphics card.
    int picturesLeftOut = 0;
    /// Whether some picture in use was still on its way when it ended.
    bool picturesComing = false;
};

/// While it lives, every frame of the game is one step of 1/60 s, drawn and waited for, and frames come at most 60 a
/// second in real time, as in the game's window. The game's own commands then film what they do.
class Film {
public:
    enum class Keep {
        Times,
        /// And a digest of each frame's picture.
        Digests,
        /// And the pictures themselves, for `save`.
        Pictures,
    };

    Film(Game& game, Keep keep);
    ~Film();
    Film(const Film&) = delete;
    Film& operator=(const Film&) = delete;

    const std::vector<Shot>& shots() const { return shots_; }
    /// Of all frames so far; 0 without any.
    double longestMilliseconds() const;
    /// Saves the kept pictures as FOLDER/00000.png, FOLDER/00001.png, ... Throws `std::invalid_argument` if one
    /// cannot be written.
    void save(const std::filesystem::path& folder) const;

private:
    void shoot();

    Game& game_;
    Keep keep_;
    std::chrono::steady_clock::time_point begun_ = std::chrono::steady_clock::now();
    std::vector<Shot> shots_;
    std::vector<engine::Image> pictures_;
};

}  // namespace playtest
