/*
 * Checks how nodes place, order, hit-test and free their children. Most cases build a small tree
 * under the stage's scene, change it, and compare points, draw order or the number of live nodes.
 * Positions count from the parent's lower left corner, which the expected numbers rely on.
 */
#include "engine/action/actions.h"
#include "engine/scene/sprite.h"
#include "support/stage.h"

namespace engine {
namespace {

class NodeTest : public Stage {
protected:
    /// A node of 100 x 40, anchored at its centre.
    static Node* addBox(Node& parent, Point position) {
        Node* box = parent.add<Node>();
        box->setSize({100, 40});
        box->setAnchor({0.5f, 0.5f});
        box->setPosition(position);
        return box;
    }
};

TEST_F(NodeTest, ChildrenCountFromTheLowerLeftCornerAndTurnClockwise) {
    Node* parent = addBox(scene(), {200, 300});
    Node* child = addBox(*parent, {100, 20});
    // The parent's corner is at (150, 280), so the child's centre, its own (50, 20), lies at (250,
    // 300).
    EXPECT_THAT(child->toWorld({50, 20}), IsAt(250, 300));
    parent->setRotation(90);
    parent->setScale({2, 1});
    // The child's centre is (50, 0) from the parent's. Doubling the width makes that (100, 0), and
    // a clockwise quarter turn (0, -100), which from (200, 300) gives (200, 200).
    EXPECT_THAT(child->toWorld({50, 20}), IsAt(200, 200));
    EXPECT_THAT(child->toLocal({200, 200}), IsAt(50, 20));
}

TEST_F(NodeTest, ALayerScalesAboutItsCentreYetItsPositionIsAnOffset) {
    auto* layer = scene().add<Layer>();
    layer->setScaleX(0.8f);
    layer->setPosition({10, 20});
    EXPECT_THAT(layer->toWorld({512, 384}), IsAt(522, 404));
    // Scaling about the centre moves the left edge to 512 - 0.8 * 512 = 102.4, and the position
    // adds 10.
    EXPECT_THAT(layer->toWorld({0, 0}), IsAt(112.4, 20));
}

TEST_F(NodeTest, ANewZOrAReorderGoesLastAmongEqualsAndNegativeZBehindTheParent) {
    const auto add = [&](char tag, int z) {
        Node* node = scene().addChild(makeNode<Node>(), z);
        node->setTag(tag);
        return node;
    };
    const auto order = [&] {
        std::string tags;
        // The scene itself has no tag, so it prints as a bar: what stands before the bar is drawn
        // behind the parent.
        scene().visitInDrawOrder([&](Node& node) { tags += node.tag() == -1 ? '|' : static_cast<char>(node.tag()); });
        return tags;
    };
    Node* a = add('a', 1);
    Node* b = add('b', 1);
    Node* c = add('c', -1);
    add('d', 0);
    // Setting the z that a node already has moves nothing, while reorder with the same z puts it
    // last among its equals.
    a->setZ(1);
    EXPECT_EQ(order(), "c|dab");
    a->reorder(1);
    EXPECT_EQ(order(), "c|dba");
    c->setZ(1);
    b->setZ(0);
    EXPECT_EQ(order(), "|dbac");
}

TEST_F(NodeTest, TheHitBoxIsUprightInTheParentsSpaceWithItsEdgesAndWithoutChildren) {
    Node* box = addBox(*addBox(scene(), {500, 500}), {0, 0});
    addBox(*box, {300, 0});
    box->setVisible(false);
    box->setOpacity(0);
    box->setScale({-2, 1});
    box->setRotation(90);
    // Doubled in width and turned, the box of 100 x 40 becomes 40 x 200, so it reaches 20 sideways
    // and 100 up and down. The mirroring, the hidden state and the child at 300 make no
    // difference.
    EXPECT_TRUE(box->contains({20, 100}));
    EXPECT_TRUE(box->contains({-20, -100}));
    EXPECT_FALSE(box->contains({20.1f, 0}));
    EXPECT_FALSE(box->contains({0, 100.1f}));
}

TEST_F(NodeTest, NothingHitsAnEmptyOrCollapsedNode) {
    EXPECT_FALSE(scene().add<Sprite>()->contains({0, 0}));

    Node* parent = addBox(scene(), {0, 0});
    Node* child = addBox(*parent, {0, 0});
    parent->setRotation(30);
    // Neither scale can be undone, as one shrinks the node to a point and the other to a line, so
    // no point may count as inside.
    for (const Point scale : {Point{0, 0}, Point{1, 0}}) {
        parent->setScale(scale);
        EXPECT_FALSE(parent->contains({0, 0}));
        EXPECT_FALSE(child->contains(parent->toLocal({0, 0})));
    }
}

TEST_F(NodeTest, ANewImageChangesTheSizeAndNothingElse) {
    addImage("small.png", Image({10, 10}, kWhite));
    addImage("large.png", Image({30, 20}));
    auto* sprite = scene().add<Sprite>("small.png");
    sprite->setAnchor({1, 0});
    sprite->setScale(2);
    sprite->setOpacity(254);
    sprite->setColor({254, 1, 2});
    sprite->add<Node>();
    sprite->run(wait(1s));

    sprite->setImage("large.png");
    // 30 x 20 at double scale is 60 x 40, and the anchor at the lower right puts it left of the
    // origin.
    EXPECT_EQ(sprite->boundingBox(), (Rect{-60, 0, 0, 40}));
    EXPECT_EQ(sprite->opacity(), 254);
    EXPECT_EQ(sprite->color(), (Color{254, 1, 2}));
    EXPECT_EQ(sprite->children().size(), 1u);
    EXPECT_TRUE(sprite->isBusy());
}

TEST_F(NodeTest, ARemovedNodeLivesToTheEndOfTheFrameAndMayTakeOthersWithIt) {
    struct Owner : Node {
        // Removes a sibling while the scene is letting go of this node, so the clean-up has to
        // cope with a list that changes under it.
        ~Owner() override { companion->removeFromParent(); }
        Node* companion = nullptr;
    };
    const int before = Node::liveCount();
    auto* owner = scene().add<Owner>();
    owner->companion = scene().add<Node>();
    owner->removeFromParent();
    // Both nodes are still alive: removal only takes them out of the tree.
    EXPECT_EQ(Node::liveCount(), before + 2);
    frame();
    EXPECT_EQ(Node::liveCount(), before);
}

}  // namespace
}  // namespace engine
