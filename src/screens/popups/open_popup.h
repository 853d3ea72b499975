#pragma once

#include "kit/prelude.h"

namespace wedding {

/// The tag by which the dance and the doli know their popup.
inline constexpr int kOpenPopupTag = 2373;

/// Lays a new popup over a scene's layer.
template <class Popup>
Popup* openPopup(Node* layer, int z, int tag = kOpenPopupTag) {
    Popup* popup = layer->addChild(makeNode<Popup>(), z);
    popup->setTag(tag);
    return popup;
}

}  // namespace wedding
