#pragma once

#include <array>
#include <vector>

#include "kit/prelude.h"
#include "kit/skeleton/skeleton_cache.h"

namespace wedding {

/// What the scenes remember for one another during a run. None of it is stored.
struct SharedState {
    /// The level being played: a position in `NavigationIndex`, counted from 1.
    int RunningLevel = 1;
    /// The scene id of each level.
    std::vector<int> NavigationIndex;

    /// The effect ids of the present voice line and of the present long tool sound.
    SoundId TagVocal = 0;
    SoundId TagSFX = 0;
    /// The main screen's two switches.
    bool isPlayBackgroundMusic = true;
    bool isPlayVocal = true;

    /// The level screen's page, and where that puts its thumbnails.
    int lyrPagecount = 0;
    Point LevelPosition{0, 0};
    bool isFirstTimeScale = false;

    /// The item chosen in each makeup and jewellery category, and in each dress-up category; -1 is none.
    std::array<int, 20> Counter_R{};
    std::array<int, 20> Counter_R_WD{};

    /// The ring's shape and stone, from the workshop, and the diamond's shape.
    int p2_RingNo = 0;
    int p2_RingStonNo = 0;
    int p2_DimondNo = 1;
    /// Whether the back key has started a change of scene. The ring scenes clear it.
    bool isKeybackTR = false;

    /// The spray popup has stirred a mix that the salon has not taken yet.
    bool isSparyDone = false;

    /// 1 to 10.
    int WhichHairStyle = 1;

    SkeletonCache skeletonCache;

    /// Puts the jewellery and the clothes back to their first items, and leaves the makeup as it is.
    void resetOutfit();
};

/// The state of the running game.
SharedState& state();

/// Keeps a fresh `SharedState` in force for as long as it lives. The app has one.
class StateScope {
public:
    StateScope();
    ~StateScope();
    StateScope(const StateScope&) = delete;
    StateScope& operator=(const StateScope&) = delete;

private:
    SharedState state_;
};

}  // namespace wedding
