/*
 * Keeps one table that ties a scene's class name, and its number if it has one, to the function
 * that builds it. Both lookups search that table through the same helper and hand out pointers
 * into it. The table is built on the first request and never changes afterwards, so those pointers
 * stay good while the game runs. The scene switch comes here with a level's id and calls `create`
 * on the entry it gets back.
 */
#include "app/scene_catalog.h"

#include <algorithm>

#include "engine/class_name.h"
#include "kit/bursts.h"
#include "kit/hint_animation.h"
#include "scenes/designers/ring/phase2.h"
#include "scenes/designers/ring/phase2_dimond_zoom.h"
#include "scenes/designers/ring/phase2_pencile_view.h"
#include "scenes/designers/ring/phase2_ring_dimond.h"
#include "scenes/designers/shoes/shoes_designer.h"
#include "scenes/designers/shoes/shoes_designer2.h"
#include "scenes/designers/shoes/shoes_designer3.h"
#include "scenes/hair/boards/hair_designs.h"
#include "scenes/hair/decoration/hair_decoration_view.h"
#include "scenes/hair/selection/hair_selection.h"
#include "scenes/henna/haldi_applying_view.h"
#include "scenes/henna/haldi_making.h"
#include "scenes/henna/limb_decorations.h"
#include "scenes/henna/mehandi_views.h"
#include "scenes/salon/bath/bath_view.h"
#include "scenes/salon/panels/makeup_view.h"
#include "scenes/salon/panels/wedding_dressup.h"
#include "scenes/salon/panels/wedding_jewellery_design.h"
#include "scenes/salon/parlour/phase8.h"
#include "scenes/story/dance_sangeet_view.h"
#include "scenes/story/dolli_decoration.h"
#include "scenes/story/invitation_card_making.h"
#include "scenes/story/photo_click_view.h"
#include "scenes/story/ring_ceremony.h"
#include "scenes/story/story_view.h"
#include "scenes/story/wedding_hall_decoration.h"
#include "screens/introduction_popup.h"
#include "screens/level_screen.h"
#include "screens/loading_scene.h"
#include "screens/main_screen.h"
#include "screens/more_apps_button.h"
#include "screens/popups/exit_popup.h"
#include "screens/popups/result_popups.h"
#include "screens/popups/sequel_popup.h"
#include "screens/popups/well_done_popup.h"
#include "screens/splash_screen.h"

namespace wedding {
namespace {

// Makes the table row for one scene class. Without an argument the id is the zero value of
// `SceneId`, which marks a scene that can be found by name only.
template <class T>
SceneEntry entry(SceneId id = {}) {
    // The row holds just a view of its name, so the string behind it must outlive the table. Being
    // static in a template, it exists once for each class; a plain local would leave the view
    // dangling.
    static const std::string name = className(typeid(T));
    return {name, static_cast<int>(id), T::createScene};
}

// The field is a pointer to a member of `SceneEntry`, which the search uses as its projection: it
// compares that member of one row after another with the value. The first match wins, so a number
// given to two rows would reach only the earlier one.
const SceneEntry* findBy(auto field, auto value) {
    const auto found = std::ranges::find(sceneCatalog(), value, field);
    return found == sceneCatalog().end() ? nullptr : &*found;
}

}  // namespace

// A new scene needs a row here, and its `SceneId` in that row if the scene switch is to reach it:
// `goToScene` does nothing for an id that the table lacks. The array is a local static, so it is
// built when first asked for and does not depend on the order in which other files set up their
// globals.
std::span<const SceneEntry> sceneCatalog() {
    // clang-format off
    static const SceneEntry catalog[] = {
        // Screens and popups
        entry<SplashScreen>(),  entry<MainScreen>(),       entry<LevelScreen>(), entry<IntroductionPopup>(),
        entry<LoadingScene>(),  entry<MoreAppBTNCommon>(), entry<GameOver>(),    entry<LevelCompleted>(),
        entry<WellDonePopup>(), entry<Part2PopupBox>(),    entry<ExitPopup>(),

        // Helper layers, each on its own
        entry<ParticleSetup>(), entry<HintAnimation>(),

        // Story and ceremonies
        entry<StoryView>(SceneId::StoryView),
        entry<RingCeremony>(SceneId::RingCeremony),
        entry<InvitationCardMaking>(SceneId::InvitationCardMaking),
        entry<DanceSangeetView>(SceneId::DanceSangeetView),
        entry<WeddingHallDecoration>(SceneId::WeddingHallDecoration),
        entry<DolliDecoration>(SceneId::DolliDecoration),
        entry<PhotoClickView>(SceneId::PhotoClickView),

        // Ring and shoe designers
        entry<Phase2>(SceneId::Phase2),
        entry<Phase2_RingDimond>(),
        entry<Phase2_DimondZoom>(),
        entry<Phase2_PencileView>(),
        entry<ShoesDesigner>(SceneId::ShoesDesigner),
        entry<ShoesDesigner2>(),
        entry<ShoesDesigner3>(),

        // Henna and haldi
        entry<HaldiMaking>(SceneId::HaldiMaking),
        entry<HaldiApplyingView>(SceneId::HaldiApplyingView),
        entry<HandMehandiView>(SceneId::HandMehandiView),
        entry<LegMehandiView>(SceneId::LegMehandiView),
        entry<HandDecoration>(SceneId::HandDecoration),
        entry<LegDecoration>(SceneId::LegDecoration),

        // Bath, salon and dress-up
        entry<MakeupView>(SceneId::MakeupView),
        entry<BathView>(SceneId::BathView),
        entry<Phase8>(SceneId::Phase8),
        entry<WeddingDressup>(SceneId::WeddingDressup),
        entry<WeddingJewelleryDesign>(SceneId::WeddingJewelleryDesign),

        // Hair
        entry<HairSelection>(SceneId::HairSelection),
        entry<HairDesign1>(), entry<HairDesign2>(), entry<HairDesign3>(), entry<HairDesign4>(), entry<HairDesign5>(),
        entry<HairDesign6>(), entry<HairDesign7>(), entry<HairDesign8>(), entry<HairDesign9>(), entry<HairDesign10>(),
        entry<HairDecorationView>(SceneId::HairDecorationView),
    };
    // clang-format on
    return catalog;
}

// The name must match exactly, including upper and lower case, as `className` spells it.
const SceneEntry* findScene(std::string_view name) {
    return findBy(&SceneEntry::name, name);
}

// Many rows share the id 0, so it cannot name a scene. Without this check, looking up 0 would
// return the first such row, which is the splash screen.
const SceneEntry* findScene(int id) {
    return id == 0 ? nullptr : findBy(&SceneEntry::id, id);
}

}  // namespace wedding
