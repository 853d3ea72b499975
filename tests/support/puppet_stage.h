/*
 * Builds a small skeleton from a painted page, an atlas and a JSON text, and puts it in the
 * running scene on request. The three lean on one another: the atlas says where each region lies
 * on the page that the constructor paints, and the JSON's attachments name those regions. A region
 * that moves in the atlas must therefore move in the painting too.
 */
#pragma once

#include <algorithm>

#include "engine/skeleton/skeleton_animation.h"
#include "support/stage.h"

namespace engine {

/// A stage with a small skeleton among its assets: "puppet.json", "puppet.atlas" and their page.
class PuppetStage : public Stage {
protected:
    static constexpr Color kRed{255, 0, 0};
    static constexpr Color kGreen{0, 255, 0};
    static constexpr Color kBlue{0, 0, 255};

    /// "flag" is red above green; "dot" is white.
    static constexpr std::string_view kAtlas = R"(
puppet.png
size: 32,24
format: RGBA8888
flag
  rotate: false
  xy: 2, 2
  size: 16, 8
  orig: 16, 8
dot
  xy: 20, 12
  size: 8, 8
)";

    /// At rest the arm lies from (0, 100) to (100, 100), with the eyes at its end.
    static constexpr std::string_view kJson = R"({
"bones": [{"name": "root"}, {"name": "arm", "parent": "root", "y": 100},
          {"name": "hand", "parent": "arm", "x": 100, "rotation": 10, "scaleX": 2}],
"slots": [{"name": "sleeve", "bone": "arm", "attachment": "flag"},
          {"name": "Eye_L", "bone": "hand", "attachment": "dot", "color": "0000ffff"},
          {"name": "Eye_R", "bone": "hand", "attachment": "dot", "color": "ffffff00"},
          {"name": "eye_lid", "bone": "root"}],
"skins": {"default": {
    "sleeve": {"flag": {"x": 50, "width": 100, "height": 40},
               "bare": {"path": "dot", "x": 50, "rotation": 90, "scaleX": 2, "width": 100, "height": 40}},
    "Eye_L": {"dot": {"width": 10, "height": 20}}, "Eye_R": {"dot": {"width": 10, "height": 20}}}},
"animations": {
    "tap2": {"bones": {"hand": {"scale": [{"time": 0}, {"time": 0.5, "x": 2, "y": 3}]}}},
    "Idle": {"bones": {"root": {"translate": [{"time": 0}, {"time": 1, "x": 60}]}}},
    "Raise": {"bones": {"arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.5, "angle": 90}]}}},
    "Tap_1": {"bones": {"hand": {
        "rotate": [{"time": 0, "angle": 170}, {"time": 1, "angle": -170}],
        "translate": [{"time": 0, "curve": [0.8, 0, 1, 1]}, {"time": 1, "y": 100, "curve": "stepped"}, {"time": 2}]}}},
    "Blink": {"slots": {
        "sleeve": {"attachment": [{"time": 0.25, "name": "bare"}, {"time": 0.75, "name": null}]},
        "Eye_L": {"color": [{"time": 0, "color": "0000ffff"}, {"time": 1, "color": "ff000000"}]}}},
    "Still": {}
}})";

    PuppetStage() {
        Image page({32, 24});
        // The flag's region starts at (2, 2) and is 16 by 8, so it fills rows 2 to 9 and columns 2
        // to 17: rows 2 to 5 are red and rows 6 to 9 green.
        for (int row = 2; row < 10; ++row) std::ranges::fill(page.row(row).subspan(2, 16), row < 6 ? kRed : kGreen);
        // The dot, at (20, 12) and 8 by 8, fills rows 12 to 19 and columns 20 to 27.
        for (int row = 12; row < 20; ++row) std::ranges::fill(page.row(row).subspan(20, 8), kWhite);
        addImage("puppet.png", page);
        addAsset("puppet.atlas", kAtlas);
        addAsset("puppet.json", kJson);
    }

    // The puppet joins whichever scene is running at the call. At rest and at scale 1, its sleeve
    // spans 0 to 100 across and 80 to 120 up, being 100 by 40 around a point 50 along the arm.
    SkeletonAnimation* addPuppet(float scale = 1) {
        return scene().add<SkeletonAnimation>(loadSkeletonData("puppet.json", "puppet.atlas", scale));
    }
};

}  // namespace engine
