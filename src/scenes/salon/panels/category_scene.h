#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "kit/category_panel.h"
#include "kit/scene_frame.h"

namespace wedding {

/// What tells one category scene from another. In a file pattern the first "{}" is the category, counted from 1, and
/// the second is the item, counted from 0.
struct CategorySceneTraits {
    std::string_view reportPrefix = "Zarvelle";
    std::string_view background;
    std::string_view openingLine = "She needs a marvelous Indian look. So lets Choose some.mp3";
    float nextControlX;

    std::string_view categoryPanel = "Makeup_Panel_L.png";
    std::string_view thumbnails;
    std::vector<Point> categorySlots = {{68, 532}, {68, 356}, {68, 164}, {68, 518}, {68, 346}, {68, 174}};
    int categoryCount;
    /// The time between the first tap on a category and its voice line.
    Seconds lineDelay;

    std::string_view itemPanel = "Makeup_Panel_R.png";
    std::string_view items;
    float previousItemsY = 681;

    /// The level button's pulse once the scene is complete, and what is said then, if anything.
    Seconds pulseDown;
    Seconds pulseUp;
    std::string_view completionLine;
};

/// The bride stands between a panel of categories on the left and a panel of the current category's items on the right.
/// The scene is complete once an item of every category has been tapped, and stays playable.
class CategoryScene : public SceneFrame {
public:
    /// Puts the item panel back on its first page.
    void ResetRightPanel() { itemPanel_->reset(); }

protected:
    /// The stored choice of a category in which nothing is chosen.
    static constexpr int kNoChoice = -1;

    explicit CategoryScene(CategorySceneTraits traits);

    void build() override;
    virtual void createCharacter() = 0;
    void createLeftPanel();
    /// By default one panel serves all categories.
    virtual void createRightPanel();

    bool onTouchesBegan(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;
    /// These answer a tap on a thumbnail and on an item, and return whether the scene claims the touch.
    virtual bool tapCategory(int category) = 0;
    virtual bool tapItem(int item) = 0;

    /// Where a category's choice is kept between visits.
    virtual int& choiceOf(int category) const = 0;

    CategoryPanel& categories() const { return *categories_; }
    int currentCategory() const { return categories_->current(); }
    /// Plays the category's line, unless this visit has heard it. True if it does.
    bool introduce(int category, std::string_view line);

    /// The item panel that takes the taps.
    PagedPanel& itemPanel() const { return *itemPanel_; }
    void setItemPanel(PagedPanel* panel) { itemPanel_ = panel; }
    /// Adds an item panel without items.
    PagedPanel* addItemPanel(float x);
    std::vector<std::string> itemFiles(int category, int count) const;
    /// Makes a category current, and fills the one panel with its items, the stored choice marked.
    void showItemsOf(int category);
    /// Answers the tap on an item, and counts the current category as used.
    void useItem(int item);

private:
    struct Progress {
        bool introduced = false;
        bool used = false;
    };

    void addNavButtons();
    void checkCompletion();

    CategorySceneTraits traits_;
    std::vector<Progress> progress_;
    bool done_ = false;
    CategoryPanel* categories_ = nullptr;
    PagedPanel* itemPanel_ = nullptr;
};

}  // namespace wedding
