/*
 * Speaks each category's line once, and celebrates at the end of the touch that leaves no category
 * unused.
 */
#include "scenes/story/decoration_scene.h"

#include <algorithm>

#include "kit/scene_kit.h"

namespace wedding {

void DecorationScene::introduce(int category, Seconds delay, std::string_view voice) {
    if (firstTime(categories_[category].introduced)) PlayVocal(this, delay, std::string(voice));
}

void DecorationScene::onTouchesEnded(const Touch& /*touch*/) {
    // The order matters: firstTime is asked only when all are used, so an earlier touch can't use
    // up the one celebration.
    if (!std::ranges::all_of(categories_, &Progress::used) || !firstTime(completed_)) return;
    addLevelCompletedParticle(this);
    celebrate();
}

}  // namespace wedding
