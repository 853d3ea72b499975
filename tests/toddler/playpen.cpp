/*
 * Lets the monkey loose in scenes, and also repeats small fixed plays with and without a second
 * hand on the glass. The random visits go through play(), visit() and playInScene(), which check
 * for stuck loops, piled up actions and a way back. The paired trials start both runs through
 * revisit(), from the same shared state and seed, so that the hand is what differs between them.
 * The game's events are taken once and counted in the journal, from which completions and sounds
 * are read.
 */
#include "toddler/playpen.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <glm/common.hpp>

#include "app/scene_catalog.h"
#include "app/scene_switch.h"
#include "kit/screen_class.h"
#include "kit/shared_state.h"
#include "playtest/inspect.h"
#include "playtest/words.h"
#include "support/wandering.h"
#include "toddler/resting_hand.h"
#include "toddler/way_back.h"

namespace toddler {
namespace {

/// Parts of other scenes. The catalog can show them alone, and then nothing lies behind them to go back to.
const std::set<std::string, std::less<>> kFragments{"MoreAppBTNCommon",  "ParticleSetup", "HintAnimation",
                                                    "ExitPopup",         "Part2PopupBox", "Phase2_DimondZoom",
                                                    "Phase2_PencileView"};

/// Enough for the longest scene.
constexpr long kLongestVisit = 160'000;
/// A visit counts for at least this many events, or the screens that one tap leaves would take all the time.
constexpr long kShortestVisit = 1500;
/// On one node. More than that were started faster than they end.
constexpr int kMostActions = 40;
// A completion is known by this sound alone, which completions() looks up among the effects.
constexpr std::string_view kCompletionSound = "PhaseCompleteParticle.mp3";
/// Past the opening locks of every scene, the salon's the longest: 5.36 s from its opening line, which starts 1.5 s in.
constexpr Seconds kSettled = 7s;
/// Taps tried in a scene, which each take two fresh visits.
constexpr std::size_t kMostOffers = 12;
/// Long enough for what a tap places to settle where it can be carried from.
constexpr Seconds kPlacing = 0.5s;
/// A carry goes this many moves from what it starts on to the middle of the screen.
constexpr int kCarrySteps = 24;
/// Meanwhile a hand that was on the glass already lifts at one of them and lands again at another.
constexpr int kRestLiftsAt = 8;
constexpr int kRestLandsAt = 14;
/// Plays tried in a scene, which each take two fresh visits.
constexpr int kMostPlays = 6;
/// A play's parts, in moves or frames: a press held still, a rub, a second finger beside the first, and a stroke.
constexpr int kPressFrames = 20;
constexpr int kRubMoves = 16;
constexpr int kSecondFingerMoves = 8;
constexpr int kStrokeMoves = 16;
/// Where the second finger lands from the first, and how far it goes each move.
constexpr Point kBeside{14, 10};
// After eight moves the second finger is at 14 + 24 and 10 + 16, so 38 and 26 from the first.
constexpr Point kSpread{3, 2};

std::uint32_t seed() {
    return static_cast<std::uint32_t>(numberFromEnvironment("WEDDING_TODDLER_SEED", 1));
}

// Replaces the seed and the surface whatever the caller chose, and keeps the other options, such
// as the asset folder.
playtest::GameOptions seeded(playtest::GameOptions options) {
    options.seed = seed();
    options.surface = {512, 384};
    return options;
}

/// As the level that it is, if it is one.
void start(playtest::Game& game, std::string_view scene) {
    const std::vector<int> levels = wedding::levelList();
    const auto level = std::ranges::find(levels, wedding::findScene(scene)->id);
    // Levels count from 1, so the third entry of the list starts as level 3.
    level == levels.end() ? game.startScene(scene) : game.startLevel(static_cast<int>(level - levels.begin()) + 1);
}

}  // namespace

long numberFromEnvironment(const char* name, long fallback) {
    const char* text = std::getenv(name);
    // A variable that is set but holds no number throws here instead of giving the fallback.
    return text ? playtest::parseNumber<long>(text).value() : fallback;
}

std::vector<std::string> everyScene() {
    std::vector<std::string> names;
    for (const wedding::SceneEntry& entry : wedding::sceneCatalog()) names.emplace_back(entry.name);
    return names;
}

// Members are made in the order of their declaration, so random_ has to stand before monkey_,
// whose seed is its first draw.
Playpen::Playpen(playtest::GameOptions options)
    : game_(seeded(std::move(options))), random_(seed()), monkey_(game_, random_.next()) {}

void Playpen::play(std::string_view scene, long events) {
    // Long visits find the faults of the last stages, and short ones those of leaving early.
    const long longest = std::clamp(events / 2, kShortestVisit, kLongestVisit);
    // The first visit has the full length, and later ones are halved up to seven times. For
    // 100'000 events that is 50'000 at first and then anything down to 390. For 100 events there
    // is one visit of 100, as it is charged as 1500.
    for (long length = longest; events > 0 && !testing::Test::HasFailure(); length = longest >> random_.below(8)) {
        const long before = monkey_.events();
        visit(scene, std::min(length, events));
        events -= std::max(monkey_.events() - before, kShortestVisit);
    }
}

void Playpen::visit(std::string_view scene, long events) {
    SCOPED_TRACE(fmt::format("visit {} to {} with WEDDING_TODDLER_SEED={}", ++visits_, scene, seed()));
    start(game_, scene);
    // Lets playInScene() notice that the monkey has left.
    sceneId_ = director().runningScene()->id();

    constexpr int kSpells = 6;
    // Leaving during the celebration races against whatever the scene has planned next.
    const bool leavesOnCompletion = visits_ > 1 && random_.below(2) == 0;
    // The journal counts over all visits, so a completion in this one shows as a rise.
    const int before = completions();
    const auto hasHadEnough = [&] { return leavesOnCompletion && completions() > before; };
    for (int spell = 0; spell < kSpells && !hasHadEnough(); ++spell) {
        // A toddler holds the tablet with a hand on the glass now and then.
        if (random_.below(3) == 0) rest();
        playInScene(random_.below(2) ? kPatient : kBusy, events / kSpells, hasHadEnough);
    }
    // Goes on for a random while, so that leaving falls at different moments of the celebration.
    if (hasHadEnough()) playInScene(kBusy, random_.below(400));
    if (hasHadEnough() || random_.below(2)) playInScene(kWild, 200);
    // Through the transition, if there is one, and on into the next scene.
    if (director().runningScene()->id() != sceneId_) {
        for (int frames = random_.below(180); frames > 0; --frames) monkey_.play(kWild);
    }
    // Lifts all fingers first, as the way back is looked for from a screen at rest.
    expectCalm();
    if (hasWayBack_ && !kFragments.contains(scene)) expectWayBack();
    readJournal();
}

void Playpen::playInScene(Mood mood, long events, const std::function<bool()>& isDone) {
    const long end = monkey_.events() + events;
    // Ends when the events are spent, the scene has changed or the caller has had enough. One
    // frame may hold several events, so the count can run a little over.
    while (monkey_.events() <= end && director().runningScene()->id() == sceneId_ && !(isDone && isDone())) {
        wander();
        monkey_.play(mood);
        if (random_.below(500) == 0) expectCalm();
        mostNodes_ = std::max(mostNodes_, Node::liveCount());
    }
    // A loop that is heard once the next scene stands was left behind by the last one. During the
    // transition this is not judged yet.
    if (director().runningScene()->id() != sceneId_ && !director().isInTransition()) expectNoLoop("after its scene");
}

void Playpen::expectCalm() {
    // A tool in a finger may loop its sound rightly, so every finger and the resting hand must be
    // up before loops count as stuck.
    monkey_.liftFingers();
    stopResting();
    // Sounds get ten seconds of game time to end by themselves.
    const Seconds limit = game_.time() + 10s;
    while (!audio().loopingEffects().empty() && game_.time() < limit) game_.frame();
    expectNoLoop("with no finger on the screen");

    director().runningScene()->visitInDrawOrder([this](const Node& node) {
        const Rect box = node.boundingBox();
        // A sum is not finite as soon as one part is infinite or not a number, so one test covers
        // width and height.
        if (!std::isfinite(box.width() + box.height())) fail(playtest::fileOf(node) + " has no place or size");
        if (node.actionCount() > kMostActions) fail("actions pile up on " + playtest::fileOf(node));
    });
}

void Playpen::expectWayBack() {
    // The buttons answer beside a resting hand too.
    if (random_.below(2) == 0) rest();
    const bool isBack = getBackToLevelScreen(game_);
    // Lifts the hand before the result is looked at, so that a failure does not leave it on the
    // glass.
    stopResting();
    if (!isBack) return fail("there is no way back to the level screen");
    if (!input().isEnabled()) fail("input is off");
    // This also wakes a loop that was only paused.
    game_.background();
    game_.foreground();
    expectNoLoop("on the level screen");
}

void Playpen::expectNoLoop(std::string_view when) {
    for (const std::string& file : audio().loopingEffects()) fail(fmt::format("{} loops on {}", file, when));
}

// Notes the failure and lets the caller go on. The loops over visits and trials end by asking
// HasFailure(). A picture is saved if WEDDING_SHOTS names a folder.
void Playpen::fail(std::string_view what) {
    ADD_FAILURE() << what << ", in " << game_.sceneName() << " after " << monkey_.events() << " events";
    if (const char* folder = std::getenv("WEDDING_SHOTS"))
        game_.saveScreenshot(fmt::format("{}/toddler-{}-{}.png", folder, game_.sceneName(), seed()));
}

// Taps an offer alone and, if the scene answers, once more beside a resting hand, when it must
// answer too. Returns how many offers answered alone, or 0 if there is no empty spot for the hand.
int Playpen::tapBesideARestingHand(std::string_view scene) {
    SCOPED_TRACE(fmt::format("a hand resting in {}", scene));
    // A copy, since playing changes the shared state and each trial has to begin from this one.
    const wedding::SharedState before = wedding::state();
    start(game_, scene);
    game_.wait(kSettled);
    const std::optional<Point> spot = emptySpot();
    const std::vector<Offer> taps = offers();
    if (!spot) return 0;
    // A few, spread over the drawing order.
    const std::size_t stride = 1 + taps.size() / kMostOffers;
    int answered = 0;
    // With 30 offers the stride is 1 + 30 / 12 = 3, so ten are tried, at places 0, 3 and so on to
    // 27.
    for (std::size_t index = 0; index < taps.size() && !testing::Test::HasFailure(); index += stride) {
        const auto& [point, file] = taps[index];
        // A tap that does nothing even alone says nothing about the hand.
        if (answersTo(scene, before, point, std::nullopt) == 0) continue;
        ++answered;
        if (answersTo(scene, before, point, spot) == 0)
            fail(fmt::format("a tap on {} at ({}, {}) is answered, but not while a finger rests at ({}, {})", file,
                             point.x, point.y, spot->x, spot->y));
    }
    return answered;
}

int Playpen::answersTo(std::string_view scene, const wedding::SharedState& from, Point tap, std::optional<Point> rest) {
    revisit(scene, from);
    if (rest) this->rest(*rest);
    game_.frame();
    // Empties the events so far, so that what is counted below began after the tap.
    readJournal();
    wander();
    game_.down(tap);
    wander();
    game_.up(tap);
    game_.wait(0.5s);
    const std::vector<playtest::Event> events = game_.takeEvents();
    // These events have left the game, so they are counted here or the journal would miss them.
    for (const playtest::Event& event : events) ++journal_[event.kind][event.name];
    stopResting();
    return static_cast<int>(std::ranges::count_if(
        events, [](const playtest::Event& event) { return event.kind == "effect" || event.kind == "scene"; }));
}

// Carries something alone, finds out what followed the finger, and repeats the carry beside a hand
// that wanders, lifts and lands again. Everything that followed the first time must take the same
// way the second time. Returns the number of carries that moved something.
int Playpen::carryBesideAWanderingHand(std::string_view scene) {
    SCOPED_TRACE(fmt::format("a hand wandering in {}", scene));
    const wedding::SharedState before = wedding::state();
    start(game_, scene);
    game_.wait(kSettled);
    const std::optional<Point> spot = emptySpot();
    if (!spot) return 0;
    Errands errands(offers());
    int carries = 0;
    while (const std::optional<Errand> errand = errands.next()) {
        if (testing::Test::HasFailure()) break;
        const Journey alone = carry(scene, before, *errand, std::nullopt);
        // Has to come before the next visit, while the scene still shows what this carry has
        // placed. The new things become errands of their own.
        errands.notePlaced(*errand, offers());
        const std::vector<std::size_t> carried = alone.carried();
        // Nothing followed the finger, so there is no way to compare and the second visit is
        // saved.
        if (carried.empty()) continue;
        ++carries;
        const Journey beside = carry(scene, before, *errand, spot);
        for (const std::size_t node : carried) {
            if (alone.goesAlike(beside, node)) continue;
            fail(fmt::format("{} carried from {} at ({}, {}) goes elsewhere while a hand wanders at ({}, {})",
                             alone.fileAt(node), errand->file, errand->start.x, errand->start.y, spot->x, spot->y));
        }
    }
    return carries;
}

Journey Playpen::carry(std::string_view scene, const wedding::SharedState& from, const Errand& errand,
                       std::optional<Point> rest) {
    prepare(scene, from, errand);
    if (rest) this->rest(*rest);
    game_.frame();
    const Point start = errand.start;
    Journey journey;
    input().touchDown(0, start);
    game_.frame();
    journey.note(start);
    Point finger = start;
    for (int step = 1; step <= kCarrySteps; ++step) {
        // Snaps to the middle of a pixel, so 306.2 becomes 306.5.
        finger = glm::floor(start + (wedding::kScreenCenter - start) * (static_cast<float>(step) / kCarrySteps)) + 0.5f;
        input().touchMove(0, finger);
        // The hand is gone from move 8 until it lands again at move 14. In between wander() does
        // nothing.
        if (rest && step == kRestLiftsAt) {
            stopResting();
        } else if (rest && step == kRestLandsAt) {
            this->rest(*rest);
        } else {
            wander();
        }
        game_.frame();
        journey.note(finger);
    }
    input().touchUp(0, finger);
    game_.wait(1s);
    // One more note after a second, so that where a thing comes to rest is compared too. With the
    // landing and 24 moves that makes 26 notes.
    journey.note(finger);
    stopResting();
    readJournal();
    return journey;
}

// Compares whole plays rather than one carried thing: all visible nodes, the sounds and the last
// screen have to be the same with and without the hand. Returns the plays tried, at most six.
int Playpen::playBesideAWanderingHand(std::string_view scene) {
    SCOPED_TRACE(fmt::format("a hand wandering beside a play in {}", scene));
    const wedding::SharedState before = wedding::state();
    start(game_, scene);
    game_.wait(kSettled);
    const std::optional<Point> spot = emptySpot();
    if (!spot) return 0;
    Errands errands(offers());
    int plays = 0;
    for (; plays < kMostPlays && !testing::Test::HasFailure(); ++plays) {
        const std::optional<Errand> errand = errands.next();
        if (!errand) break;
        const Footprints alone = playOn(scene, before, *errand, std::nullopt);
        errands.notePlaced(*errand, offers());
        const Footprints beside = playOn(scene, before, *errand, spot);
        if (const auto difference = alone.difference(beside)) {
            fail(fmt::format("playing on {} at ({}, {}) while a hand wanders at ({}, {}): {}", errand->file,
                             errand->start.x, errand->start.y, spot->x, spot->y, *difference));
        }
    }
    return plays;
}

Footprints Playpen::playOn(std::string_view scene, const wedding::SharedState& from, const Errand& errand,
                           std::optional<Point> rest) {
    prepare(scene, from, errand);
    // It lifts on the way and lands again.
    Hand hand;
    // One spot with two rests: the first ends on the way and the second begins later. Without a
    // spot the hand stays empty and restAt() finds nothing to do.
    if (rest) hand = {{.spot = *rest, .liftsAt = kPlayRestLiftsAt}, {.spot = *rest, .landsAt = kPlayRestLandsAt}};
    return play(errand.start, hand);
}

// Plays a fixed sequence in which each step has an index for the hand and for atStep: 0 is the
// landing, 1 to 20 the press, 21 to 36 the rub, 37 to 44 the second finger and 45 to 60 the
// stroke. Changing a part's length shifts the indices of those after it.
Footprints Playpen::play(Point start, const Hand& hand, const std::function<void(int)>& atStep) {
    restAt(hand, Rest::kBeforePlay);
    game_.frame();
    // Leaves out the sounds from before the play, as finish() lists whatever has begun since.
    readJournal();
    Footprints footprints;
    input().touchDown(0, start);
    int index = 0;
    step(start, index++, hand, footprints, atStep);
    for (int frame = 0; frame < kPressFrames; ++frame) step(start, index++, hand, footprints, atStep);
    for (int move = 1; move <= kRubMoves; ++move) {
        // Goes round four corners: (-6, 4), (6, -4), (-6, -4) and (6, 4), then again.
        const Point rub{move % 2 == 0 ? 6.0f : -6.0f, move % 4 < 2 ? 4.0f : -4.0f};
        step(start + rub, index++, hand, footprints, atStep);
    }
    input().touchDown(1, start + kBeside);
    for (int move = 1; move <= kSecondFingerMoves; ++move) {
        input().touchMove(1, start + kBeside + kSpread * static_cast<float>(move));
        step(start, index++, hand, footprints, atStep);
    }
    input().touchUp(1, start + kBeside + kSpread * static_cast<float>(kSecondFingerMoves));
    Point finger = start;
    for (int move = 1; move <= kStrokeMoves; ++move) {
        const float share = static_cast<float>(move) / kStrokeMoves;
        finger = glm::floor(start + (wedding::kScreenCenter - start) * share) + 0.5f;
        step(finger, index++, hand, footprints, atStep);
    }
    input().touchUp(0, finger);
    game_.wait(1s);
    // Noted once with the hand still down and once after it has lifted, so a change that the
    // lifting causes shows too.
    footprints.note();
    stopResting();
    game_.frame();
    footprints.note();
    finish(footprints);
    return footprints;
}

void Playpen::finish(Footprints& footprints) {
    std::vector<std::string> sounds;
    // Takes the events itself instead of calling readJournal(), because the footprints need the
    // sounds in their order and the journal keeps only counts.
    for (const playtest::Event& event : game_.takeEvents()) {
        ++journal_[event.kind][event.name];
        if (event.kind == "effect" || event.kind == "scene") sounds.push_back(event.name);
    }
    footprints.finish(game_.engine().screenshot(), std::move(sounds));
}

void Playpen::step(Point finger, int index, const Hand& hand, Footprints& footprints,
                   const std::function<void(int)>& atStep) {
    input().touchMove(0, finger);
    if (atStep) atStep(index);
    // A hand that lands or lifts in this step does not wander as well. All touches come before the
    // frame, so the note shows their effect.
    if (!restAt(hand, index)) wander();
    game_.frame();
    footprints.note();
}

bool Playpen::restAt(const Hand& hand, int index) {
    bool isDone = false;
    for (const Rest& rest : hand) {
        // Lifts are handled before landings, since a hand that is down keeps another from landing.
        // A rest that ends at an index so makes room for a later one in the list that begins
        // there.
        if (rest.liftsAt == index) {
            stopResting();
            isDone = true;
        }
        // With onNothing set, the ground is looked at now and not when the play was planned, as
        // things may have moved there meanwhile.
        if (rest.landsAt == index && (!rest.onNothing || groundAt(rest.spot) == wedding::Ground::Nothing)) {
            this->rest(rest.spot);
            isDone = true;
        }
    }
    return isDone;
}

void Playpen::revisit(std::string_view scene, const wedding::SharedState& from) {
    // Chance and shared state are set back before the scene starts, as it may use both from its
    // first moment. Otherwise two visits could differ without any hand.
    game_.engine().random = Random(seed());
    wedding::state() = from;
    start(game_, scene);
    game_.wait(kSettled);
}

void Playpen::prepare(std::string_view scene, const wedding::SharedState& from, const Errand& errand) {
    revisit(scene, from);
    // What is to be carried is not there yet in a fresh visit, so the offer that places it is
    // tapped first.
    if (errand.placing) {
        game_.down(*errand.placing);
        game_.up(*errand.placing);
        game_.wait(kPlacing);
    }
}

void Playpen::rest() {
    if (const std::optional<Point> spot = emptySpot(); spot && !resting_) rest(*spot);
}

void Playpen::rest(Point spot) {
    if (resting_) return;
    resting_ = spot;
    // Each landing begins the wandering anew, so the hand goes the same way every time.
    wandered_ = 0;
    input().touchDown(kRestingFinger, spot);
}

void Playpen::wander() {
    // The offsets count from where the hand landed and do not add up, so it stays around its spot
    // however long it wanders.
    if (resting_) input().touchMove(kRestingFinger, *resting_ + kWandering[wandered_++ % kWandering.size()]);
}

void Playpen::stopResting() {
    if (!resting_) return;
    // The finger must lift where its last move left it. The counter is already one ahead: after
    // three moves the last offset is the one at place 2. A hand that never moved lifts where it
    // landed.
    const Point drift = wandered_ == 0 ? Point{0, 0} : kWandering[(wandered_ - 1) % kWandering.size()];
    input().touchUp(kRestingFinger, *std::exchange(resting_, std::nullopt) + drift);
}

void Playpen::readJournal() {
    for (const playtest::Event& event : game_.takeEvents()) ++journal_[event.kind][event.name];
}

std::set<std::string> Playpen::noted(std::string_view kind) {
    // Brings in the latest events first, so names from the last frames are not missed.
    readJournal();
    std::set<std::string> names;
    for (const auto& [name, count] : journal_[std::string(kind)]) names.insert(name);
    return names;
}

// Counts since this playpen was made, not since the visit began.
int Playpen::completions() {
    readJournal();
    return journal_["effect"][std::string(kCompletionSound)];
}

// Events and visits are the monkey's. The paired trials add to the sounds and completions, but not
// to these two.
std::string Playpen::summary() {
    return fmt::format("{} events in {} visits, {} completions, {} different sounds, at most {} nodes",
                       monkey_.events(), visits_, completions(), noted("effect").size(), mostNodes_);
}

}  // namespace toddler
