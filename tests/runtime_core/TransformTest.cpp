/*
 * Pins down how a display node's x, scale, rotation and size views agree with its underlying
 * matrix, in both directions. Single nodes are driven through setters and read back through
 * getters and matrix(), then parent and child nodes check that bounds and points carry through
 * nesting. The last test works on Matrix alone, fixing the composition order that the node
 * transforms rest on. Each test builds its own nodes, so no state passes between tests.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "runtime/display/Container.h"
#include "runtime/display/Shape.h"

using runtime::display::Container;
using runtime::display::Shape;
using runtime::geom::Matrix;
using runtime::geom::Point;
using runtime::geom::Rectangle;

namespace {

std::shared_ptr<Shape> box(double w, double h) {
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(0x336699);
    s->graphics().drawRect(0, 0, w, h);
    s->graphics().endFill();
    return s;
}

}  // namespace

TEST(TransformViews, RotationKeepsScalesAndReadsBackWithinHalfTurn) {
    struct Case {
        double scaleX, scaleY, rotation, expectRotation;
    };
    // Angles read back wrapped by whole turns: 270 - 360 = -90 and -190 + 360 = 170, while 180
    // must stay 180 and not flip to -180. Negative scales sit in the table because their signs
    // must survive setRotation.
    const Case cases[] = {{2, 3, 30, 30}, {0.5, 0.5, 270, -90}, {-1, 2, -190, 170}, {1, -1, 180, 180}};
    for (const Case& c : cases) {
        Shape s;
        s.setScaleX(c.scaleX);
        s.setScaleY(c.scaleY);
        s.setRotation(c.rotation);
        EXPECT_DOUBLE_EQ(s.scaleX(), c.scaleX);
        EXPECT_DOUBLE_EQ(s.scaleY(), c.scaleY);
        EXPECT_NEAR(s.rotation(), c.expectRotation, 1e-9);
        // The matrix agrees with the views.
        const double r = c.rotation * M_PI / 180;
        EXPECT_NEAR(s.matrix().a, c.scaleX * std::cos(r), 1e-9);
        EXPECT_NEAR(s.matrix().d, c.scaleY * std::cos(r), 1e-9);
        // Setting the matrix back gives an equivalent matrix.
        Shape t;
        t.setMatrix(s.matrix());
        // The copy is compared by matrix, not by views, because a mirrored matrix has more than
        // one reading: scale (-1, 2) at 170 degrees equals scale (1, -2) at -10.
        Shape u;
        u.setScaleX(t.scaleX());
        u.setScaleY(t.scaleY());
        u.setRotation(t.rotation());
        EXPECT_NEAR(u.matrix().a, s.matrix().a, 1e-9);
        EXPECT_NEAR(u.matrix().b, s.matrix().b, 1e-9);
        EXPECT_NEAR(u.matrix().c, s.matrix().c, 1e-9);
        EXPECT_NEAR(u.matrix().d, s.matrix().d, 1e-9);
    }
}

TEST(TransformViews, MirroredMatrixReadsBackMirrored) {
    Shape s;
    s.setScaleX(-1);
    EXPECT_LT(s.matrix().a * s.matrix().d, 0);
    EXPECT_DOUBLE_EQ(s.scaleX(), -1);

    Shape t;
    t.setMatrix(Matrix(-1, 0, 0, 1, 5, 6));
    EXPECT_LT(t.matrix().a * t.matrix().d, 0);
    // Only the sign of the product is fixed, since the matrix alone cannot tell which axis was
    // mirrored.
    EXPECT_LT(t.scaleX() * t.scaleY(), 0);
    EXPECT_DOUBLE_EQ(t.x(), 5);
    // Moving it keeps the mirror.
    t.setX(20);
    EXPECT_LT(t.matrix().a * t.matrix().d, 0);
    t.setRotation(t.rotation() + 10);
    // The determinant is used once the node is turned: it stays scaleX * scaleY at any angle,
    // whereas a * d shrinks to zero at 90 degrees.
    EXPECT_LT(t.matrix().determinant(), 0);
}

TEST(TransformViews, WidthAndHeightSettersSetTheScale) {
    auto s = box(10, 20);
    s->setWidth(30);
    EXPECT_DOUBLE_EQ(s->scaleX(), 3);
    EXPECT_DOUBLE_EQ(s->width(), 30);
    s->setHeight(10);
    EXPECT_DOUBLE_EQ(s->scaleY(), 0.5);
    // A mirrored node stays mirrored.
    s->setScaleX(-1);
    // The drawn width is 10, so the scale's size becomes 20 / 10 = 2 and the earlier minus sign is
    // kept. The width itself still reads as positive.
    s->setWidth(20);
    EXPECT_DOUBLE_EQ(s->scaleX(), -2);
    EXPECT_DOUBLE_EQ(s->width(), 20);
    // Nothing drawn: nothing to scale.
    Shape empty;
    // With a drawn width of zero there is no ratio to compute, so the scale must stay at 1.
    empty.setWidth(50);
    EXPECT_DOUBLE_EQ(empty.scaleX(), 1);
}

TEST(TransformViews, BoundsOfARotatedChildInTheParentsSpace) {
    auto parent = std::make_shared<Container>();
    parent->setX(100);
    parent->setScaleX(2);
    auto child = box(10, 20);
    child->setRotation(90);
    child->setX(5);
    parent->addChild(child);

    // A turn by 90 degrees sends (x, y) to (-y, x), so the 10 by 20 box spans -20..0 by 0..10, and
    // x = 5 moves it to -15..5. The parent's own offset and scale play no part.
    const Rectangle inParent = child->getBounds(parent.get());
    EXPECT_NEAR(inParent.x, -15, 1e-9);
    EXPECT_NEAR(inParent.y, 0, 1e-9);
    EXPECT_NEAR(inParent.width, 20, 1e-9);
    EXPECT_NEAR(inParent.height, 10, 1e-9);
    EXPECT_NEAR(child->width(), 20, 1e-9);

    // A null target space applies the parent's transform too: 100 + 2 * -15 = 70, and the width
    // doubles to 40.
    const Rectangle global = child->getBounds(nullptr);
    EXPECT_NEAR(global.x, 70, 1e-9);
    EXPECT_NEAR(global.width, 40, 1e-9);
    // Measured in its own space, the parent ignores its own transform and reports just its child's
    // extent.
    const Rectangle parentBounds = parent->getBounds(parent.get());
    EXPECT_EQ(parentBounds, inParent);
}

TEST(TransformViews, LocalAndGlobalPointsRoundTripThroughNesting) {
    auto outer = std::make_shared<Container>();
    outer->setX(50);
    outer->setRotation(45);
    auto inner = std::make_shared<Container>();
    inner->setScaleX(-2);
    inner->setY(10);
    outer->addChild(inner);

    const Point local{3, 4};
    const Point global = inner->localToGlobal(local);
    const Point back = inner->globalToLocal(global);
    EXPECT_NEAR(back.x, 3, 1e-9);
    EXPECT_NEAR(back.y, 4, 1e-9);
    // (3,4) -> (-6, 14) in outer -> rotated 45 degrees, moved by 50.
    const double c = std::cos(M_PI / 4);
    EXPECT_NEAR(global.x, 50 + (-6 * c - 14 * c), 1e-9);
    EXPECT_NEAR(global.y, -6 * c + 14 * c, 1e-9);
}

TEST(MatrixMath, ConcatAppliesTheReceiverFirst) {
    Matrix m = Matrix::scaling(2, 2);
    m.translate(10, 0);  // scale, then move
    EXPECT_EQ(m.transformPoint({1, 1}), (Point{12, 2}));
    Matrix n = Matrix::translation(10, 0);
    // (1, 1) moves to (11, 1) and then doubles to (22, 2), so the earlier translation is scaled as
    // well.
    n.scale(2, 2);  // move, then scale
    EXPECT_EQ(n.transformPoint({1, 1}), (Point{22, 2}));
    const Matrix inv = n.inverted();
    const Point p = inv.transformPoint(n.transformPoint({3, -7}));
    EXPECT_NEAR(p.x, 3, 1e-12);
    EXPECT_NEAR(p.y, -7, 1e-12);
    // The translation of (1, 1) does not help: a zero linear part collapses the plane to one
    // point.
    EXPECT_FALSE(Matrix(0, 0, 0, 0, 1, 1).isInvertible());
}
