/*
 * Plays animations on a skeleton and draws its slots. The tracks hold what plays; each update lets
 * them write into the pose and then places the bones, and draw goes through the slots in order and
 * takes each picture from its page. A node whose data or first page is unusable gets blank
 * SkeletonData instead, so the other methods need no special case for a null pointer.
 */
#include "engine/skeleton/skeleton_animation.h"

#include <algorithm>

#include "engine/journal.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_cache.h"
#include "engine/services.h"

namespace engine {
namespace {

std::shared_ptr<Texture> loadPage(const AtlasPage& page) {
    auto texture = textures().load(page.file);
    // Regions are given in pixels of the page as the atlas describes it, so an image of another
    // size would show the wrong parts.
    if (!texture || texture->pixelSize() == page.size) return texture;
    journal().reportBadAsset(page.file, "its size is not the one that its atlas gives");
    return nullptr;
}

Color toColor(SlotColor color) {
    const auto channel = [](float value) {
        // Clamping keeps the value within a byte, and adding a half rounds it: 0.5 becomes 128,
        // 1.2 becomes 255.
        return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255 + 0.5f);
    };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

std::vector<std::shared_ptr<Texture>> loadPages(const SkeletonData* data) {
    std::vector<std::shared_ptr<Texture>> pages;
    if (!data || data->pages.empty()) return pages;
    // A first page that fails leaves the node empty, and the others are not worth reading.
    pages.push_back(loadPage(data->pages.front()));
    if (!pages.front()) return {};
    // A later page that fails stays in the list as null, because attachments refer to pages by
    // index.
    for (auto page = data->pages.begin() + 1; page != data->pages.end(); ++page) pages.push_back(loadPage(*page));
    return pages;
}

template <class T>
T* findNamed(std::span<T> list, std::string_view name) {
    // The projection calls name() on each element. The first match wins if a name is repeated.
    const auto found = std::ranges::find(list, name, &T::name);
    return found == list.end() ? nullptr : &*found;
}

}  // namespace

// The members must be initialised in this order: the pages are loaded while `data` still holds its
// pointer, data_ depends on whether there are any, and pose_ points into *data_.
SkeletonAnimation::SkeletonAnimation(std::shared_ptr<const SkeletonData> data)
    : pages_(loadPages(data.get())),
      data_(pages_.empty() ? std::make_shared<const SkeletonData>() : std::move(data)),
      pose_(*data_) {
    scheduleUpdate();
}

bool SkeletonAnimation::hasPicturesReady() const {
    // A null page counts as ready, since waiting for it would never end.
    return std::ranges::all_of(pages_, [](const auto& page) { return !page || page->isReady(); });
}

const Animation* SkeletonAnimation::require(std::string_view name) const {
    const Animation* animation = data_->findAnimation(name);
    // An empty node has been reported already, by the file that is at fault.
    if (!animation && !data_->pages.empty()) journal().reportBadAsset(name, file() + " has no such animation");
    return animation;
}

void SkeletonAnimation::setAnimation(int track, std::string_view name, bool loops) {
    // The name is looked up first, so an unknown one leaves the track playing.
    if (const Animation* animation = require(name)) {
        tracks_[track].clear();
        tracks_[track].queue(*animation, loops);
    }
}

void SkeletonAnimation::addAnimation(int track, std::string_view name, bool loops) {
    if (const Animation* animation = require(name)) tracks_[track].queue(*animation, loops);
}

void SkeletonAnimation::clearTracks() {
    for (auto& [number, track] : tracks_) track.clear();
}

const Animation* SkeletonAnimation::currentAnimation(int track) const {
    // Asking must not create a track, as operator[] would, and at() throws for a number never
    // used.
    return tracks_.contains(track) ? tracks_.at(track).current() : nullptr;
}

bool SkeletonAnimation::hasQueuedAnimation(int track) const {
    return tracks_.contains(track) && tracks_.at(track).hasQueued();
}

std::vector<std::string> SkeletonAnimation::playingAnimations() const {
    std::vector<std::string> names;
    for (const auto& [number, track] : tracks_) {
        if (track.current()) names.push_back(track.current()->name);
    }
    return names;
}

const Bone* SkeletonAnimation::findBone(std::string_view name) const {
    return findNamed(bones(), name);
}

Slot* SkeletonAnimation::findSlot(std::string_view name) {
    return findNamed(slots(), name);
}

std::vector<std::string> SkeletonAnimation::shownSlots() const {
    std::vector<std::string> names;
    for (const Slot& slot : slots()) {
        if (slot.shows()) names.push_back(slot.name());
    }
    return names;
}

void SkeletonAnimation::update(Seconds elapsed) {
    // The map runs from the lowest number to the highest, so higher tracks write over lower ones.
    // The bones are placed once, after all tracks have written.
    for (auto& [number, track] : tracks_) track.advance(elapsed, pose_);
    pose_.placeBones();
}

void SkeletonAnimation::draw(Renderer& renderer, const Transform& toTarget) {
    for (const Slot& slot : slots()) {
        // This also rules out a null attachment, which the next lines rely on.
        if (!slot.shows()) continue;
        const Texture* texture = pages_.at(slot.attachment()->page).get();
        if (!texture) continue;
        // Slot colours have straight alpha, so they are premultiplied before the node's tint is
        // applied.
        renderer.drawTexture(*texture, slot.attachment()->region, toTarget * pose_.pageToSkeleton(slot),
                             toColor(slot.color()).premultiplied().tinted(tint()));
    }
}

}  // namespace engine
