/*
 * Rests a palm somewhere in each story scene and checks that the child's taps still work as they
 * would without it. The fixture supplies the points that have to be worked out from nodes, and the
 * one test builds a table of cases from small functions that enter a scene, place the palm and
 * give the taps. The whole table is then handed to the base class, which plays it.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/skeleton/skeleton_animation.h"
#include "support/taps_beside_a_palm.h"

namespace wedding {
namespace {

class Story : public TapsBesideAPalm {
protected:
    /// Where a child aims at an answer: its first words.
    Point words(std::string_view text) {
        const Node& label = nodeWithText(text);
        // Lies 30 from the label's left edge and 16 below its top, so it stays on the first row of
        // words however many rows the text fills.
        return label.toWorld({30, label.size().height - 16});
    }
    /// The first guest who dances, whom the child taps.
    Point dancer() {
        // Spectators and musicians are skeletons as well, so the tag is needed to leave them out.
        const auto isDancing = [](const Node& node) {
            return dynamic_cast<const SkeletonAnimation*>(&node) && node.tag() != kNoTag && node.isVisible();
        };
        // at(0) throws when nobody dances yet, where an index would read past the end of an empty
        // list.
        return at(*nodesWhere(isDancing).at(0));
    }
};

TEST_F(Story, EachSceneAnswersTheChildsTapsAsItWouldAloneWhereverAPalmRests) {
    // Waits for the answer itself and not for a fixed time, because the cases look up labels that
    // must be showing by then.
    const auto phoneCall = [&] {
        level(1);
        waitUntil([&] { return showsText("Hello!"); });
    };
    const auto atLevel = [&](int number, Seconds settle) {
        // Number and settle are captured by value because the returned function runs after this
        // call has ended, when references to its parameters would dangle.
        return [&, number, settle] {
            level(number);
            wait(settle);
        };
    };
    const auto photos = [&] {
        scene("PhotoClickView");
        wait(1s);
    };
    const auto levelButton = spot("SettingLevel.png");
    const auto tapLevelButton = tapOn("SettingLevel.png");

    // Each case holds a description, then how to enter the scene, where the palm rests and what to
    // tap, and last the scene the game should be in afterwards. Points are given as functions
    // because their nodes do not exist until the scene has been entered. Points(6, dancer()) looks
    // the dancer up once and repeats that point six times. Lift::DuringTheLastTap marks the cases
    // with a slow tap.
    const Case cases[] = {
        {"a palm on a wrong answer, and a tap on a right one",
         {phoneCall, [&] { return words("I have no idea"); }, [&] { return Points{words("Hello!")}; }},
         "StoryView"},
        {"a palm on the level button, and a tap on an answer",
         {phoneCall, levelButton, [&] { return Points{words("Hello!")}; }},
         "StoryView"},
        {"a palm on the level button, and a slow tap on an answer",
         {phoneCall, levelButton, [&] { return Points{words("Hello!")}; }, Lift::DuringTheLastTap},
         "StoryView"},
        {"a palm on the groom, and a tap on the level button",
         {phoneCall, spot("Boy for Front.json"), tapLevelButton},
         "LevelScreen"},
        {"a palm on the line, and a tap on the level button",
         {phoneCall, spot("Story_popup.png"), tapLevelButton},
         "LevelScreen"},
        {"a palm on the bride who brings the rings, and a tap on the level button",
         {atLevel(3, 1s), spot("princess.json"), tapLevelButton},
         "LevelScreen"},
        {"a palm on the first thumbnail of the invitation, and taps on the third and the fourth",
         {atLevel(5, 1s), spot("Invitation_MainThumb_1.png"),
          [&] {
              // Two different thumbnails, since a second tap on the same one could fall within its
              // press and be ignored.
              return Points{at("Invitation_MainThumb_3.png"), at("Invitation_MainThumb_4.png")};
          }},
         "InvitationCardMaking"},
        {"a palm on the card, and a tap on the level button",
         {atLevel(5, 1s), spot("Invitation_Card_1.png"), tapLevelButton},
         "LevelScreen"},
        {"a palm on the level button, and a slow tap on a thumbnail of the invitation",
         {atLevel(5, 1s), levelButton, [&] { return Points{at("Invitation_MainThumb_2.png")}; },
          Lift::DuringTheLastTap},
         "InvitationCardMaking"},
        {"a palm on the level button, and taps on the dancer",
         {atLevel(8, 1.5s), levelButton, [&] { return Points(6, dancer()); }},
         "DanceSangeetView"},
        {"a palm on the level button, and taps on the dancer, the last one slow",
         {atLevel(8, 1.5s), levelButton, [&] { return Points(6, dancer()); }, Lift::DuringTheLastTap},
         "DanceSangeetView"},
        {"a palm on a musician, and a tap on the level button",
         {atLevel(8, 1.5s), spot("01.json"), tapLevelButton},
         "LevelScreen"},
        {"a palm on the first item of the mandap, and taps on the third and on the panel's button",
         {atLevel(11, 1s), spot("WHD_PanelItem_1.png"),
          [&] {
              // The item comes first because the button slides the panel away, and the items with
              // it.
              return Points{at("WHD_PanelItem_3.png"), at("WHD_Panel_Button_1.png")};
          }},
         "WeddingHallDecoration"},
        {"a palm on the panel of the mandap, and a tap on its second item",
         {atLevel(11, 1s),
          [&] {
              return inLayer({120, 120});
          },
          [&] { return Points{at("WHD_PanelItem_2.png")}; }},
         "WeddingHallDecoration"},
        {"a palm on the hall, and a tap on the level button",
         {atLevel(11, 1s), spot("WHD_Used_Back_1_1.png"), tapLevelButton},
         "LevelScreen"},
        {"a palm on the first thumbnail of the doli, and a tap on the second",
         {atLevel(12, 1s), spot("Dolli_PanelThumb_1.png"), [&] { return Points{at("Dolli_PanelThumb_2.png")}; }},
         "DolliDecoration"},
        {"a palm on the bride in the doli, and a tap on the level button",
         {atLevel(12, 1s), spot("doli &girl doli.json"), tapLevelButton},
         "LevelScreen"},
        {"a palm on the level button, and a slow tap on a thumbnail of the doli",
         {atLevel(12, 1s), levelButton, [&] { return Points{at("Dolli_PanelThumb_3.png")}; }, Lift::DuringTheLastTap},
         "DolliDecoration"},
        {"a palm on the second category of the entrance, and taps on the third item and on the fourth category",
         {photos, spot("PhotoClick_MainPanel_2.png"),
          [&] {
              // The item belongs to category 1, which is open at the start, so it has to be tapped
              // before the fourth category replaces the panel's items.
              return Points{at("PhotoClick_PanelItem_1_3.png"), at("PhotoClick_MainPanel_4.png")};
          }},
         "PhotoClickView"},
        {"a palm on the panel of the items, and a tap on the level button",
         {photos,
          [&] {
              // A fixed point in the layer, whereas most palms here rest on a picture found by its
              // name.
              return inLayer({885, 434});
          },
          tapLevelButton},
         "LevelScreen"},
        {"a palm on the level button, and a slow tap on an item",
         {photos, levelButton, [&] { return Points{at("PhotoClick_PanelItem_1_2.png")}; }, Lift::DuringTheLastTap},
         "PhotoClickView"},
    };
    expectEachBesideAPalm(cases);
}

}  // namespace
}  // namespace wedding
