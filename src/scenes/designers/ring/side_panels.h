#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "kit/bursts.h"
#include "kit/paged_picker.h"
#include "scenes/designers/ring/ring_scene.h"

// The controls at the sides of the colouring scene, the diamond close-up and the brush popup.
namespace wedding {

inline constexpr std::string_view kColorItems = "p2_Ring_color-01 ({}).png";
/// What each of those items tints with. The centre diamond is offered the first ten.
inline constexpr Color kRingColors[] = {{255, 102, 0},  {51, 51, 255}, {255, 0, 0},    {255, 0, 255},
                                        {11, 176, 206}, {0, 153, 0},   {153, 0, 255},  {255, 255, 0},
                                        {255, 0, 102},  {0, 102, 51},  {209, 209, 209}};

/// These layers have no opening line: it is an empty one, said a while after they are built.
void scheduleStartVocal(Node* layer);

/// The burst that answers a pick.
void burstAfterPick(ParticleSetup* bursts, Point position);

/// Places at one x, from the top down.
std::vector<Point> column(float x, std::initializer_list<float> heights);

/// The trays behind a list, on which a hand may rest.
Sprite* addLeftPanel(Node* parent, float y, int z);
Sprite* addRightPanel(Node* parent, Point position, int z);

/// Adds the arrows of a first page. The up arrow ends at `up`; `downAnchorX` says which side of the other is at `down`.
PageArrows addPageArrows(Node* parent, Point up, Point down, float downAnchorX, int z);

/// Whether the sprite takes a tap at that point; if so, the tap is heard.
bool checkSpriteInterection(const Sprite* sprite, Point point);

/// After a delay, slides the node sideways: to the right if the flags are equal.
void slideByFlags(Node* node, bool first, bool second, float length, Seconds delay, Seconds duration);

/// The four framed category buttons of a left panel, numbered from 1. The first starts as the chosen one. They are
/// buttons, which a hand that rests on them beside a playing finger does not press.
class CategoryBar {
public:
    CategoryBar() = default;
    /// In `icons`, "{}" stands for the number.
    CategoryBar(Node* parent, std::string_view icons, const std::array<float, 4>& heights, int z);

    const std::array<Sprite*, 4>& frames() const { return frames_; }
    std::optional<int> numberAt(Point point) const;
    void highlight(int number);

private:
    std::array<Sprite*, 4> frames_{};
};

}  // namespace wedding
