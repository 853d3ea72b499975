/*
 * Runs the haldi recipe as a state machine: task_ says what a finger may do, ingredient_ which
 * bowl it concerns, and step_ how far the spooning has come. A touch picks up the spoon or bowl
 * that the task allows and moves carry it; once it reaches the mixing bowl, an animation takes
 * over, whose last callback sets the next task when one is due and shows its hint. holding_ is
 * cleared as a pour begins, so a later lift drops nothing. Touches are off during the intro, a dip
 * and a bowl's pour, and a callback at the end turns them on again.
 */
#include "scenes/henna/haldi_making.h"

#include "kit/scene_kit.h"

namespace wedding {
namespace {

/// How one of the two powders is spooned.
struct Spooning {
    /// The spoon dips when the finger enters this box, at the box's origin.
    Rect dip;
    std::string_view spoonful;
    /// The recipe steps of its first and last spoonful.
    int firstStep;
    int lastStep;
    Point spoonRest;
};

// The steps run on across both powders, flour taking 1 to 4 and turmeric 5 and 6, so that step_
// can also serve as the number of the paste's picture.
constexpr Spooning kFlour{Rect::from({818, 362}, {120, 100}), "Spoon_Item_2.png", 1, 4, {412, 381}};
constexpr Spooning kTurmeric{Rect::from({371, 279}, {60, 60}), "Spoon_Item_3.png", 5, 6, {430, 383}};

constexpr Rect kPourArea = Rect::from({420, 430}, {250, 250});
constexpr Point kPourPoint{467, 494};
constexpr std::string_view kSpoonImage = "Haldi_Spoon_2.png", kStirringSpoonImage = "SpoonDown.png";

/// What is said when the flour, the turmeric and the oil are in.
constexpr std::string_view kNextIngredientLines[] = {"now add some turmeric powder.mp3",
                                                     "and now add some almond oil.mp3", "now add some milk.mp3"};
constexpr std::string_view kSmoothLine = "mix the ingredients until the mixture become smooth.mp3";
constexpr std::string_view kStirLines[] = {"mix all the ingredients properly.mp3",
                                           "mix all the three ingredients together.mp3", kSmoothLine};
constexpr std::string_view kPraiseLines[] = {"pretty.mp3", "wonderful.mp3"};

// These are paste pictures, not counts of laps. stirLap_ starts at 17 and is raised before it is
// compared, so the reminder comes with the third lap and the end with the ninth.
constexpr int kReminderLap = 20, kLastLap = 26;

// clang-format off
/// The spoon's way round the bowl. It visits every other point.
constexpr Point RotatePoints[] = {
    {399, 391}, {401, 393}, {404, 395}, {408, 398}, {409, 398}, {417, 402}, {420, 403}, {423, 404},
    {428, 404}, {430, 404}, {433, 405}, {438, 405}, {443, 405}, {444, 405}, {450, 406}, {457, 407},
    {462, 408}, {465, 408}, {471, 408}, {473, 408}, {485, 408}, {493, 408}, {494, 408}, {500, 407},
    {502, 406}, {504, 404}, {507, 399}, {508, 398}, {508, 394}, {507, 392}, {505, 390}, {504, 390},
    {498, 389}, {494, 389}, {492, 389}, {491, 389}, {486, 388}, {485, 388}, {483, 387}, {482, 387},
    {481, 386}, {480, 386}, {477, 385}, {474, 385}, {471, 385}, {470, 384}, {468, 384}, {466, 384},
    {464, 383}, {460, 383}, {459, 383}, {456, 382}, {453, 382}, {451, 382}, {447, 382}, {443, 382},
    {442, 382}, {438, 382}, {435, 382}, {433, 382}, {428, 382}, {427, 382}, {423, 382}, {421, 382},
    {419, 382}, {417, 383}, {411, 384}, {409, 385}, {403, 388}, {403, 392}, {403, 393}, {404, 395},
};
// clang-format on

const Spooning& spooningOf(Ingredient powder) {
    // Meant for the two powders: oil or milk would get the turmeric's values. The callers run
    // while the task is Spoon, when ingredient_ is a powder.
    return powder == Ingredient::GramFlour ? kFlour : kTurmeric;
}

/// The picture of a powder's bowl before that step's spoonful is taken from it.
int contentsBefore(int step, Ingredient powder) {
    // A full bowl shows 3. Flour gives 3 at step 1 and 6 at step 4, and turmeric starts again from
    // 3 at step 5.
    return 3 + step - spooningOf(powder).firstStep;
}

}  // namespace

void HaldiMaking::build() {
    audio().playMusic("haldi musics.mp3", true);
    background_ = createBackground(this, "HaldiMaking_Bg_Ipad.png");
    createSprite(this, "HaldiMaking_Tabel.png", kScreenCenter);
    addNavButtons();
    layTable();
    carriedSpoon_ = createSprite(this, "", {0, 0}, 100);
    hint_ = RecipeHint(this);

    // Touches stay off for the two seconds until start(), so nothing can be picked up before the
    // first instruction.
    DisableTouch();
    run(sequence(wait(1s), call([this] { PlayVocal("lets make Haldi For the Bride, it will glow her skin.mp3"); }),
                 wait(1s), call([this] { start(); })));
}

void HaldiMaking::addNavButtons() {
    constexpr Press press{.scale = 0.8f, .there = 0.2s, .back = 0.1s, .leavesAfter = 0.5s, .bounces = true};
    addLevelButton({.position = {60 - I5_Width, 698}, .press = press});
    addPreviousButton({.position = {160 - I5_Width, 708}, .z = 10, .press = kSoftPress});
    addNextButton({.position = {964 + I5_Width, 708}, .press = press});
}

void HaldiMaking::layTable() {
    createSprite(this, "HaldiMaking_Flower.png", kScreenCenter);
    mixingBowl_ = MixingBowl(this);
    // Its box answers also while it is hidden, while its stand-in is carried, so that a finger that comes after one
    // whose lift went unheard takes the spoon anew.
    spoon_ = asHiddenArea(createSprite(this, kSpoonImage, {442, 377}, 15));
    createSprite(spoon_, "Haldi_Spoon_1.png", spoon_->size().center(), -1);
    using enum Ingredient;
    // The slot comes from the enum, not from the order of creation, because bowl() looks up
    // ingredient_ as an index.
    for (const Ingredient each : {Turmeric, GramFlour, Milk, AlmondOil})
        bowls_[static_cast<int>(each)] = IngredientBowl(this, each);
}

void HaldiMaking::start() {
    EnableTouch();
    ShowHint(0.1s);
    PlayVocal("First of all add some gram flour.mp3");
}

bool HaldiMaking::onTouchesBegan(const Touch& touch) {
    if (tapNavButtons()) return false;
    // What is in hand stays with its finger. Once that one has lifted unheard, the next finger carries it on.
    if (holding_ && carrier_.isHeld()) return true;
    // The hidden spoon keeps its box, and must not be taken while its stand-in pours.
    const bool onSpoon = isTouched(spoon_) && spoonState() != SpoonState::Pouring;
    // At most one of these three applies, since taking something does not change task_.
    if (task_ == Task::Spoon && onSpoon) takeSpoon();
    if (task_ == Task::Pour && bowl().canBeTakenAt(touchPoint())) takeBowl();
    if (task_ == Task::Stir && onSpoon) takeStirringSpoon();
    if (holding_) carrier_.take(touch);
    return true;
}

void HaldiMaking::onTouchesMoved(const Touch& touch) {
    if (!holding_ || !carrier_.isHolding(touch)) return;
    if (task_ == Task::Spoon) carrySpoon();
    if (task_ == Task::Pour) carryBowl();
    if (task_ == Task::Stir) stir();
}

void HaldiMaking::onTouchesEnded(const Touch& touch) {
    // Another finger's lift leaves what is in hand, and the buttons, as they are.
    if (holding_ && !carrier_.letsGo(touch)) return;
    setNavButtonsVisible(true);
    // Once a pour has begun, holding_ is already false, and the lift must not put back a spoon or
    // bowl that the animation is moving.
    if (!std::exchange(holding_, false)) return;
    if (task_ == Task::Spoon) dropSpoon();
    if (task_ == Task::Pour) bowl().putBack();
    if (task_ == Task::Stir) audio().stopEffect(state().TagSFX);
    ShowHint();
}

void HaldiMaking::pickUp() {
    TapButtonSound();
    hint_.dismiss();
    holding_ = true;
}

// The real spoon is hidden, not moved, so dropSpoon can just show it again where it lay.
void HaldiMaking::takeSpoon() {
    pickUp();
    setNavButtonsVisible(false);
    spoon_->setVisible(false);
    carriedSpoon_->setImage(kSpoonImage);
    carriedSpoon_->setPosition(touchPoint());
}

void HaldiMaking::carrySpoon() {
    carriedSpoon_->setPosition(touchPoint());
    // The state decides which box counts: an empty spoon ignores the pour area, and a loaded one
    // ignores the powder, so it cannot be filled twice.
    if (spoonState() == SpoonState::Empty && spooningOf(ingredient_).dip.contains(touchPoint())) return dipSpoon();
    if (spoonState() == SpoonState::Loaded && kPourArea.contains(touchPoint())) tipSpoon();
}

// The state turns Loaded partway, 0.2 s into a sequence of 0.4 s. Touches are off throughout, or
// another move inside the box would start a second dip. The spoonful becomes a child of the
// carried spoon, so it travels along and tipSpoon can find it.
void HaldiMaking::dipSpoon() {
    const auto load = [this] {
        playSFX("spoon dip in flour.mp3");
        createSprite(carriedSpoon_, spooningOf(ingredient_).spoonful, carriedSpoon_->size().center());
        // step_ is not raised until the spoon is tipped, hence the + 1: the first dip turns the
        // flour's picture from 3 to 4.
        bowl().showContents(contentsBefore(step_ + 1, ingredient_));
        setSpoonState(SpoonState::Loaded);
    };
    DisableTouch();
    carriedSpoon_->run(sequence(moveTo(spooningOf(ingredient_).dip.origin(), 0.1s), rotateBy(10, 0.1s), call(load),
                                rotateBy(-10, 0.2s), call([this] { EnableTouch(); })));
}

// Needs a loaded spoon, as it takes the first child for the spoonful. Touches stay on here; the
// Pouring state is what keeps the spoon from being taken again before returnSpoon.
void HaldiMaking::tipSpoon() {
    setSpoonState(SpoonState::Pouring);
    // Raised before the spoonful lands, so landSpoonful shows paste picture 2 for the first and 7
    // for the sixth.
    ++step_;
    holding_ = false;
    carriedSpoon_->setPosition(kPourPoint);
    carriedSpoon_->run(rotateBy(30, 0.5s));
    Node& spoonful = *carriedSpoon_->children().front();
    spoonful.run(sequence(moveBy({70, -40}, 0.8s), removeSelf(), call([this] { landSpoonful(); })));
}

void HaldiMaking::landSpoonful() {
    if (ingredient_ == Ingredient::Turmeric) Appreciation();
    addParticle(MixingBowl::kPosition);
    playSFX("flour pour.mp3");
    mixingBowl_.showPaste(step_);
    carriedSpoon_->run(
        sequence(rotateTo(0, 0.2s), moveTo({430, 383}, 0.3s), place(kParked), call([this] { returnSpoon(); })));
}

void HaldiMaking::returnSpoon() {
    if (ingredient_ == Ingredient::GramFlour) Appreciation();
    spoon_->setPosition(spooningOf(ingredient_).spoonRest);
    spoon_->setVisible(true);
    setSpoonState(SpoonState::Empty);
    // After the fourth spoonful of flour step_ is 5, past lastStep 4, so the bowl itself comes
    // next. ShowHint has to follow, since it reads both the task and the spoon's new place.
    if (step_ > spooningOf(ingredient_).lastStep) task_ = Task::Pour;
    ShowHint();
}

// Undoes a dip that was not poured. step_ still counts that spoonful as due, so the bowl gets its
// earlier picture back, 4 returning to 3 for the first. With an empty spoon the picture stays the
// same.
void HaldiMaking::dropSpoon() {
    park(carriedSpoon_);
    carriedSpoon_->removeAllChildren();
    setSpoonState(SpoonState::Empty);
    spoon_->setVisible(true);
    bowl().showContents(contentsBefore(step_, ingredient_));
}

void HaldiMaking::takeBowl() {
    pickUp();
    bowl().take(touchPoint());
}

void HaldiMaking::carryBowl() {
    bowl().carry(touchPoint());
    const bool arrived = bowl().isOverMixingBowl();
    setNavButtonsVisible(arrived);
    if (!arrived) return;
    DisableTouch();
    // Let go here, because the lift may go unheard while touches are off, and the next finger
    // would otherwise count as still carrying the bowl.
    holding_ = false;
    bowl().pour(mixingBowl_, [this] { finishBowl(); });
}

void HaldiMaking::finishBowl() {
    addParticle(MixingBowl::kPosition);
    EnableTouch();
    Appreciation();
    if (ingredient_ == Ingredient::Milk) {
        task_ = Task::Stir;
        spoon_->setImage(kStirringSpoonImage);
        PlayVocal(rng().pick(kStirLines));
    } else {
        const int poured = static_cast<int>(ingredient_);
        ingredient_ = static_cast<Ingredient>(poured + 1);
        if (ingredient_ == Ingredient::Turmeric) task_ = Task::Spoon;
        PlayVocal(kNextIngredientLines[poured]);
    }
    ShowHint();
}

void HaldiMaking::takeStirringSpoon() {
    pickUp();
    setNavButtonsVisible(false);
}

// Progress counts move events, not where the finger is: each puts the spoon two points further.
// With 72 points the index climbs to 68, and the next move, where 68 + 4 reaches 72, closes the
// lap without moving the spoon.
void HaldiMaking::stir() {
    if (stirIndex_ + 4 >= std::size(RotatePoints)) return finishLap();
    stirIndex_ += 2;
    spoon_->setPosition(RotatePoints[stirIndex_]);
    // The id is kept so that onTouchesEnded can stop the sound when the finger lifts.
    if (passGate(background_, 2s)) state().TagSFX = audio().playEffect("mixture mix with spoon.mp3");
}

void HaldiMaking::finishLap() {
    stirIndex_ = 0;
    mixingBowl_.showPaste(++stirLap_);
    if (stirLap_ == kReminderLap) PlayVocal(kSmoothLine);
    if (stirLap_ == kLastLap) finishPaste();
}

void HaldiMaking::finishPaste() {
    Appreciation();
    addParticle(MixingBowl::kPosition);
    // Done matches no branch in the touch handlers or in ShowHint, so the spoon can no longer be
    // taken and no further hint appears.
    task_ = Task::Done;
    holding_ = false;
    spoon_->setImage(kSpoonImage);
    spoon_->setZ(50);
    spoon_->run(moveTo({845, 361}, 0.5s));
    PlayVocal("wow, our ubtan is ready to use.mp3");
    runAfter(3s, [this] {
        addLevelCompletedParticle(this);
        pulseForever(levelButton(), 0.9f, 0.2s, 0.2s);
    });
}

void HaldiMaking::PlayVocal(std::string_view file) {
    replaceSound(voice_, file);
}

void HaldiMaking::Appreciation() {
    if (rng().below(3) == 1) PlayVocal(rng().pick(kPraiseLines));
}

void HaldiMaking::addParticle(Point position) {
    SparkleSound();
    AddParticle(this, "ToolCompleteParticle.plist", position, false, true, 10000);
}

void HaldiMaking::ShowHint(Seconds delay) {
    // The spoon's place is read afresh, since it starts at {442, 377} and returnSpoon lays it at a
    // different spot for each powder.
    if (task_ == Task::Spoon) hint_.showSpoonful(spoon_->position(), bowl().home(), kPourPoint, delay);
    if (task_ == Task::Pour) hint_.showPouring(bowl().home(), delay);
    if (task_ == Task::Stir) hint_.showStirring(delay);
}

}  // namespace wedding
