/*
 * Holds the table of what differs between the ten hair styles: layers, spray regions, fixed pins
 * and the area where a loose pin goes into the hair. It is built once and handed out by reference,
 * and HairSpray draws and dyes a hairdo from one record. In each record the regions together name
 * every layer from 1 to layerCount, so each layer has a region that dyes it.
 */
#include "scenes/hair/decoration/style_records.h"

#include <array>

#include "scenes/hair/hair_scene.h"

namespace wedding {

// Style 1 shows how to read an entry: firstRaisedLayer is 3, so layers 1 and 2 lie low and layers
// 3 and 4 are raised. A tap in its third or fourth region dyes layers 3 and 4 together. No layer
// number may exceed layerCount, because HairSpray::dye() uses it as an index. Entries that leave
// out the pins, as styles 5 and 8 do, get an empty list, and a pin without an angle stands at 0.
const StyleRecord& styleRecord(int style) {
    // Static, so built on the first call and alive until the program ends; HairSpray keeps a
    // reference to its record, and to a region inside it during a delayed call. Raising
    // kHairStyles without adding an entry still compiles, but leaves a record with no layers at
    // the end.
    static const std::array<StyleRecord, kHairStyles> records{{
        // 1: heart of plaits
        {.layerCount = 4,
         .layerPosition = {505, 518},
         .firstRaisedLayer = 3,
         .regions = {{{508.02f, 646.66f}, {1, 1.5f}, {1}},
                     {{528.99f, 398.13f}, {0.6f, 1.2f}, {2}},
                     {{503.03f, 491.93f}, {1, 1}, {3, 4}},
                     {{522, 502.92f}, {1, 1}, {3, 4}}},
         .pins = {{{351.22f, 557.77f}, -30}, {{660.79f, 561.77f}, 30}},
         .pinArea = {348.28f, 308.17f, 673.75f, 717.5f}},
        // 2: wreathed chignon
        {.layerCount = 4,
         .layerPosition = {505, 518},
         .firstRaisedLayer = 3,
         .regions = {{{519.02f, 623.62f}, {1, 2}, {1}},
                     {{532.98f, 407.02f}, {0.5f, 1}, {2}},
                     {{537.97f, 484.85f}, {1, 1}, {3, 4}},
                     {{527.99f, 488.84f}, {1, 1}, {3, 4}}},
         .pins = {{{370, 537}, -30}, {{537, 512}, 30}, {{643, 534}, 30}},
         .pinArea = {361.26f, 350.1f, 691.72f, 757.43f}},
        // 3: lotus bun
        {.layerCount = 4,
         .layerPosition = {505, 418},
         .firstRaisedLayer = 2,
         .regions = {{{521, 649.64f}, {0.9f, 2}, {1}},
                     {{400.23f, 535.86f}, {0.1f, 1}, {2}},
                     {{638.76f, 542.85f}, {0.1f, 1}, {3}},
                     {{510.02f, 436.03f}, {0.5f, 1}, {4}}},
         .pins = {{{505, 550}}},
         .pinArea = {349.28f, 300.18f, 685.73f, 720.49f}},
        // 4: top knot
        {.layerCount = 3,
         .layerPosition = {505, 518},
         .firstRaisedLayer = 3,
         .regions = {{{669.73f, 565.71f}, {0.5f, 0.5f}, {1}},
                     {{528.99f, 454.88f}, {1, 1.5f}, {2}},
                     {{519, 657.55f}, {0.5f, 1}, {3}}},
         .pins = {{{563, 700}}},
         .pinArea = {346.28f, 339.12f, 685.73f, 789.38f}},
        // 5: bridal plait
        {.layerCount = 4,
         .layerPosition = {505, 418},
         .firstRaisedLayer = 2,
         .regions = {{{518, 380.38f}, {1, 0.6f}, {1}},
                     {{516.01f, 429.97f}, {1, 1}, {3, 4, 2}},
                     {{513.01f, 481.89f}, {1, 1}, {3, 4, 2}},
                     {{511.02f, 252.26f}, {1, 1}, {3, 4, 2}}},
         .ownRegionImages = true,
         .pinArea = {355.27f, 2.67f, 653.78f, 721.49f}},
        // 6: coiled bun
        {.layerCount = 5,
         .layerPosition = {505, 518},
         .firstRaisedLayer = 2,
         .regions = {{{519.04f, 609.68f}, {1.1f, 1.5f}, {1, 2, 3, 4}}, {{524.01f, 421.05f}, {0.5f, 1}, {5}}},
         .pins = {{{552, 540}}},
         .pinArea = {367.25f, 273.23f, 661.77f, 736.47f}},
        // 7: bow
        {.layerCount = 6,
         .layerPosition = {505, 518},
         .firstRaisedLayer = 2,
         .regions = {{{534.01f, 637.58f}, {1, 1.8f}, {1}}, {{544.99f, 477.96f}, {1, 1.8f}, {2, 3, 4, 5, 6}}},
         .pins = {{{399, 650}}, {{616, 650}}},
         .pinArea = {370.24f, 285, 668.75f, 723.49f}},
        // 8: triple plait
        {.layerCount = 3,
         .layerPosition = {480, 390},
         .firstRaisedLayer = 2,
         .regions = {{{525.01f, 641.62f}, {1, 1}, {1}},
                     {{523.02f, 299.33f}, {0.3f, 3}, {2}},
                     {{527.01f, 524.81f}, {1, 1}, {3}}},
         .pinArea = {368.25f, 4.67f, 660.77f, 734.47f}},
        // 9: french roll
        {.layerCount = 3,
         .layerPosition = {505, 518},
         .firstRaisedLayer = 2,
         .regions = {{{507.02f, 658.55f}, {0.5f, 1}, {1}},
                     {{420.28f, 449.77f}, {0.5f, 1}, {1}},
                     {{528.99f, 514.83f}, {0.5f, 0.5f}, {2, 3}}},
         .pins = {{{460, 490}}, {{526, 610}}},
         .pinArea = {357.27f, 387.04f, 667.76f, 727.48f}},
        // 10: ringlets
        {.layerCount = 4,
         .layerPosition = {505, 518},
         .firstRaisedLayer = 2,
         .regions = {{{508.02f, 646.66f}, {1, 2.5f}, {1}},
                     {{528.99f, 383.13f}, {0.5f, 1}, {2}},
                     {{503.03f, 481.93f}, {1, 1}, {3, 4}},
                     {{522, 492.92f}, {1, 1}, {3, 4}}},
         .pins = {{{460, 510}}, {{563, 510}}},
         .pinArea = {361.26f, 285, 664.76f, 751.44f}},
    }};
    // Styles count from 1, so style 10 reads index 9. For 0 or 11 at() throws std::out_of_range,
    // as -1 turns into a huge unsigned index.
    return records.at(style - 1);
}

}  // namespace wedding
