// The game as a library that a Java part loads. That part starts it, runs its frames and stops it, all on one thread.

#include <cstdlib>
#include <memory>
#include <random>

#include "app/game_app.h"
#include "bridge/jni/class_paths.h"
#include "bridge/jni/environment.h"
#include "bridge/jni/jni_port.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/platform/startup_error.h"
#include "engine/platform/window_loop.h"

namespace wedding {
namespace {

struct HostedGame {
    explicit HostedGame(const EngineConfig& config) : engine(window, config) {}

    Window window{{.title = "Wedding game", .size = {1280, 768}, .attributes = GameApp::contextAttributes()}};
    Engine engine;
    JniPort port;
    GameApp app{port};
    WindowLoop loop{engine, app};
};

std::unique_ptr<HostedGame> game;

void stop() {
    game.reset();
}

bool start(const EngineConfig& config) {
    stop();
    try {
        game = std::make_unique<HostedGame>(config);
    } catch (const StartupError& error) {
        logError("{}", error.what());
        return false;
    }
    // Registered this late so that, on unloading, the game goes before the statics that it has brought to life.
    [[maybe_unused]] static const int registered = std::atexit(stop);
    return game->app.onLaunch();
}

}  // namespace

extern "C" {

/// Makes and launches the game, in place of an earlier one. False if it cannot run.
JNIEXPORT jboolean JNICALL WEDDING_NATIVE_METHOD(nativeStart)(JNIEnv* env, jclass, jstring assetDir, jstring dataDir) {
    return start({.assetDir = jni::toString(env, assetDir),
                  .dataDir = jni::toString(env, dataDir),
                  .seed = std::random_device{}()});
}

/// Waits for the next frame and runs it. False once the game is over.
JNIEXPORT jboolean JNICALL WEDDING_NATIVE_METHOD(nativeFrame)(JNIEnv*, jclass) {
    if (!game) return JNI_FALSE;
    game->loop.runFrame();
    return !game->loop.isOver();
}

JNIEXPORT void JNICALL WEDDING_NATIVE_METHOD(nativeStop)(JNIEnv*, jclass) {
    stop();
}

}  // extern "C"

}  // namespace wedding
