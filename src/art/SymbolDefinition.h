#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "art/ShapeArt.h"
#include "runtime/display/TextFieldFormat.h"
#include "runtime/geom/Matrix.h"

namespace runtime::display {
class Clip;
struct ClipTimeline;
class Graphics;
}

namespace art {

// What a symbol builder records: the description of a symbol, from which the
// library makes any number of fresh instances. Plain data plus the frame
// scripts; read by the library, written by SymbolBuilder.

using FrameScript = std::function<void(runtime::display::Clip&)>;
using ClipFactory = std::function<std::shared_ptr<runtime::display::Clip>()>;

// Placement of a child on one frame, as changes to the child's common
// placement (fields left empty keep the common value).
struct PlacementPatch {
    std::optional<double> x, y, scaleX, scaleY, rotation, alpha;
    std::optional<bool> visible;
    // A whole matrix replaces position, scale and rotation.
    std::optional<runtime::geom::Matrix> matrix;

    void mergeOnto(PlacementPatch& target) const;
};

struct Placement {
    double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
    bool visible = true;
    std::optional<runtime::geom::Matrix> matrix;

    Placement patched(const PlacementPatch& patch) const;
    runtime::geom::Matrix toMatrix() const;
};

struct TextSpec {
    double width = 100, height = 20;  // the box; its corner is the child's position
    runtime::display::TextFieldFormat format;
    std::string text;
    bool multiline = false;
};

struct SymbolDefinition;

// The matrix of a child on each frame of its timeline from frame 1, for a
// child that moves on every frame (a rig's holders). A track may make a
// frame's matrix when it is first asked for: a rig of hundreds of poses
// shows a handful in one figure. Shared between descriptions and timelines,
// and read from one thread, as the art library is.
class MatrixTrack {
public:
    virtual ~MatrixTrack() = default;
    virtual int frames() const = 0;
    // The matrix on frame n, 1 <= n <= frames(); it lives as long as the track.
    virtual const runtime::geom::Matrix& on(int frame) const = 0;
    // The matrix on frame n, or null off the track.
    const runtime::geom::Matrix* at(int frame) const { return frame < 1 || frame > frames() ? nullptr : &on(frame); }
};

// A track whose matrices are all given.
class FixedMatrixTrack final : public MatrixTrack {
public:
    explicit FixedMatrixTrack(std::vector<runtime::geom::Matrix> perFrame) : matrices(std::move(perFrame)) {}
    int frames() const override { return static_cast<int>(matrices.size()); }
    const runtime::geom::Matrix& on(int frame) const override { return matrices[static_cast<std::size_t>(frame - 1)]; }

private:
    std::vector<runtime::geom::Matrix> matrices;
};

struct ChildSpec {
    enum class Kind { Shape, Text, Symbol, InnerClip };
    Kind kind = Kind::Shape;
    std::string name;
    ShapeArt shape;                            // Shape
    TextSpec text;                             // Text
    std::string symbolName;                    // Symbol: made from the library by name
    std::shared_ptr<SymbolDefinition> inner;   // InnerClip
    Placement common;
    std::map<int, PlacementPatch> frames;      // frame number -> changes on that frame
    // The matrix on each frame, for a child that moves on every frame: it
    // stands in for the common matrix on those frames, and the frame changes
    // still apply over it. Shared, as a rig's holders share their skeleton's
    // tracks.
    std::shared_ptr<const MatrixTrack> track;

    // The track's matrix on frame n, or null off the track.
    const runtime::geom::Matrix* trackedOn(int frame) const { return track ? track->at(frame) : nullptr; }
    // The shape recorded as vector content when the description is made
    // (the shape's drawing steps are let go then).
    mutable std::shared_ptr<const runtime::display::Graphics> graphics;

    Placement placementOn(int frame) const;
};

struct SymbolDefinition {
    int totalFrames = 1;
    std::vector<std::pair<std::string, int>> labels;
    std::map<int, std::vector<FrameScript>> scripts;
    bool stopOnEveryFrame = false;
    // An inner clip that takes the frame count of the clip holding it (tint
    // layers have the frames of their part).
    bool framesOfParent = false;
    ClipFactory factory;  // empty: a plain Clip
    std::vector<ChildSpec> children;

    // The timeline made from this description, per frame count (kept so that
    // every instance shares one).
    mutable std::map<int, std::shared_ptr<const runtime::display::ClipTimeline>> timelines;
};

}  // namespace art
