#include "toddler/ways_in.h"

#include <algorithm>
#include <cctype>
#include <deque>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "engine/scene/director.h"
#include "engine/services.h"
#include "kit/screen_class.h"
#include "playtest/inspect.h"
#include "toddler/resting_hand.h"
#include "toddler/way_back.h"

namespace toddler {
namespace {

/// Long enough for what a tap brings to settle and for the next tap to count.
constexpr Seconds kAfterTap = 1s;
/// A close-up takes longer to open than a panel.
constexpr Seconds kAfterCarry = 3s;
/// Long enough for the voice that a new stage begins with, which may lock the scene meanwhile.
constexpr Seconds kPause = 2s;
constexpr int kTapFrames = 6;
constexpr int kCarryMoves = 12;
/// A finger that traces a trail goes this far a move at most.
constexpr float kTraceMove = 16;
/// What shows where a carried thing goes, such as an arrow, may bob this far while it is carried.
constexpr float kHintBob = 16;
/// In a walk, the steps taken, and how often it may start again after a step that left the scene or opened a stage.
constexpr int kMostSteps = 48;
constexpr int kMostReturns = 8;
constexpr std::size_t kMostStages = 6;
constexpr std::size_t kMostStickerSources = 3;
/// A step after which this many pictures show that had not been offered before opens a stage.
constexpr std::size_t kNewStage = 3;
/// Of the pictures that come to show where a carried thing goes, those that it is carried to.
constexpr std::size_t kMostHints = 2;
/// Trails traced one after another, as the strokes of a braid are, each shown once the last is done.
constexpr int kMostTraces = 12;
/// Things tried of those that a stage brings.
constexpr std::size_t kMostTriesAStage = 16;

int runningScene() {
    return director().runningScene()->id();
}

/// The pictures that can be seen and were not there before, by file.
std::set<std::string> newPictures(const std::set<int>& before) {
    std::set<std::string> files;
    for (const Node* node : playtest::nodesUnder(*director().runningScene())) {
        if (!before.contains(node->id()) && playtest::kindOf(*node) == "sprite" && playtest::canBeSeen(*node))
            files.insert(playtest::fileOf(*node));
    }
    return files;
}

/// The items of a panel differ in their numbers only.
std::string kindOf(std::string file) {
    std::erase_if(file, [](char letter) { return std::isdigit(static_cast<unsigned char>(letter)); });
    return file;
}

/// The pictures that can be seen, not backdrops, and the middles of their boxes on the screen.
std::map<int, Point> seenPictures() {
    std::map<int, Point> seen;
    for (const Node* node : playtest::nodesUnder(*director().runningScene())) {
        const Rect box = playtest::screenBox(*node);
        if (playtest::kindOf(*node) == "sprite" && playtest::canBeSeen(*node) && !isBackdrop(box))
            seen.emplace(node->id(), box.center());
    }
    return seen;
}

/// In a few moves.
std::vector<Point> movesTo(Point from, Point to) {
    std::vector<Point> moves;
    for (int move = 1; move <= kCarryMoves; ++move)
        moves.push_back(glm::floor(from + (to - from) * (static_cast<float>(move) / kCarryMoves)) + 0.5f);
    return moves;
}

/// What a carry shows of where the thing goes: the pictures that came to show as the finger landed and stayed where
/// they were while it went, and where the thing that went as the finger did ended, seen from the finger.
struct Sighting {
    std::vector<Point> hints;
    Point offset{0, 0};
};

/// Finger 0 lands, goes through the moves and lifts, and what it carried settles.
void carry(playtest::Game& game, const WayStep& step, Sighting* sighting = nullptr) {
    const std::vector<Point> moves = step.moves.empty() ? movesTo(step.at, wedding::kScreenCenter) : step.moves;
    std::map<int, Point> before;
    std::map<int, Point> landed;
    if (sighting) before = seenPictures();
    input().touchDown(0, step.at);
    game.frame();
    if (sighting) landed = seenPictures();
    for (const Point finger : moves) {
        input().touchMove(0, finger);
        game.frame();
    }
    const Point end = moves.back();
    if (sighting) {
        const Point travel = end - step.at;
        float nearest = glm::length(travel) / 2;
        for (const auto& [id, middle] : seenPictures()) {
            const auto there = landed.find(id);
            if (there == landed.end()) continue;
            const Point moved = middle - there->second;
            if (!before.contains(id) && glm::length(moved) < kHintBob) sighting->hints.push_back(middle);
            if (glm::distance(moved, travel) < nearest) {
                nearest = glm::distance(moved, travel);
                sighting->offset = middle - end;
            }
        }
    }
    input().touchUp(0, end);
    game.wait(kAfterCarry);
}

/// A stroke that an arrow asks for: from a hidden touch area under a picture that can be seen, through the other
/// hidden pictures of its file on the screen, in drawing order. As the points that the finger lands on and moves to,
/// or none where the scene has no such trail.
std::vector<Point> trail() {
    const std::vector<Node*> nodes = playtest::nodesUnder(*director().runningScene());
    const auto isOnScreen = [](const Node& node) {
        return !playtest::screenBox(node).intersection(Rect::from({0, 0}, wedding::kDesignSize)).isEmpty();
    };
    const auto start = std::ranges::find_if(nodes, [&](const Node* node) {
        return node->touchRole() == TouchRole::HiddenArea && !node->isShown() && isOnScreen(*node) &&
               pictureAt(playtest::screenBox(*node).center());
    });
    if (start == nodes.end()) return {};
    const std::string file = playtest::fileOf(**start);
    std::vector<Point> points{glm::floor(playtest::screenBox(**start).center()) + 0.5f};
    for (const Node* node : nodes) {
        if (node == *start || node->isShown() || playtest::fileOf(*node) != file || !isOnScreen(*node)) continue;
        const Point from = points.back();
        const Point to = playtest::screenBox(*node).center();
        const int moves = 1 + static_cast<int>(glm::distance(from, to) / kTraceMove);
        for (int move = 1; move <= moves; ++move)
            points.push_back(glm::floor(from + (to - from) * (static_cast<float>(move) / moves)) + 0.5f);
    }
    return points.size() > 1 ? points : std::vector<Point>{};
}

/// Walks on, step by step, and notes where it leads.
class Walk {
public:
    Walk(playtest::Game& game, const std::function<void(const Way&)>& enter) : game_(game), enter_(enter) {
        enterAgain({});
        learn(true);
    }

    Reach explore() {
        while (!queue_.empty() && steps_ < kMostSteps && returns_ <= kMostReturns && !isDone()) {
            const Candidate next = queue_.front();
            queue_.pop_front();
            // One of a kind tells what the others do, unless one of them opened a stage, and one source of stickers is
            // enough.
            const std::string kind = kindOf(next.offer.file);
            if (!next.isFirst && ((isKnown_.contains(kind) && !opensStages_.contains(kind)) || places_.contains(kind)))
                continue;
            // Back from a stage, which may cover what the scene first offered, or what an outer stage did.
            if (next.isFirst && way_ != start_) {
                ++returns_;
                enterAgain(start_);
            } else if (!next.isFirst && way_ != next.way && !isOffered(next.offer)) {
                ++returns_;
                enterAgain(next.way);
            }
            // What lies under something else is tried where that is.
            const Node* topmost = pictureAt(next.offer.middle);
            if (isOffered(next.offer) && topmost && tried_.insert(topmost->id()).second) tryOn(next);
        }
        // Those that the scene's own offers open come first, and then those that open inside them.
        for (Way& nested : nested_)
            if (reach_.stages.size() < kMostStages) reach_.stages.push_back(std::move(nested));
        return std::move(reach_);
    }

private:
    struct Candidate {
        Offer offer;
        /// Whether the scene offered it as it started.
        bool isFirst;
        /// Where it was offered, if it was not first.
        Way way;
    };

    void tryOn(const Candidate& next) {
        const WayStep tap{WayStep::Kind::Tap, next.offer.middle};
        const std::set<int> before = nodesNow();
        if (!step(tap)) return;
        const std::set<std::string> placed = newPictures(before);
        if (!placed.empty()) {
            // A sticker's source places another at each tap; a button that shows something shows it once.
            const std::set<int> again = nodesNow();
            if (!step(tap)) return;
            const bool isSource =
                std::ranges::any_of(newPictures(again), [&](const std::string& file) { return placed.contains(file); });
            if (isSource) {
                reach_.stickers.push_back({Way(way_.begin(), way_.end() - 2), tap.at});
                places_.insert(kindOf(next.offer.file));
            }
        }
        if (learn(false, placed) >= kNewStage) return opens(next);
        if (placed.empty() && next.isFirst) {
            const std::optional<bool> isOpened = carryAndTrace(next);
            if (!isOpened) return;
            if (*isOpened) return opens(next);
        }
        isKnown_.insert(kindOf(next.offer.file));
        if (next.isFirst) start_ = way_;
    }

    /// Carries it to the middle of the screen, then to each picture that came to show as the finger landed there, and
    /// then traces the trail under it, again while each trace brings another, until a step opens a stage. Says
    /// whether one did, or none if the scene was left.
    std::optional<bool> carryAndTrace(const Candidate& next) {
        const Point from = next.offer.middle;
        Sighting sighting;
        if (!step({WayStep::Kind::Carry, from}, &sighting)) return std::nullopt;
        if (learn(false) >= kNewStage) return true;
        if (sighting.hints.size() > kMostHints) sighting.hints.resize(kMostHints);
        for (const Point hint : sighting.hints) {
            if (!isOffered(next.offer)) break;
            if (!step({WayStep::Kind::Carry, from, movesTo(from, hint - sighting.offset)})) return std::nullopt;
            if (learn(false) >= kNewStage) return true;
        }
        const Node* picture = pictureAt(from);
        std::vector<Point> trace = trail();
        if (!picture || trace.empty() || !playtest::screenBox(*picture).contains(trace.front())) return false;
        for (int traces = 0; traces < kMostTraces && !trace.empty(); ++traces) {
            const std::vector<Offer> before = offers();
            if (!step({WayStep::Kind::Carry, trace.front(), {trace.begin() + 1, trace.end()}})) return std::nullopt;
            if (learn(false) >= kNewStage) return true;
            const std::vector<Point> last = std::exchange(trace, trail());
            if (trace == last && isAsBefore(before)) break;
        }
        return false;
    }

    void opens(const Candidate& door) {
        opensStages_.insert(kindOf(door.offer.file));
        std::vector<Way>& stages = door.isFirst ? reach_.stages : nested_;
        if (stages.size() < kMostStages) stages.push_back(way_);
    }

    /// Takes the step, and says whether the scene is still there. If it is not, the walk starts again from where it
    /// was before the step.
    bool step(const WayStep& step, Sighting* sighting = nullptr) {
        ++steps_;
        sighting ? carry(game_, step, sighting) : take(game_, step);
        if (runningScene() == scene_ && !director().isInTransition()) {
            way_.push_back(step);
            return true;
        }
        ++returns_;
        enterAgain(way_);
        return false;
    }

    void enterAgain(const Way& way) {
        way_ = way;
        tried_.clear();
        enter_(way_);
        scene_ = runningScene();
    }

    /// Notes what is offered now that was not before, and says how many pictures that is. What the scene first
    /// offers is queued, and so is, after a pause, what opens a stage, newest first, one of each kind in turn. What a
    /// tap placed is not tried.
    std::size_t learn(bool isFirst, const std::set<std::string>& placed = {}) {
        const std::vector<Rect> exits = waysOut();
        std::vector<Candidate> fresh;
        std::size_t count = 0;
        for (const Offer& offer : offers()) {
            if (offer.file.empty() || !offered_.insert(offer.file).second) continue;
            ++count;
            const bool leaves =
                isNeededToGetBack(offer.file) || placed.contains(offer.file) ||
                std::ranges::any_of(exits, [&](const Rect& exit) { return exit.contains(offer.middle); });
            if (!leaves && groundAt(offer.middle) != wedding::Ground::Nothing) fresh.push_back({offer, isFirst, way_});
        }
        if (!isFirst && count < kNewStage) return count;
        if (!isFirst) {
            const WayStep pause{WayStep::Kind::Pause, {}};
            take(game_, pause);
            way_.push_back(pause);
            inTurns(fresh);
            for (Candidate& candidate : fresh) candidate.way = way_;
        }
        queue_.insert(queue_.begin(), fresh.begin(), fresh.end());
        return count;
    }

    /// Puts one of each kind first, then the second of each, and so on, and leaves out those past the most.
    static void inTurns(std::vector<Candidate>& candidates) {
        std::map<std::string, std::size_t> seen;
        std::vector<std::pair<std::size_t, std::size_t>> turns;
        for (std::size_t index = 0; index < candidates.size(); ++index)
            turns.emplace_back(seen[kindOf(candidates[index].offer.file)]++, index);
        std::ranges::stable_sort(turns, {}, &std::pair<std::size_t, std::size_t>::first);
        std::vector<Candidate> ordered;
        for (const auto& [turn, index] : turns) ordered.push_back(candidates[index]);
        if (ordered.size() > kMostTriesAStage) ordered.resize(kMostTriesAStage);
        candidates = std::move(ordered);
    }

    /// Whether the scene offers all that it did, where it did, and nothing else.
    static bool isAsBefore(const std::vector<Offer>& before) {
        const std::vector<Offer> now = offers();
        return std::ranges::equal(now, before, [](const Offer& one, const Offer& other) {
            return one.file == other.file && one.middle == other.middle;
        });
    }

    /// Whether the scene still offers it where it did.
    static bool isOffered(const Offer& offer) {
        return std::ranges::any_of(
            offers(), [&](const Offer& now) { return now.file == offer.file && now.middle == offer.middle; });
    }

    bool isDone() const { return reach_.stages.size() >= kMostStages && reach_.stickers.size() >= kMostStickerSources; }

    playtest::Game& game_;
    const std::function<void(const Way&)>& enter_;
    int scene_ = 0;
    Way way_;
    /// Where the walk tries what the scene first offered.
    Way start_;
    Reach reach_{.stages = {Way{}}};
    /// The stages that open inside others.
    std::vector<Way> nested_;
    std::deque<Candidate> queue_;
    std::set<std::string> offered_;
    /// The kinds of things that have been tried, and those of which one opened a stage.
    std::set<std::string> isKnown_;
    std::set<std::string> opensStages_;
    /// The kinds of sticker sources found.
    std::set<std::string> places_;
    /// The pictures tapped in this visit.
    std::set<int> tried_;
    int steps_ = 0;
    int returns_ = 0;
};

}  // namespace

void take(playtest::Game& game, const WayStep& step) {
    if (step.kind == WayStep::Kind::Pause) return game.wait(kPause);
    if (step.kind == WayStep::Kind::Carry) return carry(game, step);
    input().touchDown(0, step.at);
    for (int frame = 0; frame < kTapFrames; ++frame) game.frame();
    input().touchUp(0, step.at);
    game.wait(kAfterTap);
}

void drag(playtest::Game& game, Point from, Point to) {
    carry(game, {WayStep::Kind::Carry, from, movesTo(from, to)});
}

std::set<int> nodesNow() {
    std::set<int> ids;
    for (const Node* node : playtest::nodesUnder(*director().runningScene())) ids.insert(node->id());
    return ids;
}

const Node* newPicture(const std::set<int>& before) {
    const Node* newest = nullptr;
    for (const Node* node : playtest::nodesUnder(*director().runningScene())) {
        if (!before.contains(node->id()) && playtest::kindOf(*node) == "sprite" && playtest::canBeSeen(*node))
            newest = node;
    }
    return newest;
}

const Node* nodeWithId(int id) {
    for (const Node* node : playtest::nodesUnder(*director().runningScene()))
        if (node->id() == id) return node;
    return nullptr;
}

void walk(playtest::Game& game, const Way& way) {
    for (const WayStep& step : way) take(game, step);
}

Reach explore(playtest::Game& game, const std::function<void(const Way&)>& enter) {
    return Walk(game, enter).explore();
}

}  // namespace toddler
