/*
 * Builds SkeletonData from a skeleton's JSON text and an atlas that is already parsed.
 * SkeletonReader reads bones, then slots with their attachments, then animations, because each
 * step looks up names that the earlier ones stored and turns them into indices. Lengths are scaled
 * and timeline values combined with the set-up pose on the way, so that playing needs neither.
 * Errors of the JSON library leave parseSkeleton as FormatError, like those raised here.
 */
#include "engine/skeleton/skeleton_json.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "engine/skeleton/format_error.h"

namespace engine {
namespace {

using Json = nlohmann::json;

constexpr double kLargestNumber = 1e6;

/// A member that may be left out; it is then null, which has no elements.
const Json& member(const Json& object, const char* key) {
    // It is static because a reference to it is returned. Calls can be nested, as find on a null
    // value also reports nothing found.
    static const Json kAbsent;
    const auto found = object.find(key);
    return found == object.end() ? kAbsent : *found;
}

float toNumber(const Json& value) {
    // Throws a Json exception if the value is not a number.
    const auto number = value.get<double>();
    if (std::abs(number) > kLargestNumber) throw FormatError("the number {} is too large", number);
    return static_cast<float>(number);
}

float readNumber(const Json& object, const char* key, float fallback = 0) {
    const Json& value = member(object, key);
    // A member that is written as null also gets the fallback.
    return value.is_null() ? fallback : toNumber(value);
}

Point readPoint(const Json& object, float fallback = 0) {
    return {readNumber(object, "x", fallback), readNumber(object, "y", fallback)};
}

SlotColor readColor(const Json& object) {
    const std::string hex = object.value("color", "ffffffff");
    std::uint32_t rgba = 0;
    // from_chars stops at the first character that is not a hex digit, so the end is checked as
    // well as the length.
    if (hex.size() != 8 || std::from_chars(hex.data(), hex.data() + 8, rgba, 16).ptr != hex.data() + 8)
        throw FormatError("\"{}\" is not a colour", hex);
    // The digits run red, green, blue, alpha: "ff800040" gives 1, 128/255, 0 and 64/255.
    return SlotColor{rgba >> 24, (rgba >> 16) & 255, (rgba >> 8) & 255, rgba & 255} / 255.0f;
}

Curve readCurve(const Json& key) {
    const Json& curve = member(key, "curve");
    if (!curve.is_array()) {
        if (curve.is_null() || curve == "linear") return {};
        if (curve == "stepped") return {Curve::Kind::Stepped};
    }
    // The array holds x and y of two handles: [0.25, 0, 0.75, 1] gives (0.25, 0) and (0.75, 1).
    // Clamping x keeps time from running backwards along the curve, while y may overshoot. Any
    // other word or a bare number also ends up here, and at() throws because it is no array.
    const auto handle = [&](int i) {
        return Point{std::clamp(toNumber(curve.at(i)), 0.0f, 1.0f), toNumber(curve.at(i + 1))};
    };
    return {Curve::Kind::Bezier, handle(0), handle(2)};
}

// Gives the position of the first element with that name. It sees only what has been read so far,
// which is why the order of reading matters.
int indexOf(const auto& list, const std::string& name, std::string_view kind) {
    const auto found = std::ranges::find_if(list, [&](const auto& each) { return each.name == name; });
    if (found == list.end()) throw FormatError("there is no {} \"{}\"", kind, name);
    return static_cast<int>(found - list.begin());
}

int attachmentIndex(const SlotData& slot, const Json& name) {
    // No name means that the slot shows nothing.
    return name.is_null() ? kNoIndex : indexOf(slot.attachments, name.get<std::string>(), "attachment");
}

/// Reads a timeline, and makes the animation last until its end.
template <class ReadValue>
auto readTimeline(const Json& keys, int target, Animation& animation, ReadValue readValue) {
    Timeline<std::invoke_result_t<ReadValue, const Json&>> timeline{target};
    float latest = 0;
    for (const Json& key : keys) {
        const float time = readNumber(key, "time");
        // As `latest` starts at 0, a negative first time is rejected too. Equal times are let
        // through.
        if (time < latest) throw FormatError("the keys of \"{}\" are out of order", animation.name);
        latest = time;
        timeline.keys.push_back({time, readValue(key), readCurve(key)});
    }
    animation.duration = std::max(animation.duration, Seconds{latest});
    return timeline;
}

/// Shifts each angle by whole turns, so that going straight to it from the one before is the short way round.
void turnTheShortWay(Timeline<float>& rotation) {
    for (std::size_t i = 1; i < rotation.keys.size(); ++i) {
        const float before = rotation.keys[i - 1].value;
        // After 170, a key of -170 differs by -340, whose remainder is 20, so it becomes 190. The
        // key before has already been shifted, so angles may grow past a full turn.
        rotation.keys[i].value = before + std::remainder(rotation.keys[i].value - before, 360.0f);
    }
}

// Reads a single skeleton: read moves data_ out, so it can be called only on a reader that is
// being given up.
class SkeletonReader {
public:
    SkeletonReader(const Atlas& atlas, float scale) : atlas_(atlas), scale_(scale) {}

    SkeletonData read(std::string_view text) && {
        std::vector<std::string> animationNames;
        const Json document = parse(text, animationNames);
        // Bones are required, as at() throws without them. Skins, slots and animations may be
        // missing.
        for (const Json& bone : document.at("bones")) addBone(bone);
        const Json& skin = member(member(document, "skins"), "default");
        for (const Json& slot : member(document, "slots")) addSlot(slot, skin);
        for (const std::string& name : animationNames) addAnimation(name, document.at("animations").at(name));
        return std::move(data_);
    }

private:
    /// A parsed object forgets the order of its members, so that of the animations is noted on the way.
    static Json parse(std::string_view text, std::vector<std::string>& animationNames) {
        bool inAnimations = false;
        // Json keeps members sorted by name, so "walk" written before "idle" would come out after
        // it; the callback sees them as written. Returning true keeps every value in the document.
        return Json::parse(text, [&](int depth, Json::parse_event_t event, const Json& parsed) {
            if (event != Json::parse_event_t::key) return true;
            // Each top-level key sets the flag anew, so second-level names inside other members
            // are not taken for animations.
            if (depth == 1) inAnimations = parsed == "animations";
            if (depth == 2 && inAnimations) animationNames.push_back(parsed.get<std::string>());
            return true;
        });
    }

    Placement readPlacement(const Json& object) const {
        // Only the position is a length; rotation and scale do not change with the skeleton's
        // size.
        return {readPoint(object) * scale_,
                readNumber(object, "rotation"),
                {readNumber(object, "scaleX", 1), readNumber(object, "scaleY", 1)}};
    }

    int boneIndex(const Json& name) const { return indexOf(data_.bones, name.get<std::string>(), "bone"); }

    void addBone(const Json& bone) {
        // The parent is looked up before this bone is added, so it has to come earlier in the
        // file. Pose::placeBones relies on that order.
        const int parent = bone.contains("parent") ? boneIndex(bone.at("parent")) : kNoIndex;
        data_.bones.push_back({bone.at("name").get<std::string>(), parent, readPlacement(bone)});
    }

    void addSlot(const Json& object, const Json& skin) {
        SlotData slot{object.at("name").get<std::string>(), boneIndex(object.at("bone"))};
        // A slot that the skin does not mention gets no attachments. They have to be read before
        // the set-up attachment can be found among them.
        for (const auto& each : member(skin, slot.name.c_str()).items())
            slot.attachments.push_back(readAttachment(each.key(), each.value()));
        slot.setupAttachment = attachmentIndex(slot, member(object, "attachment"));
        slot.setupColor = readColor(object);
        data_.slots.push_back(std::move(slot));
    }

    Attachment readAttachment(const std::string& name, const Json& object) const {
        if (object.value("type", "region") != "region") throw FormatError("\"{}\" is not a plain picture", name);
        // Several attachments may share one region through "path"; without it, the name is also
        // that of the region.
        const std::string path = object.value("path", name);
        const auto found = atlas_.regions.find(path);
        if (found == atlas_.regions.end()) throw FormatError("its atlas has no region \"{}\"", path);

        const Rect& region = found->second.area;
        const Point size{toNumber(object.at("width")), toNumber(object.at("height"))};
        // The picture is drawn at the size the skeleton gives, not at that of the region: a width
        // of 100 at scale 1 from a region 50 wide gives 2. Atlas regions are never empty, so there
        // is no division by zero.
        const Point stretch = size * scale_ / region.size().corner();
        // Puts the region's centre at the origin, where the placement then takes hold. A region
        // from x = 100 to 150 with a stretch of 2 is moved by -250 and spans -50 to 50.
        const Transform centred = makeTransform(-region.center() * stretch, 0, stretch);
        return {name, region, readPlacement(object).transform() * centred, found->second.page};
    }

    void addAnimation(const std::string& name, const Json& object) {
        // Members other than "bones" and "slots" are passed over, whereas an unknown kind of
        // timeline inside those two is an error.
        Animation animation{name};
        for (const auto& bone : member(object, "bones").items()) {
            const int index = indexOf(data_.bones, bone.key(), "bone");
            for (const auto& each : bone.value().items()) addBoneTimeline(animation, index, each.key(), each.value());
        }
        for (const auto& slot : member(object, "slots").items()) {
            const int index = indexOf(data_.slots, slot.key(), "slot");
            for (const auto& each : slot.value().items()) addSlotTimeline(animation, index, each.key(), each.value());
        }
        data_.animations.push_back(std::move(animation));
    }

    void addBoneTimeline(Animation& animation, int bone, const std::string& kind, const Json& keys) const {
        const Placement& setup = data_.bones[bone].setup;
        if (kind == "rotate") {
            // Keys are relative to the set-up pose: with a set-up rotation of 30, an angle of 15
            // is stored as 45. Positions are added likewise, and scales multiplied.
            const auto angle = [&](const Json& key) { return setup.rotation + readNumber(key, "angle"); };
            turnTheShortWay(animation.rotations.emplace_back(readTimeline(keys, bone, animation, angle)));
        } else if (kind == "translate") {
            const auto position = [&](const Json& key) { return setup.position + readPoint(key) * scale_; };
            animation.positions.push_back(readTimeline(keys, bone, animation, position));
        } else if (kind == "scale") {
            // The fallback of 1 leaves the set-up scale unchanged on an axis that the key omits.
            const auto scale = [&](const Json& key) { return setup.scale * readPoint(key, 1); };
            animation.scales.push_back(readTimeline(keys, bone, animation, scale));
        } else {
            throw FormatError("a bone has no timeline \"{}\"", kind);
        }
    }

    void addSlotTimeline(Animation& animation, int slot, const std::string& kind, const Json& keys) const {
        if (kind == "attachment") {
            const auto shown = [&](const Json& key) { return attachmentIndex(data_.slots[slot], member(key, "name")); };
            animation.attachments.push_back(readTimeline(keys, slot, animation, shown));
        } else if (kind == "color") {
            // Colours replace the set-up colour instead of being combined with it, and a key
            // without one means opaque white.
            animation.colors.push_back(readTimeline(keys, slot, animation, readColor));
        } else {
            throw FormatError("a slot has no timeline \"{}\"", kind);
        }
    }

    // Only a reference, so the atlas must outlive the reader. It also has to be declared before
    // data_, which copies its pages.
    const Atlas& atlas_;
    float scale_;
    SkeletonData data_{.pages = atlas_.pages};
};

}  // namespace

SkeletonData parseSkeleton(std::string_view text, const Atlas& atlas, float scale) {
    try {
        return SkeletonReader(atlas, scale).read(text);
    } catch (const Json::exception& error) {
        // The message goes in as an argument, so braces in it are not taken for format fields.
        throw FormatError("{}", error.what());
    }
}

}  // namespace engine
