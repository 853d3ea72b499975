/*
 * Holds the fixed geometry of the strands as one table, with a row for each StrokeShape in the
 * order of the enum, and looks a row up by the shape's value. StrokeGuide::place reads the row and
 * adds the board's offset and the stage's shift to its points. With the default board offset of
 * (128, -73) and no further shift, the start dot of T1 moves from (447.89, 720.66) to (575.89,
 * 647.66).
 */
#include "scenes/hair/board/stroke_templates.h"

namespace wedding {
namespace {

// Picture numbers count from 1, while the guide's arrow array counts from 0: kArch is 2, so place
// takes arrows_[1], which shows HD_Arrow2.png.
constexpr int kStraight = 1, kArch = 2, kCurl = 4;
// Scales that flip the arrow picture, so that one picture serves both directions of a strand. T5
// and T6 have the same dots in opposite order and the same zone; T6 runs left to right as drawn,
// and T5 runs right to left with x mirrored.
constexpr Point kAsDrawn{1, 1}, kMirrored{-1, 1}, kUpturned{1, -1}, kReversed{-1, -1};
// Leaves a zone scale untouched, and since all strokes of a board share one zone sprite, the order
// of the strokes matters. T2 sets 0.5 by 8; if T6 follows, y becomes 5 but x stays 0.5. No other
// row sets x, so it keeps that value for the later strokes too.
constexpr std::nullopt_t kKept = std::nullopt;

// clang-format off
constexpr StrokeTemplate kTemplates[] = {
    /* T1  */ {{{447.89f, 720.66f}, {499.81f, 655.76f}, {569.69f, 574.90f}},
               {kStraight, {513.79f, 643.78f}, -130, kAsDrawn},  {{513.79f, 643.78f}, -130, kKept, kKept}},
    /* T2  */ {{{448.89f, 491.03f}, {357.04f, 514.00f}, {423.93f, 565.91f}},
               {kCurl,     {404.97f, 522.98f},    0, kUpturned}, {{404.97f, 518.99f},   30, 0.5f,  8}},
    /* T3  */ {{{281.17f, 580.89f}, {280.17f, 503.01f}, {283.17f, 405.18f}},
               {kStraight, {286.16f, 497.02f},  -90, kAsDrawn},  {{282.17f, 509.00f},  -90, kKept, kKept}},
    /* T4  */ {{{412.95f, 380.22f}, {320.10f, 354.26f}, {226.26f, 384.21f}},
               {kArch,     {310.12f, 371.23f},    0, kReversed}, {{305.13f, 378.22f},    0, kKept, 5}},
    /* T5  */ {{{368.03f, 590.87f}, {264.20f, 624.81f}, {183.33f, 571.90f}},
               {kArch,     {286.16f, 597.02f},    0, kMirrored}, {{281.17f, 584.90f},    0, kKept, 5}},
    /* T6  */ {{{183.33f, 571.90f}, {264.20f, 624.81f}, {368.03f, 590.87f}},
               {kArch,     {286.16f, 597.02f},    0, kAsDrawn},  {{281.17f, 584.90f},    0, kKept, 5}},
    /* T7  */ {{{393.98f, 387.20f}, {321.10f, 319.32f}, {239.24f, 249.43f}},
               {kStraight, {322.10f, 319.32f},  -40, kAsDrawn},  {{322.10f, 319.32f},  -40, kKept, 5}},
    /* T8  */ {{{239.24f, 249.43f}, {321.10f, 319.32f}, {393.98f, 387.20f}},
               {kStraight, {322.10f, 319.32f},  -40, kMirrored}, {{322.10f, 319.32f},  -40, kKept, 5}},
    /* T9  */ {{{530.76f, 184.54f}, {455.88f, 246.44f}, {382.00f, 315.32f}},
               {kStraight, {461.07f, 247.02f},   40, kUpturned}, {{461.07f, 247.02f},   40, kKept, 5}},
    /* T10 */ {{{438.91f, 371.23f}, {361.04f, 418.15f}, {250.22f, 384.21f}},
               {kArch,     {341.07f, 397.02f},    0, kMirrored}, {{349.06f, 392.20f},    0, kKept, 5}},
    /* T11 */ {{{250.22f, 384.21f}, {361.04f, 418.15f}, {438.91f, 371.23f}},
               {kArch,     {341.07f, 397.02f},    0, kAsDrawn},  {{349.06f, 392.20f},    0, kKept, 5}},
    /* T12 */ {{{283.17f, 405.18f}, {280.17f, 503.01f}, {281.17f, 580.89f}},
               {kStraight, {286.16f, 497.02f},   90, kAsDrawn},  {{282.17f, 509.00f},  -90, kKept, kKept}},
    /* T13 */ {{{226.26f, 384.21f}, {320.10f, 354.26f}, {412.95f, 380.22f}},
               {kArch,     {310.12f, 371.23f},    0, kUpturned}, {{305.13f, 378.22f},    0, kKept, 5}},
    /* T14 */ {{{301.14f, 356.26f}, {261.20f, 439.12f}, {293.15f, 534.96f}},
               {kArch,     {286.16f, 447.02f},  -90, kAsDrawn},  {{284.16f, 433.13f},   90, kKept, 5}},
    /* T15 */ {{{198.30f, 526.98f}, {292.15f, 515.99f}, {356.05f, 447.11f}},
               {kArch,     {286.16f, 497.02f},   30, kAsDrawn},  {{291.18f, 484.05f},   30, kKept, 5}},
    /* T16 */ {{{219.27f, 556.93f}, {301.14f, 514.00f}, {331.09f, 418.15f}},
               {kArch,     {286.16f, 497.02f},   50, kAsDrawn},  {{291.15f, 493.03f},   50, kKept, 5}},
    /* T17 */ {{{292.15f, 413.16f}, {255.21f, 502.02f}, {295.15f, 590.87f}},
               {kArch,     {281.17f, 505.01f},  -90, kUpturned}, {{281.17f, 505.01f},  -90, kKept, 5}},
    /* T18 */ {{{601.64f, 565.91f}, {522.77f, 525.98f}, {418.94f, 559.92f}},
               {kArch,     {506.16f, 547.02f},    0, kReversed}, {{501.17f, 534.90f},    0, kKept, 5}},
    /* T19 */ {{{254.21f, 571.90f}, {186.32f, 633.80f}, {103.46f, 703.69f}},
               {kStraight, {177.34f, 640.79f},   40, kUpturned}, {{177.34f, 640.79f},   40, kKept, 5}},
    /* T20 */ {{{ 78.50f, 789.54f}, {153.38f, 828.48f}, {260.20f, 789.54f}},
               {kArch,     {166.36f, 802.52f},    0, kAsDrawn},  {{150.38f, 802.52f},    0, kKept, 5}},
};
// clang-format on

}  // namespace

// T1 has the value 0 and T20 the value 19, so a new shape needs its enumerator and its row at the
// same place in both lists. The index is not checked. The reference stays valid for the whole run,
// because the table is static.
const StrokeTemplate& strokeTemplate(StrokeShape shape) {
    return kTemplates[static_cast<int>(shape)];
}

}  // namespace wedding
