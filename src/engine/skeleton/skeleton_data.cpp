#include "engine/skeleton/skeleton_data.h"

#include "engine/journal.h"
#include "engine/services.h"
#include "engine/skeleton/atlas.h"
#include "engine/skeleton/format_error.h"
#include "engine/skeleton/skeleton_json.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

/// What `parse` makes of a file's text. Nothing for a missing or damaged file, which is reported.
auto parseFile(std::string_view file, const auto& parse) -> std::optional<decltype(parse(""))> {
    try {
        if (const auto text = files().read(file)) return parse(*text);
    } catch (const FormatError& error) {
        journal().reportBadAsset(file, error.what());
    }
    return std::nullopt;
}

}  // namespace

const Animation* SkeletonData::findAnimation(std::string_view name) const {
    const auto found = std::ranges::find(animations, name, &Animation::name);
    return found == animations.end() ? nullptr : &*found;
}

std::shared_ptr<const SkeletonData> loadSkeletonData(std::string_view jsonFile, std::string_view atlasFile,
                                                     float scale) {
    const auto atlas = parseFile(atlasFile, parseAtlas);
    if (!atlas) return nullptr;
    auto data = parseFile(jsonFile, [&](std::string_view text) { return parseSkeleton(text, *atlas, scale); });
    if (!data) return nullptr;
    data->jsonFile = jsonFile;
    data->atlasFile = atlasFile;
    return std::make_shared<const SkeletonData>(std::move(*data));
}

}  // namespace engine
