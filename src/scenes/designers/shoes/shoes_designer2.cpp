/*
 * Builds the stored shoe as numbered regions, lets a finger paint the current one, and hands a
 * picture of the result to the sticker step. Each region has a flood-fill painter that is clipped
 * by the region's own shape. A touch goes to the buttons first, then to the side panels, and last
 * to the numbers that select a region. Every change of region, category or item ends in
 * applyChoice, which loads the current painter. At most the current region's painter may draw.
 */
#include "scenes/designers/shoes/shoes_designer2.h"

#include "engine/scene/director.h"
#include "kit/popup/snapshot.h"
#include "kit/scene_kit.h"
#include "kit/widgets.h"
#include "scenes/designers/shoes/shoes_designer3.h"

namespace wedding {
namespace {

// The values are the panels' category indices and also index selection_.
enum Category { kColours, kPatterns };

// The length also sets the number of tiles, which both categories share, so there are ten patterns
// to pick from as well.
constexpr Color kPaints[] = {{255, 35, 74},  {255, 2, 103},  {28, 3, 255},   {234, 255, 44}, {91, 160, 255},
                             {255, 227, 42}, {201, 255, 44}, {12, 255, 157}, {255, 108, 17}, {9, 255, 58}};
// In the order of regions_: the four parts, then the body. The numbers of sole and wedge stand 640
// - 602 = 38 apart, just clear of the label box, which is 37 wide.
constexpr Point kLabelPositions[] = {{640, 234}, {370, 355}, {602, 224}, {467, 593}, {638, 305}};

constexpr std::string_view kBlankPaper = "BlankPaper.png";
constexpr Point kCanvasCorner{247, 190};
/// The scene is left at the tap, while the button still moves.
constexpr Press kSavePress{.scale = 0.9f, .there = 0.2s, .back = 0.1s, .leavesAfter = 0s};

std::string thumbnail(int category, int item) {
    return fmt::format("Shoes_View2_{}_{}.png", category == kColours ? "Panel_Color" : "Pattern", item + 1);
}

Label* addNumber(Node* parent, int number, Point position) {
    Label* label = parent->addChild(makeNode<Label>(std::to_string(number), Font{kGameFont, 40}), 5);
    // A bare "1" is too thin for a finger. Any wider, and the sole's number would meet the wedge's.
    label->setBox({37, 0});
    label->setAlignment(Label::Alignment::Center);
    label->setColor(kBlack);
    label->setPosition(position);
    return label;
}

}  // namespace

void ShoesDesigner2::build() {
    createBackground(this, kShoeRoom);
    addButtons();
    regions_[kBody] = addRegion("MainShoes", kShoeBodyPlace);
    for (int part = 0; part < kShoePartCount; ++part) addPart(part);
    // Runs over the clips of all regions, so the body and every part must have been added.
    addPainters();
    panels_.createLeftPanel(this, "Shoes_View2_Panel_Thumb_{}.png");
    panels_.createRightPanel(this, std::size(kPaints), thumbnail);
    // Needs the shapes' visibility, which addPart has set from the stored designs.
    numberRegions();
    // Puts the first colour on the body's painter, so a finger can paint before anything is
    // chosen.
    applyChoice();
    PlayVocal(this, 0.5s, "choose a nice color for the shoe.mp3");
}

void ShoesDesigner2::addButtons() {
    const auto openStickers = [this] {
        // The tap motion lasts 0.2 s + 0.1 s, and only then is the button taken out of sight. The
        // shoe's picture is taken before the scene is replaced.
        nextButton()->run(sequence(wait(kSavePress.there + kSavePress.back), place(kParked)));
        director().replaceScene(ShoesDesigner3::createSceneWith(saveShoe()), fade(1s));
    };
    addLevelButton({.position = {60 - I5_Width, 705}, .z = 10, .press = kSoftPress});
    addPreviousButton(parkedPreviousButton());
    addNextButton({.image = "SettingNext.png",
                   .position = {kDesignSize.width - 160 + I5_Width, 705},
                   .z = 10,
                   .press = kSavePress,
                   .levelStep = 0,
                   .leave = openStickers});
}

ShoesDesigner2::Region ShoesDesigner2::addRegion(std::string_view name, ShoePlace place) {
    Region region;
    region.shape = createSprite(this, fmt::format("Shoes_View2_{}.png", name), place.position, place.z);
    region.outline = createSprite(this, fmt::format("LShoes_View2_{}.png", name), place.position, place.z);
    // The shape is also the stencil, which keeps paint from spilling over the region's edge.
    region.clip = addChild(makeNode<ClippingNode>(region.shape->shared_from_this(), 0.5f), place.z);
    return region;
}

void ShoesDesigner2::addPainters() {
    const Sprite paper(kBlankPaper);
    for (Region& region : regions_) {
        region.painter = region.clip->addChild(makeNode<ZoSpriteFloodFill>(), 5);
        region.painter->createTexture(paper, kBlankPaper);
        region.painter->canDraw = false;
        region.painter->setPosition(kCanvasCorner);
        region.painter->setBrushSize(0.6f);
    }
}

void ShoesDesigner2::addPart(int part) {
    const int design = storedDesign(part);
    const bool used = design != kNoDesign;
    // An unused part still gets the shape of design 1, hidden. The region list stays complete, and
    // the sole's shape can mark its place in onTouchesMoved.
    regions_[part] = addRegion(fmt::format("{}_{}", part + 1, used ? design : 1), kShoePartPlaces[part]);
    regions_[part].shape->setTag(1);
    regions_[part].shape->setVisible(used);
}

void ShoesDesigner2::numberRegions() {
    int number = 1;
    // Only visible regions use up a number. With the wedge on, wedge, pattern and body are 1, 2
    // and 3; without it, sole, heel, pattern and body are 1 to 4.
    for (int index = 0; index <= kBody; ++index) {
        Region& region = regions_[index];
        region.label = addNumber(this, number, kLabelPositions[index]);
        if (!region.shape->isVisible()) {
            region.label->setOpacity(0);
            park(region.outline);
            continue;
        }
        ++number;
        region.outline->setZ(10);
        // The body is the current region at the start, so its outline stays in view, and it does
        // not pulse.
        if (index == kBody) continue;
        // The fading runs on unseen; selectRegion only switches the visibility.
        region.outline->setVisible(false);
        region.outline->run(forever(sequence(fadeIn(1s), fadeOut(1s))));
    }
}

bool ShoesDesigner2::onTouchesBegan(const Touch& touch) {
    if (tapNavButtons() || tapPanels(touch.location)) return false;
    for (int region = 0; region <= kBody; ++region)
        if (isTouched(regions_[region].label)) selectRegion(region);
    return true;
}

void ShoesDesigner2::onTouchesMoved(const Touch& /*touch*/) {
    // The sole's place praises even on a wedge, which hides the sole: its shape is only the place, not a touch target.
    const bool overSole = regions_[kSole].shape->contains(touchPoint());
    // One of twenty possible values passes, so only some of the many moves over the sole ask for
    // praise.
    if (overSole && rng().below(20) == 4) praiseIfIdle(this, Praise::Shoes, 3s);
}

bool ShoesDesigner2::tapPanels(Point point) {
    if (const auto tab = panels_.tabAt(point)) {
        openCategory(*tab);
    } else if (const auto direction = panels_.turnAt(point)) {
        // A turned page needs no applyChoice, since category and selection stay the same.
        panels_.turnPage(*direction);
    } else if (const auto item = panels_.itemAt(point); item && panels_.item(*item)->color() != kChosenGrey) {
        choose(*item);
    } else {
        return false;
    }
    Tap_Sound();
    return true;
}

void ShoesDesigner2::openCategory(int category) {
    panels_.openCategory(category);
    // Opening a category has turned all tiles white, so its earlier choice is marked again.
    if (const auto chosen = selection_[category]) panels_.item(*chosen)->setColor(kChosenGrey);
    applyChoice();
}

void ShoesDesigner2::choose(int item) {
    TapEffect(panels_.item(item));
    // White comes before grey, so tapping the first colour, which is selected but unmarked at the
    // start, leaves it grey.
    if (const auto before = std::exchange(selection_[panels_.category()], item))
        panels_.item(*before)->setColor(kWhite);
    panels_.item(item)->setColor(kChosenGrey);
    applyChoice();
}

void ShoesDesigner2::selectRegion(int region) {
    // The old region is switched off before the new one is switched on, so selecting the current
    // region again leaves its outline visible.
    const Region& before = regions_[std::exchange(currentRegion_, region)];
    before.outline->setVisible(false);
    before.painter->canDraw = false;
    regions_[region].outline->setVisible(true);
    applyChoice();
}

void ShoesDesigner2::applyChoice() {
    const auto chosen = selection_[panels_.category()];
    // Without a choice the painter stays as it was. A region selected while no pattern is chosen
    // cannot be painted until an item is picked.
    if (!chosen) return;
    ZoSpriteFloodFill* painter = regions_[currentRegion_].painter;
    painter->canDraw = true;
    if (panels_.category() == kColours) {
        painter->Change_Texture(kBlankPaper, kPaints[*chosen], false);
    } else {
        painter->Change_Texture(fmt::format("ShoesView2_Pattern_{}.png", *chosen + 1), kPaints[0], true);
    }
}

std::shared_ptr<Texture> ShoesDesigner2::saveShoe() const {
    // Only shapes and their painted clips are listed; outlines, numbers, panels and buttons stay
    // out of the picture.
    std::vector<Node*> nodes{regions_[kBody].shape, regions_[kBody].clip};
    for (int part = 0; part < kShoePartCount; ++part)
        nodes.insert(nodes.end(), {regions_[part].shape, regions_[part].clip});
    return takeSnapshot(kPaintedShoe, nodes);
}

}  // namespace wedding
