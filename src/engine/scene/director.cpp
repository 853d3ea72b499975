/*
 * Runs a stack of scenes and shows the top one, with or without a transition. Changes to the stack
 * are announced at once but, while a scene is running, applied in `step`, so a callback never
 * loses the running scene under its feet. During a transition `leaving_` holds the old scene and
 * `running_` is already the new one; both are animated, and input is detached until `arrive`.
 */
#include "engine/scene/director.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/input/input.h"
#include "engine/journal.h"
#include "engine/render/renderer.h"

namespace engine {

void Director::replaceScene(std::shared_ptr<Scene> scene, std::optional<Transition> transition) {
    if (!stack_.empty()) stack_.pop_back();
    stack_.push_back(std::move(scene));
    announceChange(transition);
}

void Director::pushScene(std::shared_ptr<Scene> scene) {
    stack_.push_back(std::move(scene));
    announceChange({});
}

void Director::popScene() {
    if (!stack_.empty()) stack_.pop_back();
    // The end is merely marked here; `applyChange` carries it out in the next pass through `step`.
    ended_ = stack_.empty();
    if (!ended_) announceChange({});
}

void Director::announceChange(std::optional<Transition> transition) {
    ended_ = false;
    announced_ = true;
    nextTransition_ = transition;
    if (onSceneChange) onSceneChange(running_.get(), *stack_.back());
    // With nothing running there is no step to wait for, so the first scene starts immediately.
    if (!running_) applyChange();
}

void Director::applyChange() {
    if (ended_) return end();
    if (stack_.empty() || stack_.back() == running_) return;
    // Without a transition the old scene stays on screen, deaf to input, and this is tried again
    // until the new one is ready. With one, the wait comes later, behind the closed cover.
    if (running_ && !nextTransition_ && !isIncomingReady()) return input_.setRoot(nullptr);

    // A change during a transition cuts it short, so there is never more than one leaving scene.
    if (leaving_) endTransition();
    auto outgoing = std::exchange(running_, stack_.back());
    if (outgoing && nextTransition_) {
        leaving_ = LeavingScene{std::move(outgoing), *nextTransition_};
        input_.setRoot(nullptr);
    } else {
        dismiss(std::move(outgoing));
        arrive();
    }
}

void Director::endTransition() {
    dismiss(std::move(leaving_->scene));
    leaving_.reset();
    input_.setEnabled(true);
}

void Director::arrive() {
    input_.setRoot(running_.get());
    journal_.note("scene", running_->name());
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): it takes the scene over, and lets go of it
void Director::dismiss(std::shared_ptr<Scene> scene) {
    // A scene that another was pushed over is still on the stack and will return, so it must not
    // be cleaned up.
    const bool onlyCovered = std::ranges::find(stack_, scene) != stack_.end();
    if (scene && !onlyCovered) scene->cleanUp();
}

void Director::end() {
    ended_ = true;
    input_.setRoot(nullptr);
    stack_.clear();
    leaving_.reset();
    running_.reset();
    releaseRemoved();
}

void Director::step(Seconds elapsed) {
    applyChange();
    if (running_ && !paused_) {
        // A scene that waits stands still, and even steps of no time would let what is due at once go on.
        if (const Seconds allowed = allowedStep(elapsed); allowed > Seconds{0} || allowed == elapsed) animate(allowed);
    }
    // Applies what the callbacks of this step asked for, so that it need not wait for the next
    // step.
    applyChange();
    releaseRemoved();
}

// A node's destructor may remove further nodes.
void Director::releaseRemoved() {
    while (!removed_.empty()) std::exchange(removed_, {});
}

// Holds the transition at its middle until the new scene is ready. With a duration of 1 s, 0.4 s
// elapsed and a step of 0.3 s, 0.1 s is let through; after that nothing is, until `opens` is set
// and full steps resume.
Seconds Director::allowedStep(Seconds elapsed) {
    if (!leaving_ || leaving_->opens) return elapsed;
    const Seconds untilClosed = leaving_->transition.duration / 2 - leaving_->elapsed;
    if (elapsed < untilClosed) return elapsed;
    leaving_->opens = isIncomingReady();
    return leaving_->opens ? elapsed : std::max(untilClosed, Seconds{0});
}

// What is due is listed first, so callbacks may change the tree, and what they start waits for the next frame.
void Director::animate(Seconds elapsed) {
    if (leaving_) leaving_->scene->gatherActive(active_);
    running_->gatherActive(active_);
    for (const auto& node : active_) node->actions_.step(elapsed);
    for (const auto& node : active_) node->stepTimers(elapsed);
    active_.clear();

    if (!leaving_) return;
    leaving_->elapsed += elapsed;
    // The tolerance absorbs rounding in the summed steps, which could otherwise cost an extra
    // frame.
    if (leaving_->elapsed > leaving_->transition.duration - kTimeTolerance) {
        endTransition();
        arrive();
    }
}

void Director::draw(Renderer& renderer) {
    if (!running_) return;
    if (!leaving_) return drawScene(*running_, renderer);

    // Keeps a duration of zero from dividing by zero.
    const Seconds duration = std::max(leaving_->transition.duration, kTimeTolerance);
    const auto share = static_cast<float>(leaving_->elapsed / duration);
    // Rises to 1 at the middle and falls again: a share of 0.25 or 0.75 gives 0.5. At 1 no scene
    // is drawn at all.
    const float closed = 1 - std::abs(1 - 2 * share);
    // Beyond what the cover leaves open, the screen keeps the black that it was cleared to.
    renderer.limitScreen(leaving_->transition.uncovered(renderer, designSize_, closed));
    if (closed < 1) drawScene(share < 0.5f ? *leaving_->scene : *running_, renderer);
    leaving_->transition.drawCover(renderer, designSize_, closed);
    renderer.limitScreen(std::nullopt);
}

// Draws the tree once for each distinct global Z, lowest first: nodes at 0, 5, 0 and -1 make three
// passes, -1, 0 and 5. Inserting at the lower bound keeps the list sorted and free of duplicates.
void Director::drawScene(Scene& scene, Renderer& renderer) {
    globalZs_.clear();
    scene.visitInDrawOrder([this](const Node& node) {
        const auto place = std::ranges::lower_bound(globalZs_, node.globalZ());
        if (place == globalZs_.end() || *place != node.globalZ()) globalZs_.insert(place, node.globalZ());
    });
    for (const float globalZ : globalZs_) scene.drawTree({renderer, globalZ}, kIdentity);
}

}  // namespace engine
