#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/scene/layer.h"
#include "engine/scene/transition.h"

namespace engine {

class Input;
class Journal;

/// Runs one scene at a time. A change takes effect between two steps, so the code that asks for it finishes safely.
class Director {
public:
    Director(Input& input, Journal& journal) : input_(input), journal_(journal) {}

    /// The space that scenes are laid out in; it is stretched over the window.
    Size designSize() const { return designSize_; }
    void setDesignSize(Size size) { designSize_ = size; }
    Seconds frameInterval() const { return frameInterval_; }
    void setFrameInterval(Seconds interval) { frameInterval_ = interval; }

    /// During a transition both scenes run and neither gets input. The first scene of all runs at once.
    void replaceScene(std::shared_ptr<Scene> scene, std::optional<Transition> transition = {});
    /// The scene below stands still until this one is popped.
    void pushScene(std::shared_ptr<Scene> scene);
    /// Popping the last scene ends the game.
    void popScene();
    /// Lets go of every scene. Not for use within a step.
    void end();
    /// Ends the game between two steps, as popping the last scene does, so the code that asks for it finishes safely.
    void endSoon() { ended_ = true; }

    /// Called by replace, push and pop with the running scene, if there is one, and the one that will follow it.
    std::function<void(Scene* outgoing, Scene& incoming)> onSceneChange;
    /// Whether the next scene's pictures are ready. Until they are, a transition's cover stays closed with both scenes
    /// standing still, and a change without one leaves the outgoing scene running without input.
    std::function<bool()> isReadyToShow;

    /// During a transition, the scene that it leads to.
    Scene* runningScene() const { return running_.get(); }
    bool isInTransition() const { return leaving_.has_value(); }
    bool hasEnded() const { return ended_; }
    /// Whether a replace, push or pop was asked for since the last call: the frame that asked has built a scene.
    bool takeAnnouncedChange() { return std::exchange(announced_, false); }

    /// Stops actions and timers.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }

    void step(Seconds elapsed);
    void draw(Renderer& renderer);

    /// Lets a node that has left the tree outlive the callback that removed it.
    void keepUntilFrameEnds(std::shared_ptr<Node> node) { removed_.push_back(std::move(node)); }

private:
    struct LeavingScene {
        std::shared_ptr<Scene> scene;
        Transition transition;
        Seconds elapsed{0};
        /// Whether the cover has begun to open, or may.
        bool opens = false;
    };

    void announceChange(std::optional<Transition> transition);
    bool isIncomingReady() const { return !isReadyToShow || isReadyToShow(); }
    /// How much of `elapsed` the scenes may run: a transition stops at its closed cover while pictures are missing.
    Seconds allowedStep(Seconds elapsed);
    void applyChange();
    void endTransition();
    void arrive();
    void dismiss(std::shared_ptr<Scene> scene);
    void releaseRemoved();
    void animate(Seconds elapsed);
    void drawScene(Scene& scene, Renderer& renderer);

    Input& input_;
    Journal& journal_;
    Size designSize_{1024, 768};
    Seconds frameInterval_{1.0 / 60};
    bool paused_ = false;
    bool ended_ = false;
    bool announced_ = false;

    /// Its top is the scene that should run; `running_` catches up with it between steps.
    std::vector<std::shared_ptr<Scene>> stack_;
    std::optional<Transition> nextTransition_;
    std::shared_ptr<Scene> running_;
    std::optional<LeavingScene> leaving_;
    std::vector<std::shared_ptr<Node>> removed_;

    // Kept between frames only for their capacity.
    std::vector<std::shared_ptr<Node>> active_;
    std::vector<float> globalZs_;
};

}  // namespace engine
