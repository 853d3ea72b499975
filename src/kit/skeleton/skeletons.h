#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/skeleton/skeleton_animation.h"
#include "kit/prelude.h"

// Making characters, keeping them moving and dressing them.
namespace wedding {

/// The track on which the scenes play all their animations.
inline constexpr int kSceneTrack = 1;

/// A new skeleton on data from the cache, with all its lengths multiplied by `scale`. Empty if a file is at fault.
std::shared_ptr<SkeletonAnimation> createSkeletonAnimation(std::string_view jsonFile, std::string_view atlasFile,
                                                           float scale = 1);
/// Adds a new skeleton to `parent`. Here `scale` is the node's.
SkeletonAnimation* createSkeletonAnimation(Node* parent, std::string_view jsonFile, std::string_view atlasFile,
                                           float scale, Point position, int z);
/// The same for the two files that are called `name`, with ".json" and ".atlas".
SkeletonAnimation* addSkeleton(Node* parent, std::string_view name, Point position, int z = 0);
/// Starts reading every character that ships with the game, named "NAME.json" and "NAME.atlas", on the workers: the
/// scene that first shows one then need not wait for its files.
void readCharactersAhead();
/// Adds one from data that is already loaded; it loops "Idle" on track 0.
SkeletonAnimation* createSkeletonAnimationWithData(Node* parent, std::shared_ptr<const SkeletonData> data, float scale,
                                                   Point position, int z);

/// Queues animations on the scenes' track, each to be played once.
void queueAnimations(SkeletonAnimation* skeleton, std::initializer_list<std::string_view> names);
/// Whether nothing waits on the scenes' track, so that the skeleton will soon stand still.
bool needsAnimations(const SkeletonAnimation* skeleton);
/// Queues one of the idles at random and then the first two, which are standing and blinking.
void queueIdles(SkeletonAnimation* skeleton, std::span<const std::string_view> idles);
/// From now on calls `refill` in every frame in which the skeleton needs animations.
void keepAnimating(SkeletonAnimation* skeleton, std::function<void()> refill);

/// Hides or shows the slots of that name, if there are any. The two of a pair share one name.
void HideSlot(SkeletonAnimation* skeleton, std::string_view name);
void ShowSlot(SkeletonAnimation* skeleton, std::string_view name);
/// Hides or shows every slot whose name contains `part`, in the same case.
void HideSlotSubStr(SkeletonAnimation* skeleton, std::string_view part);
void ShowSlotSubStr(SkeletonAnimation* skeleton, std::string_view part);

/// Whether track 0 is playing that animation.
bool CompareRunningAnimation(const SkeletonAnimation* skeleton, std::string_view name);
/// 0 for an unknown animation.
Seconds GetAnimationDuration(const SkeletonAnimation* skeleton, std::string_view name);
/// One of the animations with "tap" in their name, in any case, or "NOTFOUND". Its place among them becomes the
/// skeleton's user data.
std::string GetRandomTapAnimation(SkeletonAnimation* skeleton);

/// For developers: each logs a line for every animation, slot or bone.
void PrintAllAnimation(const SkeletonAnimation* skeleton);
void PrintAllSlots(const SkeletonAnimation* skeleton);
void PrintAllBones(const SkeletonAnimation* skeleton);
void PrintAllBonesPosition(const SkeletonAnimation* skeleton);

}  // namespace wedding
