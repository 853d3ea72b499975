#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "kit/bursts.h"
#include "kit/guarded_frame.h"
#include "kit/hint_animation.h"

namespace wedding {

inline constexpr int kHairStyles = 10;
/// The bride, seen from behind.
inline constexpr std::string_view kBodyImage = "HD_CharacterBody.png";
/// How much further out a control at the left or right edge stands.
inline constexpr float kHairMargin = 3 * I5_Width1;

/// What the hair scenes share: the salon, which is also their guard, the narrator, and the ways to end.
class HairScene : public GuardedFrame {
public:
    using Lines = std::span<const std::string_view>;

    /// What the narrator says a second after the start, and to a child who has not touched the screen for a while.
    struct Narration {
        std::string_view start;
        Lines idle;
    };

    void Start_Vocal() { say(narration_.start); }
    /// Calls the child back with one of the idle lines, unless the scene is guarded.
    void idleVocal();

protected:
    static constexpr std::string_view kReportPrefix = "Brevantis";
    /// The z order of the level and done buttons, which lie above the popup.
    static constexpr int kButtonZ = 10000;

    explicit HairScene(Narration narration,
                       FrameTraits traits = {.reportPrefix = kReportPrefix, .touches = TouchStyle::AllAtOnce})
        : GuardedFrame(traits), narration_(narration) {}

    /// Adds the salon as background and guard, and sets the narrator's timers going.
    Sprite* openSalon(Point position = kScreenCenter);
    /// Adds the layers behind `particles()` and `hints()`.
    void addHelpers();
    ParticleSetup* particles() const { return particles_; }
    HintAnimation* hints() const { return hints_; }

    /// Cuts off the last line said this way and says another.
    void say(std::string_view line);
    /// Cuts off the last line and draws one of `draws` numbers; every other one, from the first on, has a line.
    void maybePraise(Lines lines, int draws);
    /// Silences the idle line and counts the idle time from now.
    void restartIdleTime();
    /// Silences the idle line and stops counting.
    void suspendIdleTime();

    /// Whether touches and keys are ignored: while guarded, and under the popup.
    bool isLocked() const { return isGuarded() || popup_; }
    /// Leaves for the level screen if the latest touch is on the button. True if it was.
    bool tapToLeave(Node* button);
    /// The back key leaves as the level button does, without its sound.
    void onKeyReleased(Key key) override;

    /// Locks the scene and celebrates. After the delay `makeWay` clears the buttons away, and the well-done popup
    /// opens.
    void finish(Seconds popupDelay, std::function<void()> makeWay, Point popupPosition = {0, 0});

private:
    Narration narration_;
    SoundId voice_ = 0;
    SoundId idleVoice_ = 0;
    ParticleSetup* particles_ = nullptr;
    HintAnimation* hints_ = nullptr;
    Node* popup_ = nullptr;
};

}  // namespace wedding
