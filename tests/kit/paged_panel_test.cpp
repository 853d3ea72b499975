/*
 * Checks a panel that shows its entries a page at a time and turns pages by arrows. Seven entries
 * over three slots make the pages 0 to 2, 3 to 5, and 6 alone. Tests tap during a turn and after
 * it, since a turn takes time.
 */
#include "kit/paged_panel.h"

#include <gmock/gmock.h>

#include "support/playthrough.h"

namespace wedding {
namespace {

constexpr std::string_view kPicture = "SettingLevel.png";
constexpr Point kNext{500, 100}, kPrevious{500, 700}, kTopEntry{500, 520};

class PagedPanelTest : public Playthrough {
protected:
    PagedPanelTest() {
        scene("LevelScreen");
        panel_ = layer().parent()->add<PagedPanel>(
            PanelLayout{.nextArrow = kNext, .previousArrow = kPrevious, .slots = {{500, 500}, {500, 330}, {500, 160}}});
        for (int index = 0; index < 7; ++index) panel_->addEntry(kPicture);
    }

    // Waits for a running turn to end, then lists the entries whose height is not folded to zero.
    // The loop ends at the first index without an entry.
    std::vector<int> unfolded() {
        wait(1s);
        std::vector<int> indices;
        for (int index = 0; panel_->entry(index); ++index)
            if (panel_->entry(index)->scale().y > 0) indices.push_back(index);
        return indices;
    }

    PagedPanel* panel_;
};

TEST_F(PagedPanelTest, ArrowsStopAtEitherEndHoweverFastTheyAreTapped) {
    EXPECT_FALSE(panel_->tapArrows(kPrevious));
    // The taps lead to pages 1, 0, 1 and 2, each coming before the last turn is over.
    for (const Point arrow : {kNext, kPrevious, kNext, kNext}) {
        EXPECT_TRUE(panel_->tapArrows(arrow));
        wait(0.1s);
    }
    EXPECT_FALSE(panel_->tapArrows(kNext));
    EXPECT_THAT(unfolded(), testing::ElementsAre(6));
}

TEST_F(PagedPanelTest, OnlyThePresentPageTakesTaps) {
    EXPECT_EQ(panel_->entryAt(kTopEntry), 0);
    panel_->tapArrows(kNext);
    EXPECT_EQ(panel_->entryAt(kTopEntry), std::nullopt);
    wait(1s);
    EXPECT_EQ(panel_->entryAt(kTopEntry), 3);
    EXPECT_EQ(panel_->entryAt({500, 500}), 3);
}

TEST_F(PagedPanelTest, AResetDuringATurnLeavesTheFirstPageAlone) {
    panel_->tapArrows(kNext);
    wait(0.1s);
    panel_->reset();
    EXPECT_THAT(unfolded(), testing::ElementsAre(0, 1, 2));
    EXPECT_FALSE(panel_->tapArrows(kPrevious));
}

TEST_F(PagedPanelTest, OneEntryIsMarkedUntilARefillWhichSkipsMissingPictures) {
    panel_->mark(0);
    panel_->mark(2);
    EXPECT_FALSE(panel_->isMarked(0));
    EXPECT_TRUE(panel_->isMarked(2));

    panel_->refill({"no such picture.png", "Panel_Next.png"});
    EXPECT_FALSE(panel_->isMarked(2));
    // The missing picture takes no slot, so the second name becomes entry 0.
    EXPECT_EQ(panel_->entry(0)->file(), "Panel_Next.png");
    EXPECT_EQ(panel_->entry(1)->file(), "");
}

}  // namespace
}  // namespace wedding
