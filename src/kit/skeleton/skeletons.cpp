/*
 * Builds skeleton nodes on cached data and gives them to a parent, which owns them; callers then
 * animate and dress them through plain pointers. A character is kept moving by polling:
 * `keepAnimating` looks each frame whether anything waits on the scenes' track and, if not, calls
 * a refill, which can queue more with `queueIdles`. Slot changes for an unknown name do nothing,
 * and the animation lookups return a fallback, so a misspelt name raises no error.
 */
#include "kit/skeleton/skeletons.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "engine/log.h"
#include "engine/skeleton/skeleton_shelf.h"
#include "engine/storage/files.h"
#include "kit/shared_state.h"

namespace wedding {
namespace {

SkeletonAnimation* addPlaced(Node* parent, std::shared_ptr<SkeletonAnimation> skeleton, float scale, Point position,
                             int z) {
    skeleton->setScale(scale);
    skeleton->setPosition(position);
    // Ownership moves to the parent here; the returned pointer doesn't keep the skeleton alive.
    return parent->addChild(std::move(skeleton), z);
}

// An empty `part` is found in every text, so the slot functions below would then change all slots.
bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}

std::string lowerCased(std::string text) {
    // The letter is taken as unsigned because `std::tolower` is undefined for negative values,
    // which a plain char can hold.
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return text;
}

}  // namespace

std::shared_ptr<SkeletonAnimation> createSkeletonAnimation(std::string_view jsonFile, std::string_view atlasFile,
                                                           float scale) {
    return makeNode<SkeletonAnimation>(state().skeletonCache.load(jsonFile, atlasFile, scale));
}

SkeletonAnimation* createSkeletonAnimation(Node* parent, std::string_view jsonFile, std::string_view atlasFile,
                                           float scale, Point position, int z) {
    // The data is loaded at scale 1 and the node is scaled instead. The cache goes by atlas alone,
    // so one kept copy can serve skeletons of different sizes.
    return addPlaced(parent, createSkeletonAnimation(jsonFile, atlasFile), scale, position, z);
}

SkeletonAnimation* addSkeleton(Node* parent, std::string_view name, Point position, int z) {
    return createSkeletonAnimation(parent, fmt::format("{}.json", name), fmt::format("{}.atlas", name), 1, position, z);
}

void readCharactersAhead() {
    constexpr std::string_view kAtlas = ".atlas";
    for (const std::string& atlasFile : files().assetsEndingIn(kAtlas)) {
        // Cuts the ending off: "bride.atlas" has 11 characters, less 6 leaves "bride", and so
        // "bride.json" is read with it.
        const std::string_view name = std::string_view(atlasFile).substr(0, atlasFile.size() - kAtlas.size());
        skeletonShelf().readAhead(fmt::format("{}.json", name), atlasFile);
    }
}

SkeletonAnimation* createSkeletonAnimationWithData(Node* parent, std::shared_ptr<const SkeletonData> data, float scale,
                                                   Point position, int z) {
    auto* skeleton = addPlaced(parent, makeNode<SkeletonAnimation>(std::move(data)), scale, position, z);
    // Track 0 is not the scenes' track, so this loop neither delays what `queueAnimations` adds
    // nor counts in `needsAnimations`.
    skeleton->setAnimation(0, "Idle", true);
    return skeleton;
}

void queueAnimations(SkeletonAnimation* skeleton, std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) skeleton->addAnimation(kSceneTrack, name, false);
}

// Asks about waiting animations, not the one playing. With three queued, it turns true once the
// third starts, which leaves that one's length to refill without a gap.
bool needsAnimations(const SkeletonAnimation* skeleton) {
    return !skeleton->hasQueuedAnimation(kSceneTrack);
}

// `idles` must hold at least two names. From stand, blink and wave, a pick of wave queues wave,
// stand, blink; a pick of stand plays it twice running.
void queueIdles(SkeletonAnimation* skeleton, std::span<const std::string_view> idles) {
    queueAnimations(skeleton, {rng().pick(idles), idles[0], idles[1]});
}

void keepAnimating(SkeletonAnimation* skeleton, std::function<void()> refill) {
    skeleton->schedule("keepAnimating", 0s, [skeleton, refill = std::move(refill)] {
        // A refill that queues nothing is simply called again in the next frame.
        if (needsAnimations(skeleton)) refill();
    });
}

void HideSlot(SkeletonAnimation* skeleton, std::string_view name) {
    // Goes on after a match, since more than one slot can bear the name.
    for (Slot& slot : skeleton->slots()) {
        if (slot.name() == name) slot.setAlpha(0);
    }
}

void ShowSlot(SkeletonAnimation* skeleton, std::string_view name) {
    for (Slot& slot : skeleton->slots()) {
        if (slot.name() == name) slot.setAlpha(1);
    }
}

void HideSlotSubStr(SkeletonAnimation* skeleton, std::string_view part) {
    for (Slot& slot : skeleton->slots()) {
        if (contains(slot.name(), part)) slot.setAlpha(0);
    }
}

void ShowSlotSubStr(SkeletonAnimation* skeleton, std::string_view part) {
    const std::span<Slot> slots = skeleton->slots();
    for (std::size_t index = 0; index < slots.size(); ++index) {
        if (!contains(slots[index].name(), part)) continue;
        slots[index].setAlpha(1);
        logDebug("show {}", index);
    }
}

bool CompareRunningAnimation(const SkeletonAnimation* skeleton, std::string_view name) {
    const Animation* running = skeleton->currentAnimation(0);
    // An empty track has no current animation and matches no name.
    return running && running->name == name;
}

Seconds GetAnimationDuration(const SkeletonAnimation* skeleton, std::string_view name) {
    const Animation* animation = skeleton->data().findAnimation(name);
    // A wait built on this length is no wait at all if the name is unknown.
    return animation ? animation->duration : 0s;
}

std::string GetRandomTapAnimation(SkeletonAnimation* skeleton) {
    std::vector<std::string> taps;
    for (const Animation& animation : skeleton->data().animations) {
        // Only a copy is lower-cased for the test; the list keeps the original spelling, which is
        // what the caller gets back.
        if (contains(lowerCased(animation.name), "tap")) taps.push_back(animation.name);
    }
    // Leaves the skeleton's user data as it was, so check for this result before reading it.
    if (taps.empty()) return "NOTFOUND";
    const int index = rng().below(static_cast<int>(taps.size()));
    // The number counts tap animations only: among "Idle", "Tap1", "Blink" and "tap2", choosing
    // "tap2" stores 1, not 3.
    skeleton->setUserData(index);
    return taps[index];
}

void PrintAllAnimation(const SkeletonAnimation* skeleton) {
    for (const Animation& animation : skeleton->data().animations) logDebug("{}\n", animation.name);
}

void PrintAllSlots(const SkeletonAnimation* skeleton) {
    for (const Slot& slot : skeleton->slots()) logDebug("{}", slot.name());
}

void PrintAllBones(const SkeletonAnimation* skeleton) {
    for (const Bone& bone : skeleton->bones()) logDebug("{}", bone.name());
}

void PrintAllBonesPosition(const SkeletonAnimation* skeleton) {
    for (const Bone& bone : skeleton->bones())
        logDebug("X:{:f},Y:{:f}", bone.worldPosition().x, bone.worldPosition().y);
}

}  // namespace wedding
