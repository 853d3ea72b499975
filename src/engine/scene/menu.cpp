/*
 * Turns touches into taps on a menu's items. A finger is taken when press finds an item under it;
 * as it moves, the selection follows to whichever item lies below, or to none, and release calls
 * the item it lifts from. Finger and selection are separate state, so a finger that slides off an
 * item still belongs to the menu.
 */
#include "engine/scene/menu.h"

#include "engine/input/input.h"
#include "engine/render/texture_cache.h"
#include "engine/services.h"

namespace engine {

MenuItem::MenuItem(std::string_view normalFile, std::string_view selectedFile, std::function<void()> onTap)
    : Sprite(normalFile), normal_(texture()), selected_(textures().load(selectedFile)), onTap_(std::move(onTap)) {}

void MenuItem::setSelected(bool selected) {
    setTexture(selected && selected_ ? selected_ : normal_);
}

Menu::Menu() {
    listen(TouchListener{.onBegan = [this](const Touch& touch) { return press(touch); },
                         .onMoved = [this](const Touch& touch) { select(itemAt(touch.location)); },
                         .onEnded = [this](const Touch& touch) { release(touch); },
                         .swallows = true});
}

bool Menu::press(const Touch& touch) {
    // The last finger's end never comes if input was off at the time, so ask whether it is still down.
    if (finger_ && finger_ != touch.id && input().isDown(*finger_)) return false;
    select(itemAt(touch.location));
    finger_ = selected_ ? std::optional(touch.id) : std::nullopt;
    return finger_.has_value();
}

void Menu::release(const Touch& touch) {
    const auto tapped = itemAt(touch.location);
    // Clears the menu's state before the callback, which may change the menu; the shared pointer
    // in tapped keeps the item alive meanwhile.
    select(nullptr);
    finger_.reset();
    if (tapped && tapped->onTap_) tapped->onTap_();
}

void Menu::select(std::shared_ptr<MenuItem> item) {
    if (selected_) selected_->setSelected(false);
    selected_ = std::move(item);
    if (selected_) selected_->setSelected(true);
}

std::shared_ptr<MenuItem> Menu::itemAt(Point screenPoint) const {
    const Point point = toLocal(screenPoint);
    // Goes from the front backwards, so where items overlap the one drawn last wins.
    for (auto child = children().rbegin(); child != children().rend(); ++child) {
        auto item = std::dynamic_pointer_cast<MenuItem>(*child);
        if (item && item->isShown() && item->contains(point)) return item;
    }
    return nullptr;
}

}  // namespace engine
