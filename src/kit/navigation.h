#pragma once

#include <optional>

#include "engine/scene/transition.h"
#include "kit/prelude.h"

// The ways out of a scene. The app defines them, so that neither the kit nor a scene needs to know the others.
namespace wedding {

/// The scenes that the level list can hold. The numbers in between name no scene.
enum class SceneId {
    InvitationCardMaking = 1,
    HaldiMaking = 2,
    HaldiApplyingView = 3,
    BathView = 4,
    LegMehandiView = 5,
    HandMehandiView = 6,
    WeddingDressup = 7,
    HairSelection = 8,
    HairDecorationView = 9,
    MakeupView = 10,
    Phase8 = 11,
    LegDecoration = 12,
    HandDecoration = 13,
    WeddingJewelleryDesign = 14,
    ShoesDesigner = 15,
    WeddingHallDecoration = 16,
    DolliDecoration = 17,
    DanceSangeetView = 18,
    PhotoClickView = 21,
    StoryView = 23,
    Phase2 = 24,
    RingCeremony = 25,
};

/// The scene id of a level, if the level list has that level.
std::optional<int> sceneIdOfLevel(int level);

/// The scene switch: starts the scene of `RunningLevel`. A level that the list lacks leads to the level screen.
void Navigation();

/// Starts one scene, leaving `RunningLevel` alone.
void goToScene(SceneId id, std::optional<Transition> transition);

/// Opens the title screen.
void goToMainScreen();

/// The way back from a level: asks for the banner and a full-screen ad, then fades to the level screen.
void goToLevelScreen();

/// Opens the introduction card of `RunningLevel`. A level that the list lacks leads to the level screen.
void goToIntroduction(Seconds fadeTime = 1s);

}  // namespace wedding
