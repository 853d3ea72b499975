/*
 * Turns level numbers into scenes and hands them to the director with a fitting transition.
 * `Navigation` takes the running level, finds its id in the shared level list and has the catalog
 * build the scene; a number outside the list leads back to the level screen instead. The hook
 * prepares each incoming scene with its scale and its later pictures.
 */
#include "app/scene_switch.h"

#include <algorithm>

#include "app/later_pictures.h"
#include "app/scene_catalog.h"
#include "bridge/demo_class.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/director.h"
#include "engine/storage/settings.h"
#include "kit/shared_state.h"
#include "screens/introduction_popup.h"
#include "screens/level_screen.h"
#include "screens/main_screen.h"

namespace wedding {
namespace {

using enum SceneId;

// A level's number is its position here plus one: `StoryView` is level 1 and `HairDecorationView`
// is level 15. Moving an entry therefore renumbers the levels around it.
constexpr SceneId kLevels[] = {
    StoryView,      Phase2,           RingCeremony,       ShoesDesigner,     InvitationCardMaking,  HandMehandiView,
    LegMehandiView, DanceSangeetView, HaldiMaking,        HaldiApplyingView, WeddingHallDecoration, DolliDecoration,
    BathView,       HairSelection,    HairDecorationView,
};

/// The button that stepped off the list has switched input off, so staying would leave the child stuck.
void returnToLevelList() {
    // Brings the number back into the list before the level screen is built: after the last level,
    // 16 becomes 15, and 0 becomes 1.
    state().RunningLevel = std::clamp(state().RunningLevel, 1, static_cast<int>(std::size(kLevels)));
    goToLevelScreen();
}

}  // namespace

std::vector<int> levelList() {
    std::vector<int> ids;
    for (const SceneId id : kLevels) ids.push_back(static_cast<int>(id));
    return ids;
}

void sceneChangeHook(Scene* outgoing, Scene& incoming) {
    // There may be no outgoing scene, as when the game shows its first one.
    if (outgoing) {
        outgoing->stopAllActions();
        outgoing->setScaleY(1);
    }
    incoming.setScaleY(settings().getFloat("Scale_Ratio", 1));
    textures().readAhead(laterPictures(incoming.name()), kLaterPicturesLimits);
}

std::optional<int> sceneIdOfLevel(int level) {
    const std::vector<int>& ids = state().NavigationIndex;
    // Levels count from 1 and the vector from 0, so level 1 reads `ids[0]`. The check also covers
    // an empty list, for which no level is valid.
    if (level < 1 || level > std::ssize(ids)) return {};
    return ids[level - 1];
}

void Navigation() {
    const std::optional<int> number = sceneIdOfLevel(state().RunningLevel);
    if (!number) return returnToLevelList();
    const SceneId id{*number};
    goToScene(id, transitionInto(id));
}

std::optional<Transition> transitionInto(SceneId id) {
    // These two scenes appear at once; the others come in through a one-second round fade.
    return id == StoryView || id == Phase2 ? std::nullopt : std::optional(roundFade(1s));
}

void goToScene(SceneId id, std::optional<Transition> transition) {
    // An id without a row in the catalog leaves the current scene in place.
    if (const SceneEntry* scene = findScene(static_cast<int>(id))) director().replaceScene(scene->create(), transition);
}

void goToMainScreen() {
    director().replaceScene(MainScreen::createScene(), roundFade(1s));
}

void goToLevelScreen() {
    demoClass::Show_Banner();
    demoClass::ShowFullScreenAd();
    director().replaceScene(LevelScreen::createScene(), fade(0.1s));
}

void goToIntroduction(Seconds fadeTime) {
    // Checked before the popup is built, so that it never introduces a level that is not in the
    // list.
    if (!sceneIdOfLevel(state().RunningLevel)) return returnToLevelList();
    director().replaceScene(IntroductionPopup::createScene(), roundFade(fadeTime));
}

}  // namespace wedding
