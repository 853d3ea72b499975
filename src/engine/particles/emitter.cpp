/*
 * Reads a particle emitter from an XML property list. The text is parsed into a document, whose
 * top dictionary is wrapped so that values can be looked up by key, and the settings are checked
 * before the emitter is filled in. Whatever cannot be used is thrown as a runtime_error inside and
 * leaves as an empty result with an error text.
 */
#include "engine/particles/emitter.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <pugixml.hpp>
#include <stdexcept>

namespace engine {
namespace {

constexpr float kMostParticles = 10'000;
/// Far beyond any sensible setting, and small enough that no sum of them overflows.
constexpr float kLargestNumber = 1e6f;
/// Files name blend factors by their OpenGL numbers.
constexpr float kFactorOne = 1;

/// The top dictionary of a property list. Throws `std::runtime_error` for a value that cannot be used.
class Properties {
public:
    // Holds a handle into the document and not a copy, so the document must outlive this object
    // and the views that text() returns.
    explicit Properties(pugi::xml_node dictionary) : dictionary_(dictionary) {}

    std::string_view text(std::string_view key) const {
        // Keys and values are siblings in turn: after <key>angle</key> comes <real>90</real>,
        // which gives "90". The first match wins if a key is repeated.
        for (const pugi::xml_node entry : dictionary_.children("key")) {
            if (key == entry.child_value()) return entry.next_sibling().child_value();
        }
        return {};
    }

    /// 0 if the key is absent.
    float number(std::string_view key) const {
        const std::string_view digits = text(key);
        if (digits.empty()) return 0;
        float value = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        // The whole text must be a number, so "12px" is refused. The comparison is negated so that
        // NaN, which compares false with everything, is refused as well.
        if (error != std::errc{} || end != digits.data() + digits.size() || !(std::abs(value) <= kLargestNumber)) {
            throw std::runtime_error(fmt::format("its {} is not a usable number", key));
        }
        return value;
    }

    // A missing variance reads as 0, which means no variation.
    Varied<float> varied(const std::string& key) const { return {number(key), number(key + "Variance")}; }
    Point point(const std::string& key) const { return {number(key + "x"), number(key + "y")}; }
    Varied<glm::vec4> color(const std::string& key) const { return {channels(key), channels(key + "Variance")}; }

private:
    glm::vec4 channels(const std::string& key) const {
        return {number(key + "Red"), number(key + "Green"), number(key + "Blue"), number(key + "Alpha")};
    }

    pugi::xml_node dictionary_;
};

Emitter read(const Properties& file) {
    const float capacity = file.number("maxParticles");
    // Checked before the cast to int, which drops a fraction: 250.5 becomes 250. An absent key
    // reads as 0 and is refused here, as is an absent lifespan below.
    if (capacity < 1 || capacity > kMostParticles) throw std::runtime_error("its maxParticles is out of range");
    if (file.number("particleLifespan") <= 0) throw std::runtime_error("its particles have no lifespan");
    // An absent type also reads as 0 and so passes as a gravity emitter.
    if (file.number("emitterType") != 0) throw std::runtime_error("only gravity emitters are supported");
    if (file.text("textureFileName").empty()) throw std::runtime_error("it names no texture");
    // Radial and tangential acceleration are read key by key, because their variance keys shorten
    // the name and do not fit the pattern of varied(). The texture name is copied, since the
    // document is gone once parse() returns.
    return {
        .texture = std::string(file.text("textureFileName")),
        .blend = file.number("blendFuncDestination") == kFactorOne ? kBlendAdditive : kBlendNormal,
        .capacity = static_cast<int>(capacity),
        .duration = Seconds(file.number("duration")),
        .life = file.varied("particleLifespan"),
        .birthplace = {file.point("sourcePosition"), file.point("sourcePositionVariance")},
        .angle = file.varied("angle"),
        .speed = file.varied("speed"),
        .gravity = file.point("gravity"),
        .radial = {file.number("radialAcceleration"), file.number("radialAccelVariance")},
        .tangential = {file.number("tangentialAcceleration"), file.number("tangentialAccelVariance")},
        .startSize = file.varied("startParticleSize"),
        .endSize = file.varied("finishParticleSize"),
        .startSpin = file.varied("rotationStart"),
        .endSpin = file.varied("rotationEnd"),
        .startColor = file.color("startColor"),
        .endColor = file.color("finishColor"),
    };
}

}  // namespace

std::optional<Emitter> Emitter::parse(std::string_view propertyList, std::string& error) {
    try {
        pugi::xml_document document;
        // Trimming matters to the numbers: from_chars does not skip leading spaces, and number()
        // refuses anything left over at the end.
        const auto parsed = document.load_buffer(propertyList.data(), propertyList.size(),
                                                 pugi::parse_default | pugi::parse_trim_pcdata);
        if (!parsed) throw std::runtime_error(parsed.description());
        const pugi::xml_node dictionary = document.child("plist").child("dict");
        // A missing plist element gives an empty node, whose child is empty too, so this one test
        // covers both.
        if (!dictionary) throw std::runtime_error("it is not a property list");
        return read(Properties(dictionary));
    } catch (const std::runtime_error& fault) {
        // Written only on failure; after a success the caller's string is as it was.
        error = fault.what();
        return std::nullopt;
    }
}

}  // namespace engine
