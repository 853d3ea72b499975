#pragma once

#include <string>
#include <vector>

// What the Java part can tell the game. These work on `javaState()` and the director, so a caller that may be on
// another thread goes through `runOnEngineThread`.
namespace wedding::callbacks {

using Strings = std::vector<std::string>;

/// The more-apps button's picture, and whether the button may show.
void getMorePath(std::string path);
void isMoreAppShowFromService(bool show);

/// The cross-promotion's lists; each call replaces the earlier ones.
void getMoreAppImgPath(Strings paths, Strings addresses);
void getMoreAppBtnImgPath(Strings paths, Strings addresses);
/// The first three numbers are rates; a shorter list leaves the other rates as they were.
void getMoreAppExtras(std::vector<int> extras);

/// Whether the play button asks for a full-screen ad, and whether one has been closed.
void isshowFullAdAtLevelScreenFromService(bool show);
void FullAdClosedCallback(bool closed);

/// Stop and restart the director's actions and timers.
void PauseView();
void ResumeView();
/// Takes the view's scale from the number that the text starts with.
void ScaleMyView(std::string text);

/// The answers to `demoClass::CheckInternetConnection`, `signIn` and `signOut`.
void InternetTrueCallback();
void InternetFalseCallback();
void SignInSuccessfully();
void SignOutSuccessfully();

}  // namespace wedding::callbacks
