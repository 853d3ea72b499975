#pragma once

#include <gmock/gmock.h>

#include "kit/category_panel.h"
#include "kit/sprites.h"
#include "support/beside_a_palm.h"
#include "support/playthrough.h"

namespace wedding {

/// Plays one of the scenes with a category panel and an item panel. Categories and items count from 0.
class CategorySceneTest : public Playthrough {
protected:
    /// The patterns are those of the scene's files.
    CategorySceneTest(std::string className, std::string thumbnails, std::string items)
        : className_(std::move(className)), thumbnails_(std::move(thumbnails)), items_(std::move(items)) {}

    void enter() {
        scene(className_);
        category_ = 0;
    }

    Node& thumbnail(int category) { return node(fmt::format(fmt::runtime(thumbnails_), category + 1)); }
    Node& item(int number) { return node(fmt::format(fmt::runtime(items_), category_ + 1, number)); }
    static PagedPanel& panelOf(Node& entry) { return dynamic_cast<PagedPanel&>(*entry.parent()); }

    /// Taps an arrow of the entry's panel.
    void turnPage(Node& entry, bool onwards) {
        for (const Node* arrow : nodes(onwards ? "Panel_Next.png" : "Panel_Previous.png"))
            if (arrow->parent() == entry.parent()) tap(*arrow);
    }
    /// These page to their entry and tap it.
    void open(int category) {
        pageToAndTap(thumbnail(category), category);
        category_ = category;
        wait(0.6s);
    }
    void choose(int number) { pageToAndTap(item(number), number); }

    std::vector<int> markedItems() {
        std::vector<int> marked;
        const PagedPanel& panel = panelOf(item(0));
        for (int number = 0; panel.entry(number); ++number)
            if (panel.isMarked(number)) marked.push_back(number);
        return marked;
    }
    std::ptrdiff_t timesHeard(std::string_view file) { return std::ranges::count(sounds(), file); }
    std::ptrdiff_t completions() { return timesHeard("PhaseCompleteParticle.mp3"); }

    /// A hand that holds the tablet rests on the level button or on a category's thumbnail, while the other hand holds
    /// an item down, the palm lifting first, or taps another category, the palm lifting 0.6 s after the tap. Expects
    /// that hand's play to go as it goes alone, and the palm to press nothing.
    void expectAPalmOnAControlToPressNothing() {
        const struct {
            std::string_view on;
            Point spot;
        } palms[] = {{"the level button", at("SettingLevel.png")}, {"a category", at(thumbnail(2))}};
        for (const auto& [on, spot] : palms) {
            for (const bool holdsAnItem : {true, false}) {
                SCOPED_TRACE(fmt::format("on {}, {}", on, holdsAnItem ? "holding an item" : "tapping a category"));
                const auto [beside, alone] = playBesideAPalmAndAlone(game_, [&](Palm& palm) {
                    enter();
                    wait(1s);
                    palm.land(spot);
                    palm.drift(12);
                    down(at(holdsAnItem ? item(2) : thumbnail(1)));
                    if (holdsAnItem) {
                        palm.drift(24);
                        palm.lift();
                        wait(0.2s);
                        up();
                    } else {
                        wait(0.1s);
                        up();
                        palm.drift(36);
                        palm.lift();
                    }
                });
                EXPECT_EQ(alone.scene, className_);
                if (holdsAnItem) {
                    EXPECT_THAT(markedItems(), testing::ElementsAre(2));
                } else {
                    EXPECT_TRUE(shows(fmt::format(fmt::runtime(items_), 2, 0))) << "the tapped category's items show";
                }
                EXPECT_TRUE(looksAlike(beside, alone));
            }
        }
    }

    void leaveByThePulsingLevelButton() {
        EXPECT_TRUE(node("SettingLevel.png").isBusy());
        tap("SettingLevel.png");
        waitForScene("LevelScreen");
    }

private:
    void pageToAndTap(Node& entry, int index) {
        const int pages = index / PagedPanel::kPerPage - panelOf(entry).page();
        for (int turned = 0; turned < std::abs(pages); ++turned) {
            turnPage(entry, pages > 0);
            wait(0.45s);
        }
        tap(entry);
    }

    std::string className_;
    std::string thumbnails_;
    std::string items_;
    int category_ = 0;
};

}  // namespace wedding
