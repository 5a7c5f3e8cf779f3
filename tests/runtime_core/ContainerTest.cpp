/*
 * Checks the display list of a container: the order of its children, their parent links, the
 * errors for misuse, the notices sent when a branch joins or leaves the stage, and hit testing.
 * Order is read as a string of child names from bottom to top. Within a test the calls build on
 * each other, so each expected result depends on the steps before it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/display/Container.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"

using runtime::display::Container;
using runtime::display::DisplayObject;
using runtime::display::Shape;
using runtime::display::Stage;
using runtime::events::Event;

namespace {

std::shared_ptr<Shape> named(const std::string& name) {
    auto s = std::make_shared<Shape>();
    s->setName(name);
    return s;
}

// Joins the names in index order, so "dab" means d at the bottom and b on top.
std::string order(const Container& c) {
    std::string out;
    for (const auto& child : c.children()) out += child->name();
    return out;
}

}  // namespace

TEST(ContainerChildren, IndexOperationsKeepTheOrder) {
    Container c;
    auto a = named("a"), b = named("b"), d = named("d");
    c.addChild(a);
    c.addChild(b);
    c.addChildAt(d, 0);
    EXPECT_EQ(order(c), "dab");
    // The index counts in the list without the moved child: taking d out of "dab" leaves "ab", and
    // position 2 is then its end.
    c.setChildIndex(d, 2);
    EXPECT_EQ(order(c), "abd");
    // Only the two named children trade places; b keeps index 1.
    c.swapChildren(a.get(), d.get());
    EXPECT_EQ(order(c), "dba");
    c.swapChildrenAt(0, 1);
    EXPECT_EQ(order(c), "bda");
    EXPECT_EQ(c.getChildIndex(a), 2);
    EXPECT_EQ(c.getChildByName("d"), d);
    EXPECT_EQ(c.getChildByName("zz"), nullptr);
    EXPECT_EQ(c.removeChildAt(0), b);
    EXPECT_EQ(b->parent(), nullptr);
    c.removeChild(a);
    EXPECT_EQ(order(c), "d");
    EXPECT_EQ(c.numChildren(), 1);
    // Re-adding an existing child moves it on top.
    c.addChild(a);
    // The list is "da" here. Adding d again takes it out of its old place first, giving "ad" and
    // not "dad".
    c.addChild(d);
    EXPECT_EQ(order(c), "ad");
}

TEST(ContainerChildren, AChildAddedElsewhereLeavesItsOldParent) {
    auto first = std::make_shared<Container>();
    auto second = std::make_shared<Container>();
    auto child = named("x");
    first->addChild(child);
    // No removal is asked for: adding to the second parent takes the child out of the first, which
    // keeps it in one list at a time, in step with its single parent link.
    second->addChild(child);
    EXPECT_EQ(first->numChildren(), 0);
    EXPECT_EQ(child->parent(), second.get());
    EXPECT_TRUE(second->contains(child.get()));
    EXPECT_FALSE(first->contains(child.get()));
}

TEST(ContainerChildren, MisuseThrows) {
    auto parent = std::make_shared<Container>();
    auto child = std::make_shared<Container>();
    parent->addChild(child);
    auto stranger = named("s");
    // With one child, 0 is the only valid index. Bad positions raise out_of_range, while a child
    // that is unrelated, null or would close a loop raises invalid_argument.
    EXPECT_THROW(parent->getChildAt(1), std::out_of_range);
    EXPECT_THROW(parent->addChildAt(stranger, 5), std::out_of_range);
    EXPECT_THROW(parent->removeChild(stranger), std::invalid_argument);
    EXPECT_THROW(parent->getChildIndex(stranger), std::invalid_argument);
    // Accepting this would make each the parent of the other, and a walk up to the root would
    // never end.
    EXPECT_THROW(child->addChild(parent), std::invalid_argument);  // an ancestor
    EXPECT_THROW(parent->addChild(parent), std::invalid_argument);
    EXPECT_THROW(parent->addChild(nullptr), std::invalid_argument);
    // None of the refused calls may leave a trace in the list.
    EXPECT_EQ(parent->numChildren(), 1);
}

TEST(ContainerChildren, StageNoticesReachTheWholeSubtree) {
    auto stage = std::make_shared<Stage>(100, 100);
    auto branch = std::make_shared<Container>();
    auto leaf = named("leaf");
    branch->addChild(leaf);
    std::vector<std::string> seen;
    // The flag records whether the stage can already be reached while the notice is handled;
    // "leaf+1" means it can.
    leaf->addEventListener(Event::ADDED_TO_STAGE, [&](Event&) { seen.push_back("leaf+" + std::to_string(leaf->stage() != nullptr)); });
    leaf->addEventListener(Event::REMOVED_FROM_STAGE, [&](Event&) { seen.push_back("leaf-"); });
    branch->addEventListener(Event::ADDED, [&](Event& e) { seen.push_back("added:" + static_cast<DisplayObject*>(e.target())->name()); });

    stage->addChild(branch);
    // Named only after being added, so the ADDED listener sees no name and records a bare
    // "added:". That entry also comes before the leaf's stage notice.
    branch->setName("branch");
    stage->removeChild(branch);
    EXPECT_EQ(seen, (std::vector<std::string>{"added:", "leaf+1", "leaf-"}));
}

TEST(ContainerChildren, HitTestsFollowTheDrawnShapeAndVisibility) {
    auto root = std::make_shared<Container>();
    auto ring = std::make_shared<Shape>();
    ring->graphics().beginFill(0xFF0000);
    // A point inside both circles is enclosed twice, an even number, so the inner circle becomes a
    // hole.
    ring->graphics().setFillRule(runtime::display::Graphics::FillRule::EvenOdd);
    ring->graphics().drawCircle(50, 50, 40);
    ring->graphics().drawCircle(50, 50, 20);
    ring->graphics().endFill();
    auto line = std::make_shared<Shape>();
    // A width of 6 around y = 100 covers 97 to 103, which is why 102 hits and 106 misses.
    line->graphics().lineStyle(6, 0);
    line->graphics().moveTo(0, 100);
    line->graphics().lineTo(100, 100);
    root->addChild(ring);
    root->addChild(line);
    // Test points are given outside the root, so its shift must be taken off: x = 60 is 50 for the
    // children, and x = 5 falls at -5.
    root->setX(10);

    struct Case {
        double x, y;
        bool shape, box;
    };
    const Case cases[] = {
        {10 + 50, 20, true, true},    // on the ring
        {10 + 50, 50, false, true},   // in the hole
        {10 + 12, 12, false, true},   // box corner, outside the circle
        {10 + 50, 102, true, true},   // on the thick line
        {10 + 50, 106, false, false}, // below the line
        {5, 50, false, false},        // left of everything
    };
    for (const Case& c : cases) {
        // For the corner case the children see (12, 12), about 54 from the centre and so outside
        // the radius of 40, but inside the ring's box, which starts at 10.
        EXPECT_EQ(root->hitTestPoint(c.x, c.y, true), c.shape) << c.x << "," << c.y;
        EXPECT_EQ(root->hitTestPoint(c.x, c.y, false), c.box) << c.x << "," << c.y;
    }
    ring->setVisible(false);
    // The same point hit the ring in the first case, so only its visibility can have changed the
    // answer.
    EXPECT_FALSE(root->hitTestPoint(60, 20, true));
}
