#pragma once

namespace bench {

/// The best time of five full-screen blended quads drawn with no help from the renderer. Without a graphics card times
/// vary with the cores, so frames are judged against this. No engine may exist meanwhile.
double measureYardstick();

/// The same, measured only by the first call.
double yardstickMilliseconds();

}  // namespace bench
