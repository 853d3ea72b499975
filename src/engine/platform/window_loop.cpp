/*
 * Runs one frame at a time: wait, input, step, then drawing.
 */
#include "engine/platform/window_loop.h"

#include "engine/engine.h"

namespace engine {

Seconds WindowLoop::runFrame() {
    const Seconds elapsed = pacer_.awaitFrame(engine_.director.frameInterval());
    events_.pump();
    engine_.step(elapsed);
    // Asked after the step, since input or the step may have just ended the game.
    if (!events_.isInBackground() && !isOver()) {
        engine_.draw();
        engine_.window.present();
    }
    return elapsed;
}

bool WindowLoop::isOver() const {
    return events_.wantsToQuit() || engine_.director.hasEnded();
}

}  // namespace engine
