#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

#include "engine/class_name.h"
#include "kit/shared_state.h"
#include "playtest/game.h"
#include "playtest/inspect.h"
#include "support/stage.h"

namespace wedding {

class Palm;

using playtest::fileOf;
using playtest::isShown;
using playtest::screenBox;

/// Plays the real game with its real assets, as a child would. A test fails if any asset was missing.
///
///     TEST_F(Playthrough, ChoosingADesignShowsIt) {
///         level(6);
///         wait(2s);
///         tap("Thumbnail_1.png");
///         drag({at("Cone.png"), inLayer({500, 400}), inLayer({600, 300})});
///         EXPECT_TRUE(shows("Design_1.png"));
///         EXPECT_THAT(takeSounds(), Contains("Tap Button.mp3"));
///         shot("painted");
///     }
///
/// Points are screen points, which include the layer's squeeze. What cannot be found or does not come in time throws,
/// which ends the test as a failure. A node that leaves the scene is gone, so look it up again after waiting.
class Playthrough : public testing::Test {
protected:
    using Names = std::vector<std::string>;

    explicit Playthrough(std::uint32_t seed = 1);
    ~Playthrough() override;

    // Starting and waiting.

    void launch() {
        game_.launch();
        watchChanges();
    }
    /// These go straight to a scene, from anywhere.
    void level(int number) {
        game_.startLevel(number);
        watchChanges();
    }
    void scene(std::string_view className) {
        game_.startScene(className);
        watchChanges();
    }

    void frame() { game_.frame(); }
    void wait(Seconds duration) { game_.wait(duration); }
    /// These run until their condition holds, and return how long that took.
    Seconds waitUntil(const std::function<bool()>& holds, Seconds limit = 30s, std::string_view what = "a condition");
    Seconds waitForScene(std::string_view className, Seconds limit = 30s);
    /// Until that effect starts anew.
    Seconds waitForSound(std::string_view file, Seconds limit = 30s);
    Seconds time() const { return game_.time(); }

    // Fingers and keys. Every event takes a frame.

    void down(Point point, int finger = 0);
    /// One move, however far.
    void move(Point point, int finger = 0);
    /// Goes on from where the finger is through the points, in moves of at most `stride`.
    void slide(const std::vector<Point>& path, float stride = 10, int finger = 0);
    /// Lifts the finger where it is.
    void up(int finger = 0);
    void tap(Point point);
    void tap(const Node& node) { tap(at(node)); }
    /// A hand that holds the tablet: a palm lands on the spot, drifts once through `kWandering` and lifts.
    void fidget(Point spot);
    /// Finger 0 takes the node and carries it 80 points to the right in moves of 10, while the palm, which has landed,
    /// drifts between them and lifts before the last. Expects the node to have gone as far as its finger in its
    /// parent's space, neither turned nor resized; finger 0 stays down.
    void carryBesideAPalm(const Node& node, Palm& palm);
    void tap(std::string_view file) { tap(at(file)); }
    /// Lands on the first point, slides through the others and lifts.
    void drag(const std::vector<Point>& path, float stride = 10);
    void back() { game_.back(); }
    void background() { game_.background(); }
    void foreground() { game_.foreground(); }
    /// A native callback, with its arguments as the driver takes them.
    void callback(std::string_view name, const Names& arguments = {});

    // The running scene. In a file name or a text, * stands for any run of characters.

    /// The class of its layer, or "transition".
    std::string sceneName() const { return game_.sceneName(); }
    Node& layer();
    /// These are in drawing order, with hidden nodes.
    std::vector<Node*> nodesWhere(const std::function<bool(const Node&)>& matches);
    std::vector<Node*> nodes(std::string_view file);
    /// The topmost node of that file that can be seen, or else the topmost of all.
    Node& node(std::string_view file);
    /// The same for a label's text, and for the name of one of the game's classes.
    Node& nodeWithText(std::string_view text);
    Node& nodeOfClass(std::string_view className);
    /// The same, as its type: `node<SkeletonAnimation>("bride.json")`, `node<GameOver>()`.
    template <class T>
    T& node(std::string_view file) {
        return dynamic_cast<T&>(node(file));
    }
    template <class T>
    T& node() {
        const auto isOne = [](const Node& node) { return dynamic_cast<const T*>(&node) != nullptr; };
        return dynamic_cast<T&>(topmost(nodesWhere(isOne), className(typeid(T))));
    }

    /// Whether such a node can be seen: it is not hidden, transparent, shrunk to nothing or off the screen.
    bool shows(std::string_view file);
    bool showsText(std::string_view text);
    /// Whether the scene holds a node of one of the game's classes, such as a popup.
    bool hasClass(std::string_view className);

    /// The middle of a node's box on the screen.
    static Point at(const Node& node) { return screenBox(node).center(); }
    Point at(std::string_view file) { return at(node(file)); }
    /// Where a point of the scene's layer is on the screen.
    Point inLayer(Point point) { return layer().toWorld(point); }

    // What was heard and seen.

    /// The names of the events of one kind ("effect", "music", "java", "url", "scene"...) from a time on.
    Names events(std::string_view kind, Seconds since = 0s) const;
    /// The same since the last call for that kind.
    Names takeEvents(std::string_view kind);
    /// The effects and voice lines started from a time on, or since the last call.
    Names sounds(Seconds since = 0s) const { return events("effect", since); }
    Names takeSounds() { return takeEvents("effect"); }
    Names playingSounds() { return game_.engine().audio.playingEffects(); }
    Names loopingSounds() { return game_.engine().audio.loopingEffects(); }

    /// Draws the frame, 1280 x 768 as in the game's window.
    Image screenshot() { return game_.engine().screenshot(); }
    /// Draws the frame and returns the colour at a point.
    Color colorAt(Point point) { return colorOnScreen(game_.engine(), point); }
    /// Saves the frame as NAME.png in the folder that the variable WEDDING_SHOTS names; without it, does nothing.
    void shot(std::string_view name);

    /// For what the game itself never does, such as opening a popup over another scene: the pictures that it asks for
    /// need not be on the scene's list of later pictures.
    void unlisted(const std::function<void()>& adding);

    /// For a test that provokes a missing asset.
    void allowMissing(std::string file) { allowedMissing_.push_back(std::move(file)); }

    playtest::Game game_;

private:
    Node& topmost(const std::vector<Node*>& candidates, std::string_view what) const;
    std::vector<Node*> labels(std::string_view text);
    std::vector<Node*> instances(std::string_view className);

    /// Once the game has launched: a picture that a scene asks for after it was built must be on its list of later
    /// pictures, unless it is one that the next scene's build asked for.
    void watchChanges();
    struct LatePicture {
        std::string scene;
        std::string file;
        Seconds time;
    };
    std::vector<LatePicture> latePictures_;
    bool watching_ = false;

    std::map<int, Point> fingers_;
    /// For each kind, how many of its events have been taken.
    std::map<std::string, std::size_t> taken_;
    Names allowedMissing_;
};

}  // namespace wedding
