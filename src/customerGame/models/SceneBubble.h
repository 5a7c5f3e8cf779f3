#pragma once

#include <memory>
#include <string>

#include "customerGame/models/BubbleLayout.h"

namespace runtime::display {
class Clip;
class Container;
class TextField;
}  // namespace runtime::display
namespace customerGame::core {
class GameModule;
}

namespace customerGame::models {

// One speech bubble or caption of a scene: a text in one of the bubble
// fonts inside a box that grows with it, with an optional tail at one of
// eight places round the box. It builds its clip from the art symbol
// `bubble_clip`, lays text, box and tail out again whenever its text, kind,
// tail position or font changes, and answers whether a point lies on its
// box. It keeps no record: the owner stores the values and says what
// changed.
//
// Kinds (`type`): 1 to 4 speech balloons differing in their tail, 5 the
// caption banner and 6 the corner caption (both placed against the scene
// by the bubble itself), 7 the shout, 8 and 9 text without a box (dark and
// white). Tail positions run clockwise from the bottom right, 1 to 8; 9 is
// no tail, and for captions the position picks the edge or corner.
//
// The owner may move, scale and turn `clip` between layouts; a layout keeps
// that for every kind but the captions.
class SceneBubble {
public:
    static inline const std::string DEFAULT_FONT = "Bramblyn Regular";

    // The clip is built, placed, added on top of `container` (when there is
    // one) and laid out before the constructor returns. An empty font means
    // the default font.
    SceneBubble(core::GameModule* gameObj, const std::shared_ptr<runtime::display::Container>& container, double x,
                double y, double scale, double rotation, double position, double type, std::string text,
                std::string font, double bubbleID);
    ~SceneBubble();
    SceneBubble(const SceneBubble&) = delete;
    SceneBubble& operator=(const SceneBubble&) = delete;

    void setupClip(double x, double y, double scale, double rotation);
    // Stores the text and lays the whole bubble out again.
    void updateText(const std::string& newText);
    // Splits each line of the field that is wider than the bubble's line
    // limit at the space nearest its middle, the pieces again until each
    // fits, and puts the result into the field.
    void holdInk(runtime::display::TextField& field);
    void addLineBreaks(runtime::display::TextField& field);
    // maxLineLength, or less when the bubble stands near the scene's edge:
    // a long text then keeps the bubble inside the scene.
    double lineLimit() const;
    // Shows, picks and places the tail for the kind, the position and the box.
    void alignTail();

    // A new kind with the placement stored for the bubble (so a caption
    // turned back into a bubble returns to its place, size and turn).
    void setStyle(double newType, double newX, double newY, double scale, double rotation);
    void setPosition(double newPosition);
    void setFont(const std::string& newFont);

    // Whether the point, in the container's units, lies strictly inside the
    // box (the tail never counts), the clip's turn and scale included.
    bool doesIntersect(double pointX, double pointY) const;
    // A bubble is never mirrored.
    void setFlipped(bool flipped);

    // Takes the clip out of its parent and drops every reference; a second
    // call does nothing, and so does every other call afterwards.
    void destroy();

    core::GameModule* gameObj = nullptr;
    std::weak_ptr<runtime::display::Container> container;
    std::shared_ptr<runtime::display::Clip> clip;
    double bubbleID = -1;
    // The text as given, without the line breaks that layout adds.
    std::string text;
    double type = 1;
    double position = 1;
    std::string font;
    // The placement last given by the constructor or setStyle.
    double x = 0;
    double y = 0;

    // The layout's constants (BubbleLayout), for the bubble's readers.
    const double paddingX = BubbleLayout::PADDING_X;
    const double paddingY = BubbleLayout::PADDING_Y;
    const double maxLineLength = BubbleLayout::MAX_LINE_LENGTH;
    const double maxTailStyles = BubbleLayout::MAX_TAIL_STYLES;
    const double captionScale = BubbleLayout::CAPTION_SCALE;
    const double cornerCaptionScale = BubbleLayout::CORNER_CAPTION_SCALE;
    const double minimumBubbleWidth = BubbleLayout::MINIMUM_BUBBLE_WIDTH;

private:
    std::shared_ptr<runtime::display::TextField> textField() const;
    std::shared_ptr<runtime::display::Clip> part(const char* name) const;
    double sceneSize() const;
};

}  // namespace customerGame::models
