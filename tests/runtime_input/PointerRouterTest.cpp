/*
 * Exercises pointer routing over a small stage, from picking the node under a point to delivering
 * press, move and release events. Static queries (targetAt, hitTest) are checked directly, while
 * router instances are fed pointerDown, pointerMove and pointerUp calls and listeners log what
 * reaches them. The Scene fixture gives most tests the same overlapping layout, and each test
 * changes its own copy. The frame mapping test stands apart and needs only window sizes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/display/Container.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/events/PointerEvent.h"
#include "runtime/events/PointerRouter.h"
#include "runtime/platform/AppRunner.h"

using runtime::display::Container;
using runtime::display::DisplayObject;
using runtime::display::Shape;
using runtime::display::Stage;
using runtime::events::Event;
using runtime::events::PointerEvent;
using runtime::events::PointerRouter;

namespace {

// The rectangle is drawn from the local origin and the node is then moved, so local coordinates
// start at the box's top left corner. The alpha belongs to the fill, not to the node, which lets a
// case tell an invisible fill from a transparent node.
std::shared_ptr<Shape> box(const std::string& name, double x, double y, double w, double h, double alpha = 1) {
    auto shape = std::make_shared<Shape>();
    shape->setName(name);
    shape->graphics().beginFill(0x336699, alpha);
    shape->graphics().drawRect(0, 0, w, h);
    shape->graphics().endFill();
    shape->setX(x);
    shape->setY(y);
    return shape;
}

std::shared_ptr<Container> group(const std::string& name) {
    auto c = std::make_shared<Container>();
    c->setName(name);
    return c;
}

// Accepts null so that a miss shows up as a readable name in a failed comparison.
std::string nameOf(const std::shared_ptr<DisplayObject>& node) { return node ? node->name() : "(none)"; }

// A stage with a layer holding two overlapping buttons, each a container
// around a face shape, plus a plain shape at the bottom.
struct Scene {
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(200, 200);
    std::shared_ptr<Container> layer = group("layer");
    std::shared_ptr<Shape> floor = box("floor", 0, 0, 200, 200);
    std::shared_ptr<Container> lower = group("lower");
    std::shared_ptr<Shape> lowerFace = box("lowerFace", 0, 0, 60, 60);
    std::shared_ptr<Container> upper = group("upper");
    std::shared_ptr<Shape> upperFace = box("upperFace", 0, 0, 60, 60);

    // Order of adding is stacking order, so the floor comes first and upper last. On the stage
    // lowerFace covers 20..80 and upperFace 50..110 on both axes: (60, 60) lies in both, (30, 30)
    // only in lowerFace, and (150, 150) only on the floor.
    Scene() {
        stage->setName("stage");
        stage->addChild(floor);
        stage->addChild(layer);
        layer->addChild(lower);
        lower->addChild(lowerFace);
        lower->setX(20);
        lower->setY(20);
        layer->addChild(upper);
        upper->addChild(upperFace);
        upper->setX(50);
        upper->setY(50);
    }
};

}  // namespace

TEST(PointerRouter, TargetingHonoursVisibilityFlagsAndStacking) {
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas in the table cannot capture and must reach
        // everything through the Scene they are given.
        void (*change)(Scene&);
        double x, y;
        const char* target;
    };
    const Case cases[] = {
        {"the topmost drawn shape wins", [](Scene&) {}, 60, 60, "upperFace"},
        {"a shape only the lower one covers", [](Scene&) {}, 30, 30, "lowerFace"},
        {"nothing but the floor", [](Scene&) {}, 150, 150, "floor"},
        {"invisible never hits", [](Scene& s) { s.upper->setVisible(false); }, 60, 60, "lowerFace"},
        {"own flag off passes through to what is below",
         [](Scene& s) { s.upperFace->setMouseEnabled(false); }, 60, 60, "lowerFace"},
        {"own flag off on a container leaves its children targets",
         [](Scene& s) { s.upper->setMouseEnabled(false); }, 60, 60, "upperFace"},
        {"children flag off makes the container the target",
         [](Scene& s) { s.upper->setMouseChildren(false); }, 60, 60, "upper"},
        {"children flag off passes a miss on",
         [](Scene& s) { s.upper->setMouseChildren(false); }, 30, 30, "lowerFace"},
        {"both flags off make the whole subtree transparent",
         [](Scene& s) {
             // Each flag covers a different part: mouseChildren keeps the face from being a
             // target, mouseEnabled keeps the container from standing in for it. Only with both
             // off does the press fall through to lowerFace.
             s.upper->setMouseChildren(false);
             s.upper->setMouseEnabled(false);
         },
         60, 60, "lowerFace"},
        {"an alpha-0 fill is still a hit area",
         [](Scene& s) { s.layer->addChild(box("glass", 100, 100, 50, 50, 0)); }, 120, 120, "glass"},
        {"a fully transparent node is still hit", [](Scene& s) { s.upper->setAlpha(0); }, 60, 60, "upperFace"},
        {"a text field's box is its hit area",
         [](Scene& s) {
             // The field has no text, so only its box can be hit. It spans 150..190 by 10..30, and
             // the probe at (189, 29) sits just inside the far corner.
             auto field = std::make_shared<runtime::display::TextField>();
             field->setName("field");
             field->setX(150);
             field->setY(10);
             field->setWidth(40);
             field->setHeight(20);
             s.layer->addChild(field);
         },
         189, 29, "field"},
        {"over nothing at all the root is the target",
         [](Scene& s) { s.floor->setVisible(false); }, 150, 150, "stage"},
    };
    for (const auto& c : cases) {
        // A fresh scene per case keeps one case's flags or added nodes from leaking into the next.
        Scene scene;
        c.change(scene);
        auto target = PointerRouter::targetAt(*scene.stage, c.x, c.y);
        // A null target counts as the stage, which is what the last case relies on when nothing is
        // under the point.
        EXPECT_EQ(nameOf(target ? target : scene.stage), c.target) << c.what;
    }
}

TEST(PointerRouter, PressBubblesFromTargetToRootWithLocalCoordinates) {
    Scene scene;
    scene.layer->setScaleX(2);  // local coordinates follow each listener's own space
    scene.layer->setScaleY(2);
    PointerRouter router(scene.stage);
    std::vector<std::string> seen;
    // lower is listened to as well, though it is not an ancestor of upperFace. Its absence from
    // the log shows that the event climbs the parent chain and does not visit siblings.
    for (const auto& node : std::vector<std::shared_ptr<DisplayObject>>{scene.upperFace, scene.upper, scene.layer,
                                                                       scene.stage, scene.lower}) {
        // The listener holds a raw pointer because a shared one, stored in the node's own
        // listener, would keep the node alive through itself. The scene outlives the calls.
        node->addEventListener(PointerEvent::POINTER_DOWN, [&seen, node = node.get()](Event& e) {
            auto& p = static_cast<PointerEvent&>(e);
            seen.push_back(node->name() + " target=" + static_cast<DisplayObject*>(p.target())->name() +
                           " local=" + std::to_string(int(p.localX())) + "," + std::to_string(int(p.localY())));
        });
    }
    // Halving for the layer's scale gives (65, 70), and taking off upper's position gives (15,
    // 20). The face sits at upper's origin, so both log the same local point.
    router.pointerDown(0, 130, 140);  // layer space (65, 70): upper at (50, 50)
    EXPECT_EQ(seen, (std::vector<std::string>{"upperFace target=upperFace local=15,20",
                                              "upper target=upperFace local=15,20",
                                              "layer target=upperFace local=65,70",
                                              "stage target=upperFace local=130,140"}));

    // stopPropagation on the button keeps the press from its ancestors.
    seen.clear();
    // This listener joins the logging one already on upper. The second press is therefore still
    // logged by upperFace and upper, but not by layer or stage.
    scene.upper->addEventListener(PointerEvent::POINTER_DOWN, [](Event& e) {
        e.stopPropagation();
        e.preventDefault();
        EXPECT_TRUE(e.isDefaultPrevented());
    });
    // A second pointer id is used because pointer 0 was pressed above and has not been released.
    router.pointerDown(1, 130, 140);
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen.back().rfind("upper ", 0), 0u);
}

TEST(PointerRouter, CaptureNodeGetsEveryReleaseAndEveryMoveWhileDown) {
    Scene scene;
    auto game = group("game");  // the game module's node: holds the layer
    scene.stage->addChild(game);
    // The game node has no offset or scale, so the scene's stage positions still hold under the
    // new parent.
    game->addChild(scene.layer);
    PointerRouter router(scene.stage);
    router.setCaptureNode(game);

    std::vector<std::string> got;
    game->addEventListener(PointerEvent::POINTER_UP, [&](Event& e) {
        got.push_back("up@" + std::to_string(int(static_cast<PointerEvent&>(e).stageX())));
    });
    game->addEventListener(PointerEvent::POINTER_MOVE, [&](Event& e) {
        got.push_back("move@" + std::to_string(int(static_cast<PointerEvent&>(e).stageX())));
    });
    // The button swallows its own release; the drag must end all the same.
    scene.upper->addEventListener(PointerEvent::POINTER_UP, [](Event& e) { e.stopPropagation(); });

    router.pointerDown(0, 60, 60);
    // The target here is the floor, whose parent chain does not include game. The move can reach
    // game only through the capture begun by the press.
    router.pointerMove(0, 180, 180);   // over the floor, outside the game node's children
    router.pointerMove(0, -50, 900);   // outside the window
    router.pointerUp(0, -50, 900);
    // It is logged as move@60 all the same, by ordinary bubbling: the point is over upperFace, and
    // upper stops only releases.
    router.pointerMove(0, 60, 60);     // a hover after the release is not the capture node's
    router.pointerDown(0, 60, 60);
    // upper stops the bubbling before game is reached, so up@60 in the log must come from the
    // capture.
    router.pointerUp(0, 60, 60);       // released on the swallowing button
    router.pointerDown(0, 30, 30);
    // Bubbling and capture both lead to game here, and a single up@30 shows that the two are not
    // added together.
    router.pointerUp(0, 30, 30);       // bubbles through the game node: delivered once
    EXPECT_EQ(got, (std::vector<std::string>{"move@180", "move@-50", "up@-50", "move@60", "up@60", "up@30"}));
}

TEST(PointerRouter, HitTestQueryIgnoresPointerFlagsButNotVisibility) {
    Scene scene;
    scene.upper->setMouseEnabled(false);
    scene.upper->setMouseChildren(false);
    EXPECT_TRUE(PointerRouter::hitTest(*scene.upper, 60, 60));
    // lowerFace does lie under this point, but the query looks only at the node it is given and
    // what that node holds.
    EXPECT_FALSE(PointerRouter::hitTest(*scene.upper, 30, 30));
    // Hiding the parent is enough to turn the answer, so the query must look at ancestors as well
    // as at the node itself.
    scene.layer->setVisible(false);
    EXPECT_FALSE(PointerRouter::hitTest(*scene.upper, 60, 60));
}

// --tap gives design units; the stage shows the 320x480 frame at the largest
// scale that fits both sides, centred; a landscape window is not turned.
TEST(PointerRouter, DesignPointsMapOntoTheStageAsTheFrameIsLaidOut) {
    struct Case {
        int w, h;
        double x, y, sx, sy;
    };
    // The scale is min(w / 320, h / 480) and the leftover space is split evenly. For 1080x2400
    // that is min(3.375, 5) = 3.375, making the frame 1620 high with 390 above it. For 1280x1024
    // the height decides: the frame is about 682.67 wide, so its right edge lands at about 981.33.
    const Case cases[] = {
        {320, 480, 110, 400, 110, 400},
        {640, 960, 160, 240, 320, 480},
        {1080, 2400, 0, 0, 0, (2400 - 480 * 3.375) / 2},  // tall: centred vertically
        {960, 960, 0, 0, (960 - 320 * 2) / 2, 0},          // square: scaled by the height
        {1280, 1024, 320, 480, (1280 + 320 * 2048.0 / 960) / 2, 1024},  // landscape: margins at the sides
    };
    for (const auto& c : cases) {
        const auto p = runtime::platform::AppRunner::designToStage(c.x, c.y, c.w, c.h);
        EXPECT_DOUBLE_EQ(p.x, c.sx) << c.w << "x" << c.h;
        EXPECT_DOUBLE_EQ(p.y, c.sy) << c.w << "x" << c.h;
    }
}

// What a container clips off takes no press, in routing and in the query,
// and a press inside the clip still reaches the part under it.
TEST(PointerRouter, ClippedOffPartsTakeNoPresses) {
    Scene scene;
    // The layer sits untransformed at the stage origin, so the clip ends at 90 in stage units too.
    // It cuts through upperFace: (85, 85) stays inside, while (100, 100) is on the face but
    // clipped, leaving the floor to take it.
    scene.layer->setClipRect(runtime::geom::Rectangle(0, 0, 90, 90));
    EXPECT_EQ(nameOf(PointerRouter::targetAt(*scene.stage, 85, 85)), "upperFace");
    EXPECT_EQ(nameOf(PointerRouter::targetAt(*scene.stage, 100, 100)), "floor");
    // The clip belongs to the layer, two levels above the queried face, so the query has to apply
    // the clips of ancestors.
    EXPECT_TRUE(PointerRouter::hitTest(*scene.upperFace, 85, 85));
    EXPECT_FALSE(PointerRouter::hitTest(*scene.upperFace, 100, 100));
    // The clip also limits the node that carries it, not just queries that start from its
    // children.
    EXPECT_FALSE(scene.layer->hitTestPoint(100, 100, true));
}
