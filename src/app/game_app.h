#pragma once

#include "bridge/bridge.h"
#include "engine/application.h"
#include "engine/platform/window.h"
#include "kit/shared_state.h"

namespace wedding {

/// The game, as its host sees it. It is made after the engine and goes before it.
class GameApp : public Application {
public:
    explicit GameApp(JavaPort& java) : bridge_(java) {}
    /// Ends the scenes while the state that they use is still there.
    ~GameApp() override;

    /// The drawing surface that the game asks for.
    static ContextAttributes contextAttributes();

    bool onLaunch() override;
    void onBackground() override;
    void onForeground() override;

    /// Asks the Java part's base activity for a full-screen ad.
    static void ShowFullScreenAd();

private:
    Bridge bridge_;
    StateScope state_;
};

}  // namespace wedding
