/*
 * Turns the text of an atlas into pages and named regions. The text is first split into sections,
 * each a name with its fields, and parseAtlas then takes each section as a page or as a region of
 * the latest page. Until the names are copied into the Atlas, everything is a view into the
 * caller's text. Any value that does not fit ends the reading with a FormatError.
 */
#include "engine/skeleton/atlas.h"

#include <charconv>
#include <utility>
#include <vector>

#include "engine/skeleton/format_error.h"

namespace engine {
namespace {

// Keeps sums such as left + width far from overflowing an int.
constexpr int kLargestNumber = 1 << 16;

/// A line with a name, and the lines "key: value" that follow it.
struct Section {
    std::string_view name;
    std::map<std::string_view, std::string_view> fields;
};

std::string_view trimmed(std::string_view text) {
    // The carriage return is here so that Windows line ends leave no trace in names and values.
    constexpr std::string_view kBlanks = " \t\r";
    const auto first = text.find_first_not_of(kBlanks);
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

/// What stands before the first separator, and what stands after it.
std::pair<std::string_view, std::string_view> cut(std::string_view text, char separator) {
    const auto place = text.find(separator);
    return {trimmed(text.substr(0, place)), place == text.npos ? "" : trimmed(text.substr(place + 1))};
}

std::vector<Section> readSections(std::string_view text) {
    std::vector<Section> sections;
    while (!text.empty()) {
        const auto [line, rest] = cut(text, '\n');
        text = rest;
        if (line.empty()) continue;
        // A line without a colon opens a section. The very first line does so in any case, since
        // there is no section yet to hold a field.
        if (line.find(':') == line.npos || sections.empty()) {
            sections.push_back({line});
        } else {
            // insert keeps the first value when a key is repeated.
            sections.back().fields.insert(cut(line, ':'));
        }
    }
    return sections;
}

std::string_view field(const Section& section, std::string_view key, std::string_view fallback = {}) {
    const auto found = section.fields.find(key);
    return found == section.fields.end() ? fallback : found->second;
}

std::pair<int, int> readPair(const Section& section, std::string_view key) {
    const auto number = [&](std::string_view digits) {
        // The -1 stands if there are no digits or the number overflows, so both are rejected
        // below. A missing key arrives here as empty text and fails the same way.
        int value = -1;
        const auto end = std::from_chars(digits.data(), digits.data() + digits.size(), value).ptr;
        if (end != digits.data() + digits.size() || value < 0 || value > kLargestNumber)
            throw FormatError("\"{}\" needs two whole numbers for its {}", section.name, key);
        return value;
    };
    const auto [first, second] = cut(field(section, key, ""), ',');
    return {number(first), number(second)};
}

Rect readRegion(const Section& section, PixelSize page) {
    const auto [left, top] = readPair(section, "xy");
    const auto [width, height] = readPair(section, "size");
    if (width == 0 || height == 0 || left + width > page.width || top + height > page.height)
        throw FormatError("\"{}\" does not lie on the page", section.name);
    // A region without "orig" counts as untrimmed; otherwise "orig" must equal "size".
    const bool isTrimmed = section.fields.contains("orig") && readPair(section, "orig") != std::pair{width, height};
    if (isTrimmed || field(section, "rotate", "false") != "false")
        throw FormatError("\"{}\" is turned or trimmed", section.name);
    // The file measures from the top and Rect from the bottom. On a page 256 high, a region with
    // top 10 and height 40 gets its lower edge at 206.
    return Rect::from({left, page.height - top - height}, PixelSize{width, height}.toSize());
}

}  // namespace

Atlas parseAtlas(std::string_view text) {
    const std::vector<Section> sections = readSections(text);
    if (sections.empty()) throw FormatError("it names no page");

    Atlas atlas;
    for (const Section& section : sections) {
        // The first section is a page whatever its fields; after it, "format" marks a page.
        if (atlas.pages.empty() || section.fields.contains("format")) {
            const auto [width, height] = readPair(section, "size");
            atlas.pages.push_back({std::string(section.name), {width, height}});
        } else {
            const int page = static_cast<int>(atlas.pages.size()) - 1;
            // Regions are checked against the page named last before them, so the order of
            // sections counts. A repeated name keeps its first region.
            atlas.regions.emplace(section.name, Atlas::Region{page, readRegion(section, atlas.pages.back().size)});
        }
    }
    return atlas;
}

}  // namespace engine
