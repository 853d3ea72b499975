/*
 * Drags a finger over a scroll view and checks what it shows and how far its content moves.
 */
#include "engine/scene/scroll_view.h"

#include "engine/action/actions.h"
#include "support/stage.h"

namespace engine {
namespace {

class ScrollViews : public Stage {
protected:
    // The window covers x from 100 to 300 and y from 100 to 400. The content is 200 taller, so its
    // y runs from -200 to 0.
    ScrollViews() { view_->setPosition({100, 100}); }

    void drag(Point from, Point to) {
        input().touchDown(0, from);
        input().touchMove(0, to);
        input().touchUp(0, to);
    }

    ScrollView* view_ = scene().add<ScrollView>(Size{200, 300}, Size{200, 500});
};

TEST_F(ScrollViews, ShowOnlyWhatIsInTheirWindow) {
    view_->content().add<ColorLayer>(kWhite);
    view_->content().setY(-200);
    EXPECT_THAT(colorAt({200, 398}), LooksLike(kWhite));
    for (const Point outside : {Point{200, 402}, {200, 98}, {302, 200}})
        EXPECT_THAT(colorAt(outside), LooksLike(kBlack));
}

TEST_F(ScrollViews, FollowAFingerUpAndDownAsFarAsTheContentGoes) {
    view_->content().run(moveTo({0, -100}, 1s));
    // The touch ends the running move, and only the 50 downwards count, not the 50 sideways.
    drag({200, 300}, {250, 250});
    pass(1s);
    EXPECT_THAT(view_->content().position(), IsAt(0, -50));
    // Starts right of the window, so it is ignored.
    drag({400, 300}, {200, 200});
    EXPECT_THAT(view_->content().position(), IsAt(0, -50));
    drag({200, 390}, {200, 10});
    // -50 - 380 would be -430, which stops at -200.
    EXPECT_THAT(view_->content().position(), IsAt(0, -200));
    drag({200, 110}, {200, 700});
    EXPECT_THAT(view_->content().position(), IsAt(0, 0));
}

}  // namespace
}  // namespace engine
