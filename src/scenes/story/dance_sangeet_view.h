#pragma once

#include <vector>

#include "engine/scene/progress_bar.h"
#include "kit/scene_frame.h"
#include "scenes/story/dance_guests.h"

namespace wedding {

/// Level 8, the sangeet night. Each dancer's bar drains and taps refill it; a full bar calls the next guest onto the
/// floor. The level is won when all seven have danced together for a while, and lost when a bar runs out.
class DanceSangeetView : public SceneFrame {
public:
    static std::shared_ptr<Scene> createScene() { return Scene::holding<DanceSangeetView>(); }

    /// The value of a dancer's bar.
    float getPercentage(const Node* dancer) const { return barOf(dancer)->percent(); }

private:
    void build() override;
    bool onTouchesBegan(const Touch& touch) override;

    void addNavButtons();
    void addPerformers();
    /// Gives a dancer its bar, hidden.
    static ProgressBar* addProgress(Node* node, Point position);
    void RandomAnimation();

    /// Calls a random guest onto the floor, and starts the win timer if all are there.
    void ShowNewCharacter();
    void TapEffectOnCharacter(Node* dancer);
    /// Sets a dancer's bar and lets it drain from there.
    void drainFrom(float percent, const Node* dancer);
    ProgressBar* barOf(const Node* dancer) const { return bars_[dancer->tag()]; }

    /// The level is lost.
    void HideStageCharacter(int index);
    void LevelComplete();
    /// Stops the bars. False if a popup has ended the dance already.
    bool endDance();

    /// It also carries the win timers, which the level button must not stop.
    Sprite* background_ = nullptr;
    std::vector<Performer> musicians_;
    /// These three are in the order of the guests, and a dancer's tag is its index.
    std::vector<Performer> spectators_;
    std::vector<Performer> dancers_;
    std::vector<ProgressBar*> bars_;
    std::vector<int> waitingList_;
};

}  // namespace wedding
