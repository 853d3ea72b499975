/*
 * Turns the game's state into JSON, with a `report` overload for each kind of thing and
 * `reportShared` for a single shared value by name. The values are read at the moment of the call
 * and copied into the result. Fields come out in the order in which they are written here, as
 * `Json` keeps it. Fractions of nodes and costs pass through `tidy`, while an event's time keeps
 * its full precision.
 */
#include "playtest/reports.h"

#include <fmt/core.h>

#include <cmath>
#include <stdexcept>

#include "engine/scene/progress_bar.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/text/label.h"
#include "kit/shared_state.h"
#include "playtest/inspect.h"

namespace playtest {
namespace {

/// Without this, 0.8f would be written as 0.800000011920929.
double tidy(double value) {
    // Keeps five decimals: 0.8f times 1e5 is about 80000.0012, which rounds to 80000 and gives
    // 0.8.
    return std::round(value * 1e5) / 1e5;
}

// Fields that do not apply to the node are left out, so a reader must allow for their absence; a
// label's text is given even when empty.
void addParticulars(const Node& node, Json& fields) {
    if (const std::string name = classOf(node); !name.empty()) fields["class"] = name;
    if (const std::string file = fileOf(node); !file.empty()) fields["file"] = file;
    if (const auto* label = dynamic_cast<const Label*>(&node)) fields["text"] = label->text();
    if (const auto* bar = dynamic_cast<const ProgressBar*>(&node)) fields["percent"] = tidy(bar->percent());
    if (const auto* skeleton = dynamic_cast<const SkeletonAnimation*>(&node)) {
        fields["animations"] = skeleton->playingAnimations();
        fields["slots"] = skeleton->shownSlots();
    }
}

Json report(const Spread& spread) {
    return {{"median", tidy(spread.median)}, {"p99", tidy(spread.p99)}, {"max", tidy(spread.max)}};
}

}  // namespace

Json report(const Node& node) {
    // The box is in screen points, while `x` and `y` below are the node's own position, so the two
    // need not agree for a child.
    const Rect box = screenBox(node);
    const Color color = node.color();
    // A list of pairs that each begin with a string becomes an object; the four numbers of the box
    // and the three of the colour become arrays.
    Json fields{
        {"id", node.id()},
        {"parent", node.parent() ? Json(node.parent()->id()) : Json()},
        {"kind", kindOf(node)},
        {"x", tidy(node.position().x)},
        {"y", tidy(node.position().y)},
        {"scale_x", tidy(node.scale().x)},
        {"scale_y", tidy(node.scale().y)},
        {"rotation", tidy(node.rotation())},
        {"box", {tidy(box.left), tidy(box.bottom), tidy(box.right), tidy(box.top)}},
        {"opacity", node.opacity()},
        {"color", {color.r, color.g, color.b}},
        {"visible", isShown(node)},
        {"tag", node.tag()},
        {"z", node.z()},
        {"actions", node.actionCount()},
    };
    addParticulars(node, fields);
    return fields;
}

Json report(const Event& event) {
    Json fields{{"time", event.time.count()}, {"kind", event.kind}, {"name", event.name}};
    if (event.value) fields["value"] = tidy(*event.value);
    return fields;
}

Json report(const FrameCosts& costs) {
    return {{"update_ms", report(costs.update)}, {"draw_ms", report(costs.draw)}, {"draw_calls", costs.drawCalls}};
}

Json report(const Film& film) {
    return {{"frames", film.shots().size()}, {"longest_ms", tidy(film.longestMilliseconds())}};
}

Json reportShared(std::string_view name) {
    const wedding::SharedState& shared = wedding::state();
    // Names are matched exactly as spelled here, and a shared value can be asked for only if it
    // has an entry in this table.
    const Json values{
        {"RunningLevel", shared.RunningLevel},     {"NavigationIndex", shared.NavigationIndex},
        {"lyrPagecount", shared.lyrPagecount},     {"Counter_R", shared.Counter_R},
        {"Counter_R_WD", shared.Counter_R_WD},     {"p2_RingNo", shared.p2_RingNo},
        {"p2_RingStonNo", shared.p2_RingStonNo},   {"p2_DimondNo", shared.p2_DimondNo},
        {"WhichHairStyle", shared.WhichHairStyle}, {"isPlayBackgroundMusic", shared.isPlayBackgroundMusic},
        {"isPlayVocal", shared.isPlayVocal},
    };
    const auto value = values.find(name);
    if (value == values.end()) throw std::invalid_argument(fmt::format("there is no shared value {}", name));
    return *value;
}

}  // namespace playtest
