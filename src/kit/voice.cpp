/*
 * Plays spoken lines, either a given file after a delay or a random one from a praise list. Both
 * ways end in replaceSound with the shared `TagVocal` id, which is how a new line cuts off the old
 * one whichever scene started it.
 */
#include "kit/voice.h"

#include <span>

#include "kit/gates.h"
#include "kit/shared_state.h"

namespace wedding {
namespace {

constexpr std::string_view kStylePraise[] = {"awesome.mp3", "beautiful.mp3", "fantatic.mp3",
                                             "nice.mp3",    "pretty.mp3",    "stylish.mp3"};
constexpr std::string_view kDecorPraise[] = {"awesome.mp3", "beautiful.mp3", "fantatic.mp3",
                                             "nice.mp3",    "sparkling.mp3", "unique.mp3"};
constexpr std::string_view kOrnamentPraise[] = {
    "amazing.mp3",           "awesome.mp3",         "beautiful toe ring.mp3",
    "beautiful.mp3",         "impressive.mp3",      "lovely.mp3",
    "marvellous anklet.mp3", "nice anklet.mp3",     "perfect.mp3",
    "prefect toe ring.mp3",  "pretty.mp3",          "so different.mp3",
    "sparkling anklet.mp3",  "stunning anklet.mp3", "stylish toe ring.mp3",
    "unique toe ring.mp3"};

std::span<const std::string_view> linesOf(Praise type) {
    switch (type) {
        case Praise::Makeup:
        case Praise::Shoes:
        case Praise::Jewellery: return kStylePraise;
        case Praise::Ornaments: return kOrnamentPraise;
        case Praise::Photo:
        case Praise::Doli: return kDecorPraise;
    }
    // Reached by a number cast to Praise that matches no case; the empty span makes
    // PlayAppreciation return silently.
    return {};
}

}  // namespace

void replaceSound(SoundId& id, std::string_view file, bool loop) {
    // The old sound must be stopped first, because the next line overwrites the id needed to stop
    // it.
    audio().stopEffect(id);
    id = audio().playEffect(file, loop);
}

void PlayVocal(Node* node, Seconds delay, std::string file) {
    // This has to come before the action is built, since the name is then moved into the callback.
    audio().prepareEffect(file);
    node->run(
        sequence(wait(delay), call([file = std::move(file)] { replaceSound(state().TagVocal, file); }), wait(2s)));
}

void PlayAppreciation(Praise type) {
    if (const auto lines = linesOf(type); !lines.empty()) replaceSound(state().TagVocal, rng().pick(lines));
}

void praiseIfIdle(Node* scene, Praise type, Seconds pause) {
    // The gate is asked first, so a refused call neither speaks nor cuts off a line being spoken.
    if (passGate(scene, pause)) PlayAppreciation(type);
}

}  // namespace wedding
