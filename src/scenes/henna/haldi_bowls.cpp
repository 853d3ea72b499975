/*
 * Lays out the mixing bowl and the ingredient bowls, and animates an ingredient emptying into the
 * paste. What differs between ingredients sits in one table, looked up by the enum's value, so the
 * methods are shared and branch mainly on powder or liquid. A bowl is taken and carried, then
 * either put back or poured; the caller asks whether it overlaps the mixing bowl and decides.
 * Pouring is one timed sequence on the bowl's body, which sets off the stream, the contents and
 * the paste and reports back at its end. Callbacks capture `this`, so a bowl object must stay in
 * place while they are pending.
 */
#include "scenes/henna/haldi_bowls.h"

#include "kit/custom_actions.h"
#include "kit/scene_kit.h"

namespace wedding {
namespace {

struct BowlLayout {
    /// The family of its pictures, in which 2 is the bowl itself and the contents follow.
    std::string_view pictures;
    std::string_view shadow;
    Point home;
    int z = 1;
    /// The bowl pours as soon as it touches this box, from the box's origin.
    Rect drop;
    // How long the bowl stays tilted. It has to cover the run-out: a powder takes 0.5 s + 0.4 s,
    // hence 0.9 s, and the oil's five pictures at 0.1 s each fit into 0.7 s.
    Seconds pourTime;
    std::string_view sound;
    /// A powder falls as two pictures in turn, a liquid as particles.
    bool isPowder = false;
    std::string_view stream;
    Point streamPosition;
    /// The pictures of the contents as they run out.
    int firstPouring;
    // A liquid plays the whole range, both ends included. A powder shows just these two, so a
    // number between them would be skipped.
    int lastPouring;
};

// clang-format off
constexpr BowlLayout kLayouts[] = {
    {.pictures = "Bession_Bowl_%d.png", .shadow = "Bession_Bowl_1.png", .home = {894, 322},
     .drop = Rect::from({400, 517}, {100, 100}), .pourTime = 0.9s, .sound = "haldi_powder add.mp3", .isPowder = true,
     .stream = "besan_Pour_%d.png", .streamPosition = {494, 425}, .firstPouring = 8, .lastPouring = 9},
    {.pictures = "Haldi_Bowl_%d.png", .shadow = "Haldi_Bowl_1.png", .home = {445, 237},
     .drop = Rect::from({402, 511}, {50, 50}), .pourTime = 0.9s, .sound = "haldi_powder add.mp3", .isPowder = true,
     .stream = "Haldi_Pour_%d.png", .streamPosition = {477, 428}, .firstPouring = 5, .lastPouring = 6},
    {.pictures = "Almond_Bowl_%d.png", .shadow = "Almond_Bowl_1.png", .home = {177, 261},
     .drop = Rect::from({396, 531}, {50, 50}), .pourTime = 0.7s, .sound = "haldi_liquid pour_1.mp3",
     .stream = "oilpour.plist", .streamPosition = {463, 515}, .firstPouring = 4, .lastPouring = 8},
    {.pictures = "Milk_Bowl_%d.png", .shadow = "Bession_Bowl_1.png", .home = {735, 252}, .z = 10,
     .drop = Rect::from({412, 576}, {50, 50}), .pourTime = 0.6s, .sound = "haldi_liquid pour_2.mp3",
     .stream = "milkpour.plist", .streamPosition = {477, 521}, .firstPouring = 3, .lastPouring = 6},
};
// clang-format on

constexpr std::string_view kPastePictures = "EmptyBowl_Frame_%d.png";
constexpr Seconds kFrameTime = 0.1s;
// The stream lies one above a lifted bowl, so it falls in front of the bowl that pours it.
constexpr int kRestingZ = 1, kLiftedZ = 20, kStreamZ = 21;
/// A carried bowl floats above the finger, which would hide it.
constexpr Point kAboveFinger{0, 100};

// The value is the index, so the table's rows must keep the enum's order: Milk is 3 and reads the
// fourth row.
const BowlLayout& layoutOf(Ingredient ingredient) {
    return kLayouts[static_cast<int>(ingredient)];
}

// Both ends are included: 8 to 16 gives nine pictures, which last 0.9 s.
Action playNumbered(std::string_view pictures, int first, int last) {
    std::vector<std::string> files;
    for (int number = first; number <= last; ++number) files.push_back(getFormatedString(pictures, number));
    return playFrames(std::move(files), kFrameTime);
}

}  // namespace

MixingBowl::MixingBowl(Node* table) {
    // What is carried is tipped into it and stirred in it, so a hand that rests on it starts nothing.
    Sprite* bowl = asScenery(createSprite(table, "Main_Bowl_2.png", kPosition));
    asScenery(createSprite(bowl, "Main_Bowl_1.png", bowl->size().center(), -1));
    paste_ = asScenery(createSprite(bowl, "EmptyBowl_Frame_26.png", bowl->size().center(), 1));
    paste_->setVisible(false);
    Sprite* dish = asScenery(createSprite(bowl, "Haldi_Dish_1.png", {149, 42}, -2));
    asScenery(createSprite(dish, "Haldi_Dish_0.png", dish->size().center(), -2));
}

void MixingBowl::showPaste(int picture) {
    paste_->setImage(getFormatedString(kPastePictures, picture));
    paste_->setVisible(true);
}

void MixingBowl::showPasteAfter(Seconds delay, int picture) {
    paste_->runAfter(delay, [this, picture] { showPaste(picture); });
}

// Does not reveal the paste, so a showPaste must have come before. In the recipe the spoonfuls of
// powder have seen to that.
void MixingBowl::playPaste(int first, int last) {
    paste_->run(playNumbered(kPastePictures, first, last));
}

IngredientBowl::IngredientBowl(Node* table, Ingredient ingredient) : ingredient_(ingredient) {
    const BowlLayout& layout = layoutOf(ingredient);
    body_ = createSprite(table, getFormatedString(layout.pictures, 2), layout.home, layout.z);
    contents_ = createSprite(body_, getFormatedString(layout.pictures, 3), body_->size().center(), 1);
    shadow_ = createSprite(body_, layout.shadow, body_->size().center(), -1);
    // addStream reads ingredient_, which the initialiser has already set. The stream hangs on the
    // table, not on the body, so it neither moves nor tilts with the bowl as the contents and the
    // shadow do.
    stream_ = addStream(table);
    stream_->setVisible(false);
}

Node* IngredientBowl::addStream(Node* table) const {
    const BowlLayout& layout = layoutOf(ingredient_);
    if (!layout.isPowder) return AddParticle(table, layout.stream, layout.streamPosition, false, false, kStreamZ);
    Sprite* powder = createSprite(table, getFormatedString(layout.stream, 1), layout.streamPosition, kStreamZ);
    powder->run(forever(playNumbered(layout.stream, 1, 2)));
    return powder;
}

Point IngredientBowl::home() const {
    return layoutOf(ingredient_).home;
}

// Tests the bowl's own box, which rides 100 above the finger, so the finger itself may still be
// outside the drop box.
bool IngredientBowl::isOverMixingBowl() const {
    return layoutOf(ingredient_).drop.intersects(body_->boundingBox());
}

void IngredientBowl::showContents(int picture) {
    contents_->setImage(getFormatedString(layoutOf(ingredient_).pictures, picture));
}

void IngredientBowl::take(Point finger) {
    body_->setZ(kLiftedZ);
    shadow_->setVisible(false);
    carry(finger);
}

void IngredientBowl::carry(Point finger) {
    body_->setPosition(finger + kAboveFinger);
}

// The lifted z is kept for the 0.3 s of the way home and lowered on arrival, so the bowl does not
// slip behind its neighbours while it moves.
void IngredientBowl::putBack() {
    body_->run(
        sequence(moveTo(home(), 0.3s), ZoZorderLocal::create(kRestingZ), call([this] { shadow_->setVisible(true); })));
}

void IngredientBowl::pour(MixingBowl& mixingBowl, std::function<void()> done) {
    const BowlLayout& layout = layoutOf(ingredient_);
    const auto settle = [this] {
        if (ingredient_ == Ingredient::GramFlour) body_->setZ(kRestingZ);
        shadow_->setVisible(true);
    };
    // Wherever the bowl touched the drop box, it first goes to the box's origin, to line up with
    // the stream, whose place is fixed. For gram flour the whole takes 0.3 + 0.2 + 0.9 + 0.2 + 0.3
    // = 1.9 s. The mixing bowl is captured by reference and must still exist when the tilt ends.
    body_->run(sequence(moveTo(layout.drop.origin(), 0.3s), rotateTo(45, 0.2s),
                        call([this, &mixingBowl] { startPouring(mixingBowl); }), wait(layout.pourTime),
                        call([this] { stream_->setVisible(false); }), rotateTo(0, 0.2s), moveTo(home(), 0.3s),
                        call(settle), call(std::move(done))));
}

void IngredientBowl::startPouring(MixingBowl& mixingBowl) {
    playSFX(layoutOf(ingredient_).sound);
    stream_->setVisible(true);
    runOut();
    // Gram flour leaves the paste as its last spoonful made it. The oil starts from picture 8,
    // where the turmeric left off, and the milk goes on from 17, after the oil's 16.
    if (ingredient_ == Ingredient::Turmeric) mixingBowl.showPasteAfter(0.2s, 8);
    if (ingredient_ == Ingredient::AlmondOil) mixingBowl.playPaste(8, 16);
    if (ingredient_ == Ingredient::Milk) mixingBowl.playPaste(17, 20);
}

void IngredientBowl::runOut() {
    const BowlLayout& layout = layoutOf(ingredient_);
    if (!layout.isPowder)
        return contents_->run(sequence(playNumbered(layout.pictures, layout.firstPouring, layout.lastPouring), hide()));
    showContents(layout.firstPouring);
    contents_->run(
        sequence(wait(0.5s), call([this, last = layout.lastPouring] { showContents(last); }), wait(0.4s), hide()));
}

}  // namespace wedding
