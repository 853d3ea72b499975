#pragma once

#include <string_view>

#include "kit/prelude.h"
#include "kit/sprites.h"

namespace wedding {

/// The tag by which the dance and the doli know their popup.
inline constexpr int kOpenPopupTag = 2373;

/// The dim that a popup lays over the screen. It takes every touch meant for what lies beneath, as a button does: a
/// hand that rests on it presses nothing, there or below, and keeps no tap on the popup's buttons from acting.
inline Sprite* addCover(Node* popup, std::string_view file) {
    return asControl(createBackground(popup, file));
}

/// Lays a new popup over a scene's layer.
template <class Popup>
Popup* openPopup(Node* layer, int z, int tag = kOpenPopupTag) {
    Popup* popup = layer->addChild(makeNode<Popup>(), z);
    popup->setTag(tag);
    return popup;
}

}  // namespace wedding
