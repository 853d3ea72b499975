#pragma once

namespace bench {

/// The best time of five full-screen blended quads drawn with no help from the renderer. Without a graphics card times
/// vary with the cores, so frames are judged against this. The first call measures, and no engine may exist then.
double yardstickMilliseconds();

}  // namespace bench
