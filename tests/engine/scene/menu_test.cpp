/*
 * Presses and lifts fingers on a menu with one item, and checks its tap count and which of its two
 * pictures it shows.
 */
#include "engine/scene/menu.h"

#include "support/stage.h"

namespace engine {
namespace {

class Menus : public Stage {
protected:
    static constexpr Point kOn{300, 200};
    static constexpr Point kOff{400, 200};

    Menus() {
        addImage("up.png", Image({40, 40}, kWhite));
        addImage("down.png", Image({40, 40}, kWhite));
        menu_->setPosition(kOn);
        item_ = menu_->add<MenuItem>("up.png", "down.png", [this] { ++taps_; });
    }

    // Set before the constructor's body, which places the menu. The item has to wait until its
    // pictures are added.
    Menu* menu_ = scene().add<Menu>();
    MenuItem* item_;
    int taps_ = 0;
};

TEST_F(Menus, TapTheItemThatTheFingerLiftsFrom) {
    input().touchDown(0, kOn);
    EXPECT_EQ(item_->file(), "down.png");
    input().touchMove(0, kOff);
    EXPECT_EQ(item_->file(), "up.png");
    input().touchUp(0, kOff);
    EXPECT_EQ(taps_, 0);

    input().touchDown(0, kOn);
    // A second finger on an item already held does not count, so the two lifts give one tap.
    input().touchDown(1, kOn);
    input().touchUp(1, kOn);
    input().touchUp(0, kOn);
    EXPECT_EQ(taps_, 1);
    EXPECT_EQ(item_->file(), "up.png");
}

TEST_F(Menus, IgnoreFingersThatLandElsewhereOrWhileHidden) {
    input().touchDown(0, kOff);
    input().touchUp(0, kOn);
    menu_->setVisible(false);
    input().touchDown(0, kOn);
    input().touchUp(0, kOn);
    EXPECT_EQ(taps_, 0);
}

TEST_F(Menus, RecoverFromAnEndMissedWhileInputWasOff) {
    input().touchDown(0, kOn);
    input().setEnabled(false);
    // The item never hears of this lift, yet must accept the next finger.
    input().touchUp(0, kOn);
    input().setEnabled(true);
    input().touchDown(1, kOn);
    input().touchUp(1, kOn);
    EXPECT_EQ(taps_, 1);
}

}  // namespace
}  // namespace engine
