#pragma once

#include <span>
#include <string_view>

#include "engine/skeleton/skeleton_animation.h"
#include "kit/scene_frame.h"
#include "scenes/story/answer_column.h"

namespace wedding {

/// The bride and the groom talk on the phone, and the child picks the answers. A wrong one ends the call.
class StoryView : public SceneFrame {
public:
    static std::shared_ptr<Scene> createScene() { return Scene::holding<StoryView>(); }

    /// Presents an exchange, counted from 1; the number after the last is the ending. Any other only hides the answers.
    void setView(int view);
    /// The groom's lips move, after a delay.
    void BoyLipsingAnimation(Seconds delay, Seconds duration);
    /// The bride's lips move, after a delay.
    void GirlLipsingAnimation(Seconds delay, Seconds duration);

private:
    void build() override;
    void update(Seconds elapsed) override;
    bool onTouchesBegan(const Touch& touch) override;

    void addScenery();
    void addLineLabel();
    void addCallers();
    /// Keeps both idling while they do not speak.
    void RandomAnimation();
    void moveLips(Speaker speaker, Seconds duration);
    void lipSync(SkeletonAnimation* caller, std::span<const std::string_view> phrase, Seconds delay, Seconds duration);

    void present(int view);
    void answer(int row);
    void judge(const Answer& answer);
    void hangUp();

    Sprite* background_ = nullptr;
    /// Never seen: it keeps the time of an answer.
    Sprite* actionCarrier_ = nullptr;
    Sprite* linePanel_ = nullptr;
    Sprite* centreLine_ = nullptr;
    Label* lineLabel_ = nullptr;
    AnswerColumn answers_;
    SkeletonAnimation* groom_ = nullptr;
    SkeletonAnimation* bride_ = nullptr;

    int currentView_ = 1;
    std::array<bool, 12> answeredInView_{};
};

}  // namespace wedding
