/*
 * Lists the musicians and guests of the sangeet and puts them on stage as animated skeletons. The
 * two tables are static, and a Performer keeps a pointer to its row in place of a copy. Its
 * constructor sets up the skeleton, and its owner then calls keepPerforming or keepWatching again
 * and again; each call tops up the animation queue only when that has run low.
 */
#include "scenes/story/dance_guests.h"

#include "kit/scene_kit.h"
#include "kit/skeleton/skeletons.h"

namespace wedding {
namespace {

/// The bride is drawn to fill the dress-up scene. This instant animation leaves her at the size of the other guests.
constexpr std::string_view kGuestSize = "Guest_Size";
// The size animation is set once on this track and doesn't loop, apart from the moves that the
// scene queues.
constexpr int kSizeTrack = 0;

}  // namespace

// clang-format off
std::span<const Role> sangeetMusicians() {
    // Their z of 3 lies between the spectators at 0 and the dancers at 4 and 5.
    static const Role musicians[] = {
        {"01",        {130, 228}, {0.4f, 0.4f}, 3, {{-138, 155}, 6}, {"Random"}},
        {"Boy_Intru", {519, 406}, {0.5f, 0.5f}, 3, {{2, 84}, 6},     {"Random", "Random_2"}},
    };
    return musicians;
}

std::span<const Guest> sangeetGuests() {
    // Each row holds the same person twice, as spectator and as dancer, and the two may use
    // different skeletons. Every spectator lists "Idle" first, which keepWatching relies on to
    // come back to rest.
    static const Guest guests[] = {
        {{"Boy_cross_Idle", {761, 446}, {-0.4f, 0.4f},   0, {{6, 32}, 3},
          {"Idle", "Idle_EB", "Idle_Happy", "Idle_Left", "Idle_Right"}},
         {"6_Boy2_21",      {402, 195}, {0.46f, 0.46f},  5, {{7, 14}, 3},     {"Dance", "Dance_2"}},
         {9, 643}},
        {{"character1",     {244, 469}, {-0.53f, 0.53f}, 0, {{-5, 36}, 3},    {"Idle", "Idle_EB", "Down", "Left", "Right"}},
         {"character1",     {390, 327}, {-0.63f, 0.63f}, 4, {{0, 33}, 2.5f},  {"Dance1", "Dance2"}},
         {-8, 536}},
        {{"boy",            {169, 469}, {0.4f, 0.4f},    0, {{-14, 25}, 3},   {"Idle", "Idle_Eb", "Jump", "Laughing"}},
         {"6_Boy2_20",      {615, 151}, {0.46f, 0.46f},  5, {{4, 25}, 2.5f},  {"Dance", "Dance_1"}},
         {11, 622}},
        {{"Little_Girl",    {67, 440},  {0.45f, 0.45f},  0, {{11, 4}, 3},     {"Idle", "Idle_Eb", "Jump", "Right"}},
         {"6_Girl_1_25",    {776, 129}, {0.5f, 0.5f},    5, {{4, 25}, 2.5f},  {"Dance", "Dance_1", "Dance_2"}},
         {11, 646}},
        {{"daddy2",         {377, 412}, {-0.66f, 0.66f}, 0, {{-1, 32}, 2},    {"Idle", "Idle_EB", "Smile"}},
         {"daddy2",         {606, 230}, {0.76f, 0.76f},  4, {{-4, 31}, 2},    {"Dance"}},
         {-2, 547}},
        {{"final",          {854, 409}, {0.5f, 0.5f},    0, {{49, 70}, 2},    {"Idle", "Idle_EB", "Laugh", "Right", "Smile"}},
         {"final",          {774, 262}, {0.56f, 0.56f},  4, {{-24, 54}, 4},   {"Dance_1", "Dance_2", "Dance_2"}},
         {3, 703}},
        {{"girl",           {679, 379}, {0.5f, 0.5f},    0, {{-17, 178}, 3},  {"Idle", "Idle_EB"}},
         {"girl",           {917, 230}, {0.55f, 0.55f},  4, {{-2, 33}, 2.6f}, {"Dance_1", "Dance_2", "Dance_3"}},
         {5, 761}},
    };
    // A Performer points into this array, so it must outlive the scene; a local one would leave
    // role_ dangling.
    return guests;
}
// clang-format on

Performer::Performer(Node* layer, const Role& role)
    : role_(&role), skeleton_(addSkeleton(layer, role.skeleton, role.position, role.z)) {
    skeleton_->setScale(role.scale);
    // Not every skeleton has this animation, so it is looked up before it is set.
    if (skeleton_->data().findAnimation(kGuestSize)) skeleton_->setAnimation(kSizeTrack, kGuestSize, false);
    skeleton_->setAnimation(kSceneTrack, role.animations.front(), true);
    // The shadow is a child of the skeleton, at z -1 to lie behind it, and so takes on its scale:
    // a shadow of 3 under a skeleton of 0.4 comes out at 1.2.
    asScenery(createSprite(skeleton_, "DropShadow.png", role.shadow.position, -1))->setScale(role.shadow.scale);
}

void Performer::keepPerforming() const {
    if (needsAnimations(skeleton_)) queueAnimations(skeleton_, {rng().pick(role_->animations)});
}

// A spectator is hidden once its dancer is on the floor, and the visibility test then saves it
// from being queued for.
void Performer::keepWatching() const {
    if (!skeleton_->isVisible() || !needsAnimations(skeleton_)) return;
    queueIdles(skeleton_, role_->animations);
    // Queued last, so that each round ends in the pose that the role started with.
    queueAnimations(skeleton_, {role_->animations.front()});
}

void PrintAnimation(const SkeletonAnimation* skeleton) {
    PrintAllBones(skeleton);
}

}  // namespace wedding
