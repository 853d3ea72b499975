#pragma once

namespace bench {

/// Prints what the frame in which a sound starts costs, with the game's real mixer playing and without sound.
void printSoundTable();

}  // namespace bench
