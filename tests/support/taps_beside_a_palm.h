#pragma once

#include <functional>
#include <span>
#include <vector>

#include "support/beside_a_palm.h"
#include "support/playthrough.h"

namespace wedding {

/// A child taps while a palm rests on the glass, as a hand that holds the tablet does: the palm lands and drifts, the
/// child's first tap lands 0.2 s later, and the palm lifts 0.6 s after the last tap, or in the middle of it when that
/// one is slow. The play is compared with the same play alone (`playBesideAPalmAndAlone`).
///
///     expectTheSameBesideAPalm({
///         .start = [&] { level(12); wait(1s); },
///         .palm = [&] { return at("Dolli_PanelThumb_1.png"); },
///         .taps = [&] { return Points{at("Dolli_PanelThumb_2.png")}; },
///     });
class TapsBesideAPalm : public Playthrough {
protected:
    using Points = std::vector<Point>;

    enum class Lift { AfterTheTaps, DuringTheLastTap };

    struct Visit {
        /// Goes to the scene and waits until it offers what the child taps.
        std::function<void()> start;
        /// These are looked up once it has started.
        std::function<Point()> palm;
        std::function<Points()> taps;
        Lift lift = Lift::AfterTheTaps;
        /// How long the scene has after both hands have lifted, besides the second that every run has.
        Seconds settle = 1s;
    };

    /// One row of a table of visits: what it plays, and the scene that the play alone leads to.
    struct Case {
        const char* what;
        Visit visit;
        const char* scene;
    };

    TapsBesideAPalm() { scene("MainScreen"); }

    /// Where a picture is, and a tap on it, looked up once the visit has started.
    std::function<Point()> spot(const char* file) {
        return [this, file] { return at(file); };
    }
    std::function<Points()> tapOn(const char* file) {
        return [this, file] { return Points{at(file)}; };
    }

    /// Plays each case beside the palm and alone, as `expectTheSameBesideAPalm` does, and expects it to lead to its
    /// scene.
    void expectEachBesideAPalm(std::span<const Case> cases) {
        for (const auto& [what, visit, scene] : cases) {
            SCOPED_TRACE(what);
            EXPECT_EQ(expectTheSameBesideAPalm(visit).scene, scene);
        }
    }

    /// Plays the visit beside the palm and alone, expects both to be seen and heard alike, and returns what was seen of
    /// the play alone.
    Sight expectTheSameBesideAPalm(const Visit& visit) {
        auto [beside, alone] = playBesideAPalmAndAlone(game_, [&](Palm& palm) { tapBeside(palm, visit); });
        EXPECT_TRUE(looksAlike(beside, alone));
        return std::move(alone);
    }

private:
    // In frames of 1/60 s.
    static constexpr int kBeforeTheTap = 11;
    static constexpr int kQuickTap = 5;
    static constexpr int kSlowTap = 30;
    static constexpr int kAfterTheTaps = 30;

    void tapBeside(Palm& palm, const Visit& visit) {
        audio().stopAllEffects();
        visit.start();
        const Points taps = visit.taps();
        palm.land(visit.palm());
        palm.drift(kBeforeTheTap);
        bool rests = true;
        for (std::size_t index = 0; index < taps.size(); ++index) {
            down(taps[index]);
            if (index + 1 == taps.size() && visit.lift == Lift::DuringTheLastTap) {
                palm.drift(kSlowTap / 2 - 1);
                palm.lift();
                rests = false;
                for (int step = kSlowTap / 2; step < kSlowTap; ++step) frame();
            } else {
                palm.drift(kQuickTap);
            }
            up();
            rests ? palm.drift(kQuickTap) : wait(kQuickTap * playtest::Game::kFrame);
        }
        if (rests) {
            palm.drift(kAfterTheTaps);
            palm.lift();
        }
        wait(visit.settle);
    }
};

}  // namespace wedding
