#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "runtime/geom/ColorTransform.h"
#include "runtime/geom/Matrix.h"
#include "runtime/geom/Point.h"
#include "runtime/geom/Rectangle.h"

typedef struct _cairo cairo_t;

namespace runtime::display {

// Vector content recorded by drawing calls and replayed by the renderer.
// Colours are 0xRRGGBB with a separate alpha 0..1.
//
// Fills: beginFill / beginGradientFill start a fill; every following path
// call adds to it until endFill or the next begin...Fill. Each sub-path of a
// fill is closed implicitly. The fill rule is non-zero unless changed with
// setFillRule (even-odd makes nested sub-paths into holes).
// Strokes: lineStyle(thickness, ...) draws every following segment with that
// line until lineStyle() turns lines off; a thickness of 0 is a hairline of
// one device pixel. A fill is painted first and the strokes drawn while it
// was open on top of it.
//
// SVG path data is turned into moveTo / lineTo / cubicCurveTo / closePath
// calls by the art layer's path parser.
class Graphics {
public:
    enum class GradientType { Linear, Radial };
    enum class SpreadMethod { Pad, Reflect, Repeat };
    enum class FillRule { NonZero, EvenOdd };
    enum class CapsStyle { None, Round, Square };
    enum class JointStyle { Miter, Round, Bevel };

    struct GradientStop {
        std::uint32_t color = 0;  // 0xRRGGBB
        double alpha = 1;
        double ratio = 0;         // 0..255 along the ramp
    };

    Graphics();
    ~Graphics();
    Graphics(const Graphics&);
    Graphics& operator=(const Graphics&);

    void clear();

    void beginFill(std::uint32_t color, double alpha = 1);
    // The gradient's unit space (a ramp from -819.2 to 819.2 along x, or a
    // circle of radius 819.2 about the origin) is mapped by `matrix`; use
    // Matrix::createGradientBox to fit it to a box. focalPointRatio (-1..1)
    // moves a radial gradient's focus along its x axis.
    void beginGradientFill(GradientType type, std::vector<GradientStop> stops,
                           const geom::Matrix& matrix = geom::Matrix(), SpreadMethod spread = SpreadMethod::Pad,
                           double focalPointRatio = 0);
    void setFillRule(FillRule rule);
    void endFill();

    void lineStyle(double thickness, std::uint32_t color = 0, double alpha = 1, CapsStyle caps = CapsStyle::Round,
                   JointStyle joints = JointStyle::Round, double miterLimit = 3);
    void lineStyle();  // no line from here on

    void moveTo(double x, double y);
    void lineTo(double x, double y);
    // Quadratic curve through control point (cx, cy) to (ax, ay).
    void curveTo(double cx, double cy, double ax, double ay);
    void cubicCurveTo(double c1x, double c1y, double c2x, double c2y, double ax, double ay);
    void closePath();
    // Room for this many more path steps in the current fill and line, for
    // a caller that knows how long a path is (art records thousands).
    void reservePath(std::size_t steps);

    void drawRect(double x, double y, double width, double height);
    // Corner ellipse of ellipseWidth x ellipseHeight (height = width when omitted).
    void drawRoundRect(double x, double y, double width, double height, double ellipseWidth,
                       std::optional<double> ellipseHeight = std::nullopt);
    void drawCircle(double x, double y, double radius);
    // The ellipse inside the box (x, y, width, height).
    void drawEllipse(double x, double y, double width, double height);

    bool empty() const { return !items_ || items_->empty(); }
    // Changes whenever the content changes (never 0, never reused).
    std::uint64_t revision() const { return revision_; }
    // Bounds of fills and strokes (stroke width included), in local space.
    geom::Rectangle bounds() const;
    // Whether a fill or a stroke covers the point; the second form counts
    // only fills and lines at least that opaque (what shows, not what is
    // drawn for presses).
    bool hitTest(const geom::Point& p) const;
    bool hitTest(const geom::Point& p, double minimumAlpha) const;
    // The alpha of the most opaque fill, gradient stop or line (0 when
    // empty): near 0 for a hit area that is drawn only so presses find it.
    double opacity() const;
    // Replays the content on `cr` in its current user space, with every fill,
    // gradient stop and line colour passed through `tint` when given.
    void paint(cairo_t* cr, const geom::ColorTransform* tint = nullptr) const;

private:
    struct PathOp {
        enum class Kind { Move, Line, Cubic, Close } kind;
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0;
    };
    struct Fill {
        bool gradient = false;
        std::uint32_t color = 0;
        double alpha = 1;
        GradientType type = GradientType::Linear;
        std::vector<GradientStop> stops;
        geom::Matrix matrix;
        SpreadMethod spread = SpreadMethod::Pad;
        double focal = 0;
        FillRule rule = FillRule::NonZero;
    };
    struct Stroke {
        double thickness = 0;
        std::uint32_t color = 0;
        double alpha = 1;
        CapsStyle caps = CapsStyle::Round;
        JointStyle joints = JointStyle::Round;
        double miterLimit = 3;
    };
    struct Item {
        std::optional<Fill> fill;
        std::optional<Stroke> stroke;
        std::vector<PathOp> path;
    };

    void changed();
    void startFill(Fill fill);
    void detachStrokeFromFill();
    void append(const PathOp& op);
    void appendPathTo(cairo_t* cr, const Item& item) const;
    static void setFillSource(cairo_t* cr, const Fill& fill, const geom::ColorTransform* tint);
    static void setColor(cairo_t* cr, std::uint32_t rgb, double alpha, const geom::ColorTransform* tint);
    static void applyStroke(cairo_t* cr, const Stroke& stroke);

    // The content, shared by copies until one of them draws more: the art
    // library gives every instance of a symbol a copy of the same drawing.
    const std::vector<Item>& items() const;
    std::vector<Item>& edit();
    std::shared_ptr<std::vector<Item>> items_;
    int fillItem_ = -1;
    int strokeItem_ = -1;
    std::optional<Stroke> currentStroke_;
    geom::Point pen_;
    geom::Point subpathStart_;
    mutable std::optional<geom::Rectangle> boundsCache_;
    std::uint64_t revision_ = 1;
};

}  // namespace runtime::display
