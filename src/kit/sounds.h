#pragma once

#include <string_view>

#include "kit/prelude.h"

// The sounds that every scene may use. Each plays once.
namespace wedding {

inline constexpr std::string_view kButtonSound = "Other button.mp3";
inline constexpr std::string_view kPickSound = "common pick.mp3";
inline constexpr std::string_view kTapButtonSound = "Tap Button.mp3";
inline constexpr std::string_view kPanelTapSound = "main panel tap.mp3";
inline constexpr std::string_view kLevelMusic = "level screen.mp3";

void playSFX(std::string_view file);

// clang-format off
inline void TapSound() { playSFX(kPickSound); }
inline void PickSound() { playSFX(kPickSound); }
inline void TapButtonSound() { playSFX(kTapButtonSound); }
inline void MainPanelTapSound() { playSFX(kPanelTapSound); }
inline void PopupOpenSound() { playSFX("window pop up open.mp3"); }
inline void PopupCloseSound() { playSFX("window pop up close.mp3"); }
inline void PutSound() { playSFX("put sound.mp3"); }
inline void ToolEntrySound() { playSFX("tool entry.mp3"); }
// clang-format on

/// One of four short sparkles, at random.
void SparkleSound();
/// One of four longer ones.
void PlaySparkle();

}  // namespace wedding
