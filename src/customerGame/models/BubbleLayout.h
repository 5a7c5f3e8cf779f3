#pragma once

#include <functional>
#include <string>
#include <vector>

namespace customerGame::models {

// The layout rules of a speech bubble as plain arithmetic on measured sizes:
// the box from the text field's fitted size, the caption places against the
// scene, the tail's frame and place, and where long lines are broken.
// SceneBubble applies them to its art; they take no display objects, so the
// numbers can be checked with any text measure.
class BubbleLayout {
public:
    // Room added left and right of the text, and above and below it.
    static constexpr double PADDING_X = 20;
    static constexpr double PADDING_Y = 15;
    static constexpr double MAX_LINE_LENGTH = 500;
    static constexpr double MAX_TAIL_STYLES = 4;
    static constexpr double CAPTION_SCALE = 0.5;
    static constexpr double CORNER_CAPTION_SCALE = 0.35;
    static constexpr double MINIMUM_BUBBLE_WIDTH = 150;
    static constexpr double BANNER_WIDTH = 720;

    BubbleLayout() = delete;

    // Whole units, halves up.
    static double round(double value);

    static bool isCaption(double type) { return type == 5 || type == 6; }

    // The box frame of a kind (1 to 4 share the balloon; 8 and 9 the empty box).
    static int boxFrame(double type);
    // White for the banner and kind 9, black for every other kind.
    static unsigned textColor(double type);
    // The box's size for a text field of the given fitted size.
    static double boxWidth(double type, double fieldWidth);
    static double boxHeight(double fieldHeight);

    // Where a caption goes in the scene (side `sceneSize`), and at what scale.
    struct CaptionPlace {
        double x = 0, y = 0, scale = 1;
    };
    // Only for the caption kinds 5 and 6.
    static CaptionPlace captionPlace(double type, double position, double boxWidth, double boxHeight,
                                     double sceneSize);

    // The tail for a kind at a place on a box of that size.
    struct TailPlace {
        bool shown = false;
        int frame = 1;
        double x = 0, y = 0, rotation = 0, scaleX = 1;
    };
    static TailPlace tailPlace(double type, double position, double boxWidth, double boxHeight, int lineCount);

    // Line breaking. A line's text (without its line break) and the measured
    // width of that text.
    struct MeasuredLine {
        std::string text;
        double width = 0;
    };
    // Where a line over the limit is split: the index (in characters) of the
    // space nearest its middle, the later one of two equally near, or 0 when
    // there is none before or after the middle.
    static std::size_t splitIndex(const std::u32string& line);
    // The width the bubble's text would take for a piece of a line.
    using Measure = std::function<double(const std::string& text)>;
    // The lines joined by "\r", each line wider than the limit broken. Logs
    // each line and each split. A line up to twice the limit is split at its
    // splitIndex (the second part starting with the space); a longer one is
    // wrapped at spaces into as many lines as the limit needs, of about even
    // width; a word too long for one line is broken between its characters.
    // So the bubble never grows wider than the limit whatever the text (at
    // its usual half size it stays inside the scene).
    static std::string breakLines(const std::vector<MeasuredLine>& lines, const Measure& measure,
                                  double limit = MAX_LINE_LENGTH);
    // The widest line a bubble's box keeps inside the scene when it stands
    // at `centreX` at `scale` (a box is the text's width and the padding on
    // both sides): MAX_LINE_LENGTH, less where the bubble stands too near
    // an edge of the scene for a box that wide, and never less than the
    // line of the least box.
    static double lineLimit(double centreX, double scale, double sceneSize);
};

}  // namespace customerGame::models
