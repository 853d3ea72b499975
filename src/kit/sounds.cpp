/*
 * Hands file names to the audio engine; the two sparkle functions put a random number into the
 * name.
 */
#include "kit/sounds.h"

#include <fmt/core.h>

namespace wedding {

void playSFX(std::string_view file) {
    audio().playEffect(file);
}

void SparkleSound() {
    playSFX(fmt::format("tap sparkle {}.mp3", rng().between(1, 4)));
}

void PlaySparkle() {
    playSFX(fmt::format("Sparkle {}.mp3", rng().between(2, 5)));
}

}  // namespace wedding
