/*
 * Checks how TextField lays out, formats, scrolls and draws text. Expected widths are mostly
 * measured with the field itself rather than written down, so the layout tests depend on relations
 * between sizes and not on exact font metrics. Formats are set before the text, because setText
 * lays the text out in the default format. The last two tests render a stage into pixel buffers,
 * one counting coloured pixels and the other comparing screen frames with a direct drawing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/display/Container.h"
#include "runtime/display/PixelBuffer.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/render/Renderer.h"
#include "runtime/platform/Fonts.h"

using runtime::display::TextField;

namespace {

// Font aliases are registered once, before the first test of the suite, so that the names used in
// the formats can be found when text is measured.
class TextFieldTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { runtime::platform::Fonts::registerAliases(); }

    static TextField::Format format(double size = 18, const char* font = "Bramblyn Regular") {
        TextField::Format f;
        f.font = font;
        f.size = size;
        return f;
    }

    // Word wrap is left off in the probe, so text without line breaks stays on one line however
    // wide it is. The result is the text alone, without the 2 units of margin a box has on each
    // side.
    static double singleLineWidth(const std::string& text, const TextField::Format& f) {
        TextField probe;
        probe.setDefaultTextFormat(f);
        probe.setText(text);
        return probe.textWidth();
    }

    // Each line keeps its trailing space or line break, so joining the lines gives back the
    // field's whole text.
    static std::vector<std::string> lines(const TextField& field) {
        std::vector<std::string> out;
        for (int i = 0; i < field.numLines(); ++i) out.push_back(field.getLineText(i));
        return out;
    }
};

}  // namespace

TEST_F(TextFieldTest, AutoSizeCentreKeepsTheCentreAsTheTextChanges) {
    TextField field;
    TextField::Format f = format(30);
    f.align = TextField::Align::CENTER;
    field.setDefaultTextFormat(f);
    field.setX(-70);
    field.setY(-20);
    // The box runs from -70 to 73, which puts its centre at -70 + 143 / 2 = 1.5. Every later text
    // has to stay around that point, including the empty one, whose box is just the 4 units of
    // margin.
    field.setWidth(143);
    field.setHeight(40);
    field.setAutoSize(TextField::AutoSize::CENTER);
    for (const char* text : {"Hey!", "A much longer bubble text", "", "x"}) {
        field.setText(text);
        EXPECT_NEAR(field.x() + field.fieldWidth() / 2, 1.5, 1e-9) << text;
        EXPECT_NEAR(field.fieldWidth(), field.textWidth() + 4, 1e-9) << text;
        EXPECT_NEAR(field.fieldHeight(), field.textHeight() + 4, 1e-9) << text;
        EXPECT_DOUBLE_EQ(field.y(), -20) << text;  // the top stays
    }

    // About the left edge the left stays; a turned field keeps its centre in its parent.
    TextField left;
    left.setDefaultTextFormat(f);
    left.setX(10);
    left.setAutoSize(TextField::AutoSize::LEFT);
    left.setText("Left edge");
    EXPECT_DOUBLE_EQ(left.x(), 10);

    TextField turned;
    turned.setDefaultTextFormat(f);
    // At 90 degrees the field's width runs along its parent's y axis, so keeping the centre means
    // moving the field through its rotation and not just changing x. With no parent, localToGlobal
    // applies only the field's own matrix.
    turned.setRotation(90);
    turned.setAutoSize(TextField::AutoSize::CENTER);
    const auto centreBefore = turned.localToGlobal({turned.fieldWidth() / 2, 0});
    turned.setText("Turned text");
    const auto centreAfter = turned.localToGlobal({turned.fieldWidth() / 2, 0});
    EXPECT_NEAR(centreAfter.x, centreBefore.x, 1e-9);
    EXPECT_NEAR(centreAfter.y, centreBefore.y, 1e-9);
}

TEST_F(TextFieldTest, WordWrapAndLineBreaksGiveTheExpectedLines) {
    const TextField::Format f = format(18);
    // The box holds two words of the fixture, not three.
    const double twoWords = singleLineWidth("alpha alpha", f);
    // Guards the fixture itself: if a third word fitted into the box made below, the expected
    // lines would be wrong for a reason unrelated to wrapping.
    ASSERT_LT(twoWords + 2, singleLineWidth("alpha alpha alpha", f));

    TextField field;
    field.setDefaultTextFormat(f);
    field.setWordWrap(true);
    field.setMultiline(true);
    // The 4 covers the margins on both sides and the 1 is slack, so the line "alpha alpha" fits
    // without depending on rounding.
    field.setWidth(twoWords + 4 + 1);
    field.setHeight(200);
    field.setText("alpha alpha alpha alpha alpha\ralpha\nalpha\r\nalpha");
    // The space at which a line wraps stays at the end of that line, and a break belongs to the
    // line it ends, with CR LF counting as one break. The first line is therefore 12 characters
    // long, so the second starts at offset 12, and "alpha\r" has length 6.
    EXPECT_EQ(lines(field), (std::vector<std::string>{"alpha alpha ", "alpha alpha ", "alpha\r", "alpha\n",
                                                      "alpha\r\n", "alpha"}));
    EXPECT_EQ(field.numLines(), 6);
    EXPECT_EQ(field.getLineOffset(1), 12);
    EXPECT_EQ(field.getLineLength(2), 6);
    EXPECT_EQ(field.getLineIndexOfChar(0), 0);
    EXPECT_EQ(field.getLineIndexOfChar(12), 1);  // a word's first character...
    EXPECT_EQ(field.getLineIndexOfChar(16), 1);  // ...and its last lie on one line
    // The text has 48 characters, so index 999 is on no line and gives -1, whereas a line number
    // out of range throws.
    EXPECT_EQ(field.getLineIndexOfChar(999), -1);
    EXPECT_THROW(field.getLineText(6), std::out_of_range);

    // The space a line broke at is not part of its measured width.
    EXPECT_NEAR(field.getLineMetrics(0).width, twoWords, 0.01);
    EXPECT_LE(field.textWidth(), field.fieldWidth() - 4);
    double sum = 0;
    for (int i = 0; i < field.numLines(); ++i) sum += field.getLineMetrics(i).height;
    EXPECT_NEAR(field.textHeight(), sum, 0.01);

    // A word longer than the box is broken between characters, not lost.
    field.setText("alphaalphaalphaalpha");
    EXPECT_GT(field.numLines(), 1);
    std::string joined;
    for (const auto& line : lines(field)) joined += line;
    // Joining the pieces shows that breaking inside a word neither drops a character nor adds a
    // hyphen or a break.
    EXPECT_EQ(joined, "alphaalphaalphaalpha");

    // Without word wrap, lines come from the text's own breaks only.
    TextField single;
    single.setDefaultTextFormat(f);
    // The box is far narrower than the text, yet only the carriage return starts a new line, even
    // though multiline was never switched on.
    single.setWidth(20);
    single.setText("alpha alpha alpha\ralpha");
    EXPECT_EQ(lines(single), (std::vector<std::string>{"alpha alpha alpha\r", "alpha"}));
}

TEST_F(TextFieldTest, AlignmentPlacesEachLineInTheBox) {
    TextField field;
    TextField::Format f = format(20);
    field.setWidth(300);
    for (auto [align, expected] : {std::pair{TextField::Align::LEFT, 0}, std::pair{TextField::Align::CENTER, 1},
                                   std::pair{TextField::Align::RIGHT, 2}}) {
        f.align = align;
        // The format has to be set before the text, since setText is what applies the default
        // format to it.
        field.setDefaultTextFormat(f);
        field.setText("wide line\rnarrow");
        for (int i = 0; i < 2; ++i) {
            const auto m = field.getLineMetrics(i);
            const double want = expected == 0 ? 2 : expected == 1 ? (300 - m.width) / 2 : 300 - 2 - m.width;
            EXPECT_NEAR(m.x, want, 1e-9) << expected << " line " << i;
            EXPECT_GT(m.ascent, 0);
            EXPECT_GT(m.descent, 0);
        }
    }
}

TEST_F(TextFieldTest, SetTextBringsBackTheDefaultFormat) {
    TextField field;
    field.setDefaultTextFormat(format(18));
    field.setText("Fit me");
    const double full = field.textWidth();

    TextField::Format smaller = field.getTextFormat();
    smaller.size -= 6;
    // Only the current text shrinks to size 12; the default stays at 18, which is why the next
    // setText restores the full width.
    field.setTextFormat(smaller);  // formats the text now...
    EXPECT_LT(field.textWidth(), full);
    field.setText("Fit me");       // ...until the next setText
    EXPECT_DOUBLE_EQ(field.getTextFormat().size, 18);
    EXPECT_NEAR(field.textWidth(), full, 1e-9);

    field.setTextColor(0xFF0000);  // colour changes both
    field.setText("Fit me");
    EXPECT_EQ(field.getTextFormat().color, 0xFF0000u);

    // Bold text is wider than regular text of the same family.
    TextField::Format bold = format(18);
    // The font name is unchanged, so the flag alone has to select the bolder letters.
    bold.bold = true;
    field.setDefaultTextFormat(bold);
    field.setText("Fit me");
    EXPECT_GT(field.textWidth(), full);
}

TEST_F(TextFieldTest, ScrollingShowsTheLastLinesOfALongText) {
    TextField field;
    field.setDefaultTextFormat(format(10));
    field.setWordWrap(true);
    field.setWidth(100);
    field.setHeight(40);
    std::string text;
    for (int i = 0; i < 10; ++i) text += "line " + std::to_string(i) + "\r";
    text += "end";
    field.setText(text);
    // Ten numbered lines and "end" make 11. The check also makes sure that none of them wrapped at
    // this width, as the scroll checks below count on that.
    ASSERT_EQ(field.numLines(), 11);
    const int last = field.maxScrollV();
    EXPECT_GT(last, 1);
    field.setScrollV(1000);
    EXPECT_EQ(field.scrollV(), last);
    EXPECT_EQ(field.bottomScrollV(), 11);
    field.setScrollV(-4);
    EXPECT_EQ(field.scrollV(), 1);
    EXPECT_LT(field.bottomScrollV(), 11);
}

namespace {

// Pixel tallies of one rendered stage; outsideBox counts those of the red pixels that lie past the
// right or bottom edge of the scaled box.
struct InkCount {
    int dark = 0;
    int red = 0;
    int outsideBox = 0;
};

}  // namespace

// Text draws through the same renderer as every node: under the parent's
// matrix and colour transform, cut to its box, and still legible at 5 points.
TEST_F(TextFieldTest, RendersUnderMatricesAndColourTransformsDownToFivePoints) {
    using runtime::display::Container;
    using runtime::display::PixelBuffer;
    using runtime::display::Stage;

    Stage stage(200, 120);
    auto tiny = std::make_shared<TextField>();
    tiny->setDefaultTextFormat(format(5));
    tiny->setAutoSize(TextField::AutoSize::LEFT);
    tiny->setText("five point text");
    tiny->setX(4);
    tiny->setY(4);
    stage.addChild(tiny);

    auto holder = std::make_shared<Container>();
    holder->setX(20);
    holder->setY(40);
    // Scaled by 3 from 20, 40, the 40 by 20 field covers x 20 to 140 and y 40 to 100 on the stage.
    holder->setScaleX(3);
    holder->setScaleY(3);
    holder->setColorTransform(runtime::geom::ColorTransform::solid(0xFF0000));
    auto tinted = std::make_shared<TextField>();
    tinted->setDefaultTextFormat(format(12, "Source Sans Pro Bold"));
    tinted->setWidth(40);  // narrower than the text: the rest is cut off
    tinted->setHeight(20);
    tinted->setText("WWWWWWWWWWWW");
    holder->addChild(tinted);
    stage.addChild(holder);

    PixelBuffer pixels(200, 120, false, 0xFFFFFFFF);
    runtime::render::Renderer::renderStage(stage, pixels);

    InkCount ink;
    for (int y = 0; y < 120; ++y) {
        for (int x = 0; x < 200; ++x) {
            const std::uint32_t p = pixels.getPixel(x, y);
            const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
            // The two texts are told apart by rows: the tiny one lies above row 20 and the tinted
            // one below row 30. The limits are loose because smoothed edges blend with the white
            // background, and at 5 points few pixels may reach the full text colour.
            if (y < 20 && r < 160 && g < 160 && b < 160) ++ink.dark;
            if (y >= 30 && r > 200 && g < 120 && b < 120) {
                ++ink.red;
                // The right edge is 20 + 3 * 40 = 140 and the bottom edge 40 + 3 * 20 = 100, with
                // one pixel allowed for smoothing.
                if (x > 20 + 3 * 40 + 1 || y > 40 + 3 * 20 + 1) ++ink.outsideBox;
            }
        }
    }
    EXPECT_GT(ink.dark, 20) << "5-point text drew (almost) nothing";
    EXPECT_GT(ink.red, 300) << "the colour transform or the scale did not reach the text";
    EXPECT_EQ(ink.outsideBox, 0) << "text escaped its box";
}

// A field that screen frames keep as a picture shows a new text, colour or
// scroll position on the very next frame.
TEST_F(TextFieldTest, AKeptFieldShowsEveryChangeOnTheNextFrame) {
    using runtime::display::PixelBuffer;
    runtime::display::Stage stage(120, 60);
    auto field = std::make_shared<TextField>();
    field->setDefaultTextFormat(format(20));
    field->setWidth(120);
    // Too low for two lines at size 20, so that scrolling to the second line changes what is
    // visible.
    field->setHeight(30);
    field->setMultiline(true);
    field->setText("one\ntwo");
    stage.addChild(field);
    PixelBuffer screen(120, 60, false);
    const auto matchesVectors = [&] {
        // Repeating the frame gives the renderer the chance to keep the field as a picture; the
        // cachedBytes check below confirms that it holds some picture data by then.
        for (int frame = 0; frame < 4; ++frame) runtime::render::Renderer::renderStage(stage, screen);
        PixelBuffer exact(120, 60, false, 0xFFFFFFFF);
        // Drawing the stage straight into a fresh white buffer gives the reference image.
        exact.draw(stage);
        int off = 0;
        for (int y = 0; y < 60; ++y) {
            for (int x = 0; x < 120; ++x) {
                for (int shift : {0, 8, 16}) {
                    // Keeps the largest difference found in any blue, green or red channel; alpha
                    // is not compared.
                    off = std::max(off, std::abs(int((screen.getPixel(x, y) >> shift) & 0xFF) -
                                                 int((exact.getPixel(x, y) >> shift) & 0xFF)));
                }
            }
        }
        // A difference of one step out of 255 is accepted as rounding between the two ways of
        // drawing.
        return off <= 1;
    };
    EXPECT_TRUE(matchesVectors());
    EXPECT_GT(runtime::render::Renderer::cachedBytes(), 0u);
    field->setText("three\nfour");
    EXPECT_TRUE(matchesVectors()) << "new text";
    field->setTextColor(0xFF0000);
    EXPECT_TRUE(matchesVectors()) << "new colour";
    field->setScrollV(2);
    EXPECT_TRUE(matchesVectors()) << "scrolled";
}
