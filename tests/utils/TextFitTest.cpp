/*
 * Checks how text is shrunk to fit a field of a given size and how the size is set back. The
 * fixture builds the fields and redirects the debug console into "lines", so a test can also tell
 * whether a call logged a complaint. Expected sizes are exact where the minimum or a single step
 * decides them; elsewhere the tests check that the text fits or that its words stay whole.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/display/TextField.h"
#include "runtime/loop/DebugConsole.h"
#include "wendmoor/api/utils/StringUtility.h"
#include "wendmoor/api/utils/Tracer.h"

using runtime::display::TextField;
using runtime::loop::DebugConsole;
using wendmoor::api::utils::StringUtility;

namespace {

class TextFitTest : public ::testing::Test {
protected:
    // The tracer's state is static and could carry over from another test, so it is reset first.
    // setSink hands back the sink it replaces, which is kept for TearDown.
    void SetUp() override {
        wendmoor::api::utils::Tracer::reset();
        previous = DebugConsole::setSink([this](const std::string& l) { lines.push_back(l); });
    }
    // The sink installed in SetUp points at this fixture, so it has to be gone before the fixture
    // is.
    void TearDown() override { DebugConsole::setSink(previous); }
    // The starting y of 100 is the reference for the tests that ask whether a fit moved the field.
    std::shared_ptr<TextField> field(double width, double size, double height = 40) {
        auto f = std::make_shared<TextField>();
        f->setWidth(width);
        f->setHeight(height);
        TextField::Format format;
        format.size = size;
        f->setDefaultTextFormat(format);
        f->setY(100);
        return f;
    }
    std::vector<std::string> lines;
    DebugConsole::Sink previous;
};

}  // namespace

TEST_F(TextFitTest, ShrinksUntilItFitsOrReachesTheMinimum) {
    const struct {
        double width, startSize;
        const char* text;
        double expectedSize;  // < 0: anything below the start that fits
    } cases[] = {
        {300, 12, "Hi", 12},                                      // fits: untouched
        {20, 12, "A very long title that never fits", 5},         // ends exactly at the minimum
        {20, 4, "A very long title that never fits", 3},          // at or below the minimum: one point
        {120, 20, "Medium length name", -1},
    };
    for (const auto& c : cases) {
        auto f = field(c.width, c.startSize);
        // The minimum is left at its default, which the rows show to be 5. A start of 4 is already
        // below it and still loses one point, giving 3.
        StringUtility::resizeTextToFit(*f, c.text);
        const double size = f->getTextFormat().size;
        if (c.expectedSize >= 0) {
            EXPECT_EQ(size, c.expectedSize) << c.text << " in " << c.width;
        } else {
            EXPECT_LT(size, c.startSize);
            // The text counts as fitting when four units of the field's width are left over.
            EXPECT_LE(f->textWidth() + 4, f->fieldWidth());
        }
        EXPECT_EQ(f->text(), c.text);
        if (c.expectedSize == c.startSize) { EXPECT_EQ(f->y(), 100); }
        if (size < c.startSize) { EXPECT_GT(f->y(), 100); }  // centred on its old middle
    }
    // The default alignment is a known one, so no row may log anything.
    EXPECT_TRUE(lines.empty());
}

TEST_F(TextFitTest, OtherAlignmentsStayPutAndUnknownOnesAreLogged) {
    auto none = field(20, 12);
    StringUtility::resizeTextToFit(*none, "Long enough to shrink", 5, "none");
    EXPECT_EQ(none->y(), 100);
    auto top = field(20, 12);
    // An unknown alignment affects the position alone: the text still shrinks to 5, and one line
    // is logged. The single entry in "lines" also shows that "none" was accepted silently.
    StringUtility::resizeTextToFit(*top, "Long enough to shrink", 5, "top");
    EXPECT_EQ(top->y(), 100);
    EXPECT_EQ(top->getTextFormat().size, 5);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "3:Text not set up for this alignment: top");
}

TEST_F(TextFitTest, FittingTwiceKeepsShrinkingUntilReset) {
    auto f = field(60, 14);
    StringUtility::resizeTextToFit(*f, "Shrink me please");
    const double once = f->getTextFormat().size;
    StringUtility::resetTextSize(*f, 32, 160);
    EXPECT_EQ(f->getTextFormat().size, 32);
    EXPECT_EQ(f->defaultTextFormat().size, 32);
    EXPECT_EQ(f->y(), 160);
    EXPECT_EQ(f->text(), "Shrink me please");
    // Without a y the reset changes the size and leaves the field at 160.
    StringUtility::resetTextSize(*f, 32);
    EXPECT_EQ(f->y(), 160);
    StringUtility::resizeTextToFit(*f, "Shrink me please");
    // The first fit started from 14 and this one from 32, yet both stop at the same size, because
    // the field's width decides it.
    EXPECT_EQ(f->getTextFormat().size, once);
}

TEST_F(TextFitTest, MultilineFitAvoidsBrokenWords) {
    auto f = field(70, 30, 200);
    f->setMultiline(true);
    f->setWordWrap(true);
    f->setText("Extraordinarily");
    // At size 30 the single word is wider than the 70 units of the field, so wrapping has to break
    // inside it.
    EXPECT_TRUE(StringUtility::checkBrokenWords(*f, "Extraordinarily"));
    StringUtility::resizeMultilineTextToFit(*f, "Extraordinarily long");
    EXPECT_LT(f->getTextFormat().size, 30);
    EXPECT_FALSE(StringUtility::checkBrokenWords(*f, "Extraordinarily long"));

    auto roomy = field(300, 12, 200);
    roomy->setMultiline(true);
    roomy->setWordWrap(true);
    StringUtility::resizeMultilineTextToFit(*roomy, "fits already");
    // The multi-line fit takes a step before it first tests the result, so even a text with plenty
    // of room goes from 12 to 11.
    EXPECT_EQ(roomy->getTextFormat().size, 11);  // always at least one point
}
