#pragma once

#include <string>
#include <vector>

namespace wedding {

/// What the Java part has told the game through the native callbacks.
struct JavaState {
    /// The more-apps button's picture, and whether the button may show.
    std::string MoreAppPath;
    bool isMoreAppShowFromService = false;
    /// Whether the main screen's play button asks for a full-screen ad.
    bool isshowFullAdAtLevelScreenFromService = false;
    bool FullAdClosed = false;

    /// The cross-promotion's pictures and buttons, and the addresses that they lead to.
    std::vector<std::string> MoreAppImgPath;
    std::vector<std::string> MoreAppImgUrl;
    std::vector<std::string> MoreAppBTNImgPath;
    std::vector<std::string> MoreAppBTNImgUrl;

    /// The cross-promotion's numbers, of which the first three are the rates below.
    std::vector<int> MoreAppExtras;
    int MoreInterstitialDisplayRate = 3;
    int MoreInterstitialRefreshRate = 3;
    int MoreBTNRefreshRate = 3;

    float ScalePixels = 100;
    bool IsScaleWithAnimation = false;

    bool operator==(const JavaState&) const = default;
};

/// The state that the running game's `Bridge` holds. For the engine's thread only.
JavaState& javaState();

}  // namespace wedding
