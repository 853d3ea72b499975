#pragma once

#include <string>
#include <string_view>

#include "kit/prelude.h"

// Voice lines never talk over each other: each cuts off the one before it.
namespace wedding {

/// Stops the sound of that id and puts a new one in its place. For `TagVocal`, `TagSFX` and a scene's own ids.
void replaceSound(SoundId& id, std::string_view file, bool loop = false);

/// Has the node say a line after a delay, which the workers spend decoding it. The node stays busy for 2 s more; if it
/// stops its actions first, nothing is said.
void PlayVocal(Node* node, Seconds delay, std::string file);

/// The lists of praise lines.
enum class Praise { Makeup = 10, Ornaments = 12, Shoes = 13, Jewellery = 14, Photo = 15, Doli = 16 };

/// Says a random line of the list at once. A number that names no list does nothing.
void PlayAppreciation(Praise type);

/// Praises unless the scene runs an action, and then keeps it busy for a pause.
void praiseIfIdle(Node* scene, Praise type, Seconds pause);

}  // namespace wedding
