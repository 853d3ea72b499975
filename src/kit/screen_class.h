#pragma once

#include "kit/prelude.h"

// The game lays itself out for one class of screen, a wide one, whatever the window's size.
namespace wedding {

inline constexpr Size kDesignSize{1024, 768};
inline constexpr Point kScreenCenter = kDesignSize.center();

inline constexpr bool isIphone5 = true;
inline constexpr bool isIphone = false;

/// Most layers are narrowed by this much, so that they keep their shape when stretched over the wide screen.
inline constexpr float kSqueeze = 0.8f;
/// How much further out than on a 4:3 screen a control at the left or right edge of a squeezed layer stands.
inline constexpr float I5_Width = 120;
/// The same for the hair scenes.
inline constexpr float I5_Width1 = 0;

}  // namespace wedding
