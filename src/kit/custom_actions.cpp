/*
 * Builds action steps whose lambdas own copies of what they need, so a step does not depend on the
 * object that made it.
 */
#include "kit/custom_actions.h"

namespace wedding {

Action ZoImageChange::create(std::string file, Seconds delay) {
    return Action::step(delay, [file = std::move(file), delay](Node& target) {
        target.run(sequence(wait(delay), playFrames({file}, 0.1s)));
        return Action::Effect{};
    });
}

void ZoImageChange::init(std::string file, Seconds delay) {
    file_ = std::move(file);
    delay_ = delay;
}

Action ZoSoundAction::create(std::string file, Seconds duration, bool loop) {
    ZoSoundAction recipe;
    recipe.init(std::move(file), duration, loop);
    return recipe.clone();
}

void ZoSoundAction::init(std::string file, Seconds duration, bool loop) {
    file_ = std::move(file);
    duration_ = duration;
    loop_ = loop;
}

// The copied recipe shares `id_` with this object, which is how `getID` sees the sound started.
// The stop handler keeps its own id, so a later step cannot redirect it.
Action ZoSoundAction::clone() const {
    return Action::step(duration_, [recipe = *this](Node&) {
        const SoundId id = *recipe.id_ = audio().playEffect(recipe.file_, recipe.loop_);
        return Action::Effect{.stop = [id] { audio().stopEffect(id); }};
    });
}

}  // namespace wedding
