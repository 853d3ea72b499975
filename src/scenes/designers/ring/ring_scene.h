#pragma once

#include <string_view>

#include "kit/scene_frame.h"

// What the ring's workshop, its colouring scene and that scene's layers share.
namespace wedding {

inline constexpr std::string_view kRingBenchImage = "p2_bg-ipad.png";
inline constexpr std::string_view kRingTrayImage = "p2_Panel_Pencile_popup.png";
inline constexpr std::string_view kRingDoneImage = "SettingDone.png";
inline constexpr std::string_view kRingPageUpImage = "ringUp.png";
inline constexpr std::string_view kRingPageDownImage = "ringdown.png";

/// The bench is drawn narrow, and widened by this much.
inline constexpr float kRingBenchWidening = 1.3f;
/// How much further out than on a 4:3 screen the side panels stand.
inline constexpr float kRingPanelMargin = 1.1f * I5_Width;

/// Praises two times in seven, in place of the line that `voice` names.
void RandomAprs(SoundId& voice);

/// Adds a star that swells and fades for ever, in a rhythm of its own.
Sprite* addTwinkle(Node* parent, Point position);

struct RingNavButtons {
    NavButton level;
    NavButton next;
    NavButton previous;
};

/// The next and previous buttons stand at those places, have no image and play `sound`. All three call `onTap`.
RingNavButtons ringNavButtons(Point next, Point previous, std::string_view sound,
                              const std::function<void()>& onTap = {});

/// The frame of the two ring scenes. Each hides the Java part's promotions itself.
class RingScene : public SceneFrame {
public:
    RingScene();

    /// Forgets that the back key has started a change of scene.
    static void ResetKeyback();

protected:
    /// The level button, and the next and previous buttons, which have no image and play `sound`.
    void addNavButtons(Point next, Point previous, std::string_view sound);
    /// Calls `ViewChange` after a delay, unless it is due already or a navigation button is tapped first.
    void scheduleViewChange(Seconds delay);
    virtual void ViewChange() = 0;

    /// Says a line in place of the scene's last one.
    void playSound(std::string_view file);
    /// Plays an effect in place of the last one that was played this way.
    void playSFXStop(std::string_view file);
    void RandomAprs() { wedding::RandomAprs(voice_); }

    /// Undoes the room that the Java part makes for its banner.
    void update(Seconds elapsed) override;

private:
    SoundId voice_ = 0;
    SoundId effect_ = 0;
    bool leaving_ = false;
};

}  // namespace wedding
