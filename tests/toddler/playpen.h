#pragma once

#include <array>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "kit/shared_state.h"
#include "toddler/carrying.h"
#include "toddler/footprints.h"
#include "toddler/monkey.h"
#include "toddler/ways_in.h"

namespace toddler {

/// The number in an environment variable, or the fallback if it is not set.
long numberFromEnvironment(const char* name, long fallback);

/// The class name of every scene in the catalog.
std::vector<std::string> everyScene();

/// Sets the monkey on a game, scene by scene, and fails the test when it leaves the game in a bad state.
class Playpen {
public:
    /// Its seed is WEDDING_TODDLER_SEED, or 1.
    explicit Playpen(playtest::GameOptions options);

    /// Visits the scene again and again, for about that many events.
    void play(std::string_view scene, long events);
    /// Taps what the scene offers, each time in a fresh visit: once alone, and once while another finger rests on an
    /// empty spot. Fails where only the first tap is answered. Returns how many taps were answered.
    int tapBesideARestingHand(std::string_view scene);
    /// Carries from what the scene offers, each time in a fresh visit: once alone, and once while a hand on the glass
    /// wanders, lifts and lands again. Fails where the thing carried goes otherwise the second time. Returns how many
    /// carries there were.
    int carryBesideAWanderingHand(std::string_view scene);
    /// Plays on what the scene offers, each time in a fresh visit: a finger presses and holds, rubs, lets a second
    /// finger land beside it and move, and strokes away, once alone and once while a hand on the glass wanders, lifts
    /// and lands again. Fails where anything stands, sounds or shows otherwise the second time. Returns how many plays
    /// there were.
    int playBesideAWanderingHand(std::string_view scene);
    /// Plays as `playBesideAWanderingHand` does, in the scene and in a few of the stages that taps and carries open
    /// in it, once alone and once while a hand rests on a picture where no play happens, on a control that is hidden
    /// when the hand lands again, or on a control that shows, from just after the playing finger lands until before
    /// it lifts. Fails where anything stands, sounds or shows otherwise. Returns how often the hand rested.
    int restOnPicturesAndControlsBesideAPlay(std::string_view scene);
    /// Where taps place stickers, places two, one moved aside, and plays with each, once alone and once while a hand
    /// rests on the other. Fails where anything stands, sounds or shows otherwise. Returns how often the hand rested.
    int restOnAStickerBesideACarry(std::string_view scene);
    /// Taps the controls of the scene and of a few of its stages, once alone and once while a hand rests on another
    /// control, from a little before the tap until a while after it. Fails where anything stands, sounds or shows
    /// otherwise. Returns how often the hand rested.
    int restOnAControlBesideATap(std::string_view scene);

    playtest::Game& game() { return game_; }
    /// What the journal has noted of one kind: "effect", "missing", "scene"...
    std::set<std::string> noted(std::string_view kind);
    /// A line on how far the monkey got.
    std::string summary();

    /// For a game that has lost its buttons.
    void expectNoWayBack() { hasWayBack_ = false; }

private:
    /// A hand on the glass beside a play: where it lands, and at which of the play's steps it lands and lifts.
    struct Rest {
        static constexpr int kBeforePlay = -1;
        static constexpr int kAfterPlay = std::numeric_limits<int>::max();

        Point spot;
        int landsAt = kBeforePlay;
        int liftsAt = kAfterPlay;
        /// It lands only if a finger there would land on nothing, as on scenery or where a control lies hidden.
        bool onNothing = false;
    };
    /// Its rests, one after another.
    using Hand = std::vector<Rest>;
    /// Beside a play, a hand that was on the glass already lifts at one step and lands again at another.
    static constexpr int kPlayRestLiftsAt = 30;
    static constexpr int kPlayRestLandsAt = 44;

    void visit(std::string_view scene, long events);
    /// Ends early when another scene has come to run, or when it is done.
    void playInScene(Mood mood, long events, const std::function<bool()>& isDone = {});
    /// Lifts the fingers. No sound may loop on then, and no node be lost or swamped.
    void expectCalm();
    void expectWayBack();
    void expectNoLoop(std::string_view when);
    void fail(std::string_view what);
    void readJournal();
    /// Lays a finger on an empty spot of the running scene, or on that spot, where it wanders until `stopResting`.
    void rest();
    void rest(Point spot);
    /// Moves the resting finger on by one step of its wandering, if there is one.
    void wander();
    void stopResting();
    /// How many sounds and scene changes a tap starts in a fresh visit that begins from that state, with or without a
    /// finger resting elsewhere.
    int answersTo(std::string_view scene, const wedding::SharedState& from, Point tap, std::optional<Point> rest);
    /// Where everything goes while a finger carries in a fresh visit, with or without a hand resting elsewhere.
    Journey carry(std::string_view scene, const wedding::SharedState& from, const Errand& errand,
                  std::optional<Point> rest);
    /// What fingers leave in a fresh visit, with or without a hand resting elsewhere.
    Footprints playOn(std::string_view scene, const wedding::SharedState& from, const Errand& errand,
                      std::optional<Point> rest);
    /// Finger 0 presses and holds still at the start, rubs, lets a second finger land beside it and spread away,
    /// and strokes to the middle of the screen, while the hand rests as it says. `atStep` hears each step's index
    /// before the hand moves.
    Footprints play(Point start, const Hand& hand, const std::function<void(int)>& atStep = {});
    /// One move of finger 0, and of the resting hand as it goes, then one frame.
    void step(Point finger, int index, const Hand& hand, Footprints& footprints,
              const std::function<void(int)>& atStep);
    /// Lifts and lands the hand as it does at that step; whether it did.
    bool restAt(const Hand& hand, int index);
    /// Finger 0 taps, while a finger rests on the palm's spot from a little before until a while after.
    Footprints tapBeside(Point tap, std::optional<Point> palm);
    /// One frame, with the hand wandering on, noted.
    void noteFrame(Footprints& footprints);
    /// Starts the scene as the visits of `answersTo` and `carry` do, each the same but for the resting finger.
    void revisit(std::string_view scene, const wedding::SharedState& from);
    /// A fresh visit made ready for an errand: what it places is placed.
    void prepare(std::string_view scene, const wedding::SharedState& from, const Errand& errand);
    /// A fresh visit that has walked the way.
    void enter(std::string_view scene, const wedding::SharedState& from, const Way& way);
    /// Where taps and carries lead in the scene, from fresh visits.
    Reach explore(std::string_view scene, const wedding::SharedState& from);
    /// A fresh visit in which the source has placed two stickers, the first one moved aside, away from the middle of
    /// the screen at the first attempt and towards it at the next: the spots where a finger touches each, in the
    /// order of placing. None where one was not placed or not moved.
    std::optional<std::array<Point, 2>> placeTwo(std::string_view scene, const wedding::SharedState& from,
                                                 const StickerSource& source, int attempt);
    /// A few things in the running scene to play on, where a finger that lands plays at once.
    std::vector<Errand> plays();
    /// Notes the screen, and the sounds and changes of scene since the visit was ready.
    void finish(Footprints& footprints);
    int completions();

    playtest::Game game_;
    Random random_;
    Monkey monkey_;
    std::map<std::string, std::map<std::string, int>, std::less<>> journal_;
    int sceneId_ = 0;
    int visits_ = 0;
    int mostNodes_ = 0;
    /// Where the resting finger landed.
    std::optional<Point> resting_;
    std::size_t wandered_ = 0;
    bool hasWayBack_ = true;
};

}  // namespace toddler
