#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "customerGame/models/BubbleLayout.h"
#include "runtime/loop/DebugConsole.h"
#include "wendmoor/api/utils/Tracer.h"

using customerGame::models::BubbleLayout;

namespace {

// A fixed text measure: every character is 10 units wide, so 50 characters
// are exactly at the 500-unit limit.
std::vector<BubbleLayout::MeasuredLine> measured(const std::vector<std::string>& lines) {
    std::vector<BubbleLayout::MeasuredLine> out;
    for (const auto& line : lines) out.push_back({line, 10.0 * static_cast<double>(line.size())});
    return out;
}

std::string repeat(char c, std::size_t n) { return std::string(n, c); }

// The same measure for the pieces a split makes (in characters).
double tenPerCharacter(const std::string& text) {
    double characters = 0;
    for (unsigned char c : text) characters += (c & 0xC0) != 0x80 ? 1 : 0;
    return 10 * characters;
}

std::string broken(const std::vector<BubbleLayout::MeasuredLine>& lines) {
    return BubbleLayout::breakLines(lines, tenPerCharacter);
}

}  // namespace

TEST(BubbleLayoutTest, BoxFollowsTheFittedFieldWithItsLeastWidthAndTheBannerWidth) {
    EXPECT_EQ(BubbleLayout::boxWidth(1, 96), 150);  // 136 is below the least width
    EXPECT_EQ(BubbleLayout::boxHeight(40), 70);
    EXPECT_EQ(BubbleLayout::boxWidth(7, 200.5), 241);  // halves go up
    EXPECT_EQ(BubbleLayout::boxWidth(3, 200.49), 240);
    EXPECT_EQ(BubbleLayout::boxHeight(40.5), 71);
    EXPECT_EQ(BubbleLayout::boxWidth(5, 96), 720);
    EXPECT_EQ(BubbleLayout::boxWidth(5, 900), 720);
    EXPECT_EQ(BubbleLayout::boxWidth(6, 0), 150);  // an empty text
}

TEST(BubbleLayoutTest, KindsPickTheirBoxFrameAndTextColour) {
    struct Case {
        double kind;
        int frame;
        unsigned color;
    };
    for (const Case c : {Case{1, 1, 0x000000}, Case{4, 1, 0x000000}, Case{5, 2, 0xFFFFFF}, Case{6, 3, 0x000000},
                         Case{7, 4, 0x000000}, Case{8, 5, 0x000000}, Case{9, 5, 0xFFFFFF}}) {
        EXPECT_EQ(BubbleLayout::boxFrame(c.kind), c.frame) << c.kind;
        EXPECT_EQ(BubbleLayout::textColor(c.kind), c.color) << c.kind;
    }
}

TEST(BubbleLayoutTest, CaptionsGoToTheSceneEdgesAndCorners) {
    struct Case {
        double kind, position, w, h, x, y, scale;
    };
    const Case cases[] = {
        {5, 1, 720, 70, 143, 17, 0.5},          // top banner
        {5, 7, 720, 70, 143, 17, 0.5},          // a position left over from another kind
        {5, 2, 720, 70, 143, 269, 0.5},         // bottom banner
        {6, 1, 150, 70, 23.25, 9.25, 0.35},     // top left
        {6, 9, 150, 70, 23.25, 9.25, 0.35},     // no such corner: top left
        {6, 2, 150, 70, 262.75, 9.25, 0.35},    // top right
        {6, 3, 150, 70, 23.25, 276.75, 0.35},   // bottom left
        {6, 4, 150, 70, 262.75, 276.75, 0.35},  // bottom right
    };
    for (const Case& c : cases) {
        const auto place = BubbleLayout::captionPlace(c.kind, c.position, c.w, c.h, 286);
        EXPECT_DOUBLE_EQ(place.x, c.x) << c.kind << "@" << c.position;
        EXPECT_DOUBLE_EQ(place.y, c.y) << c.kind << "@" << c.position;
        EXPECT_DOUBLE_EQ(place.scale, c.scale) << c.kind << "@" << c.position;
    }
}

TEST(BubbleLayoutTest, TailPlacesRunClockwiseRoundTheBox) {
    struct Case {
        double position, x, y, rotation, scaleX;
        int frame;
    };
    // Kind 1 on a 150 by 70 box with one line of text.
    const Case cases[] = {
        {1, 30, 35, 0, 1, 1},    {2, 0, 35, 0, 1, 5},     {3, -30, 35, 0, -1, 1},  {4, -73, 0, 90, 1, 5},
        {5, -30, -35, 180, 1, 1}, {6, 0, -35, 180, 1, 5}, {7, 30, -35, 180, -1, 1}, {8, 73, 0, -90, 1, 5},
    };
    for (const Case& c : cases) {
        const auto tail = BubbleLayout::tailPlace(1, c.position, 150, 70, 1);
        EXPECT_TRUE(tail.shown) << c.position;
        EXPECT_DOUBLE_EQ(tail.x, c.x) << c.position;
        EXPECT_DOUBLE_EQ(tail.y, c.y) << c.position;
        EXPECT_DOUBLE_EQ(tail.rotation, c.rotation) << c.position;
        EXPECT_DOUBLE_EQ(tail.scaleX, c.scaleX) << c.position;
        EXPECT_EQ(tail.frame, c.frame) << c.position;
    }
    // Fifths and the bottom middle round down; the other edges do not.
    const auto odd = BubbleLayout::tailPlace(1, 1, 163, 71, 2);
    EXPECT_DOUBLE_EQ(odd.x, 32);
    EXPECT_DOUBLE_EQ(odd.y, 35.5);
    EXPECT_DOUBLE_EQ(BubbleLayout::tailPlace(1, 2, 163, 71, 2).y, 35);
    EXPECT_DOUBLE_EQ(BubbleLayout::tailPlace(1, 6, 163, 71, 2).y, -35.5);
}

TEST(BubbleLayoutTest, SideTailsSitFurtherInForOneLine) {
    EXPECT_DOUBLE_EQ(BubbleLayout::tailPlace(1, 4, 150, 70, 1).x, -73);
    EXPECT_DOUBLE_EQ(BubbleLayout::tailPlace(1, 4, 150, 110, 2).x, -75);
    EXPECT_DOUBLE_EQ(BubbleLayout::tailPlace(1, 8, 150, 70, 1).x, 73);
    EXPECT_DOUBLE_EQ(BubbleLayout::tailPlace(1, 8, 150, 150, 3).x, 75);
}

TEST(BubbleLayoutTest, TailFramesAndTheKindsWithoutTails) {
    struct Case {
        double kind, position;
        bool shown;
        int frame;
    };
    const Case cases[] = {
        {2, 1, true, 2}, {3, 4, true, 7}, {4, 6, true, 8}, {4, 7, true, 4},
        {7, 2, true, 5},  // kind 7 shows frame 5 everywhere, not kind + 4
        {7, 3, true, 5}, {7, 8, true, 5},
        {5, 1, false, 0}, {6, 2, false, 0}, {8, 1, false, 0}, {9, 2, false, 0},
        {1, 9, false, 0}, {7, 9, false, 0},
    };
    for (const Case& c : cases) {
        const auto tail = BubbleLayout::tailPlace(c.kind, c.position, 150, 70, 1);
        EXPECT_EQ(tail.shown, c.shown) << c.kind << "@" << c.position;
        if (c.shown) {
            EXPECT_EQ(tail.frame, c.frame) << c.kind << "@" << c.position;
        }
    }
}

class LineBreakTest : public ::testing::Test {
protected:
    void SetUp() override {
        wendmoor::api::utils::Tracer::reset();
        wendmoor::api::utils::Tracer::setLevel(wendmoor::api::utils::Tracer::ALL, false);
        previous = runtime::loop::DebugConsole::setSink([this](const std::string& l) { log.push_back(l); });
    }
    void TearDown() override {
        runtime::loop::DebugConsole::setSink(previous);
        wendmoor::api::utils::Tracer::reset();
    }
    std::vector<std::string> log;
    runtime::loop::DebugConsole::Sink previous;
};

TEST_F(LineBreakTest, LinesUpToTheLimitStayWhole) {
    const std::string at = repeat('a', 20) + " " + repeat('b', 29);  // 50 characters: 500 units
    EXPECT_EQ(broken(measured({at, "short"})), at + "\rshort");
}

TEST_F(LineBreakTest, TheSpaceNearestTheMiddleWinsAndTheLaterOfTwoEquallyNear) {
    // 61 characters, middle index 30 ('b'), spaces at 29 and 31.
    const std::string even = repeat('a', 29) + " b " + repeat('c', 29);
    EXPECT_EQ(broken(measured({even})), repeat('a', 29) + " b\r " + repeat('c', 29));
    // A space just before the middle beats one three after it.
    const std::string before = repeat('a', 29) + " bbb " + repeat('c', 27);  // middle 30; spaces 29, 33
    EXPECT_EQ(broken(measured({before})), repeat('a', 29) + "\r bbb " + repeat('c', 27));
    EXPECT_EQ(log.front(), "ADD LINE BREAKS");
    EXPECT_EQ(log[1], "  Line 0, Width = 610");
    EXPECT_EQ(log[2], "   Length is 61, Center is 30, Split at Index 31");
}

TEST_F(LineBreakTest, AWordTooLongForALineIsBrokenWhereTheLineIsFull) {
    const std::string word = repeat('w', 120);
    EXPECT_EQ(broken(measured({word})), repeat('w', 50) + "\r" + repeat('w', 50) + "\r" + repeat('w', 20));
    // A space only at the very start counts as none.
    EXPECT_EQ(broken(measured({" " + word})), " " + repeat('w', 49) + "\r" + repeat('w', 50) + "\r" + repeat('w', 21));
}

// The lines of a broken text.
std::vector<std::string> linesOf(std::string text) {
    std::vector<std::string> lines;
    text += '\r';
    for (std::size_t end; (end = text.find('\r')) != std::string::npos; text.erase(0, end + 1)) {
        lines.push_back(text.substr(0, end));
    }
    return lines;
}

TEST_F(LineBreakTest, LinesOverTwiceTheLimitWrapEvenlyAndEachLineIsJudgedByItself) {
    // Given line breaks are kept; the long second line wraps at spaces into
    // the four lines it needs, the spaces at the breaks dropped.
    const std::string half = repeat('a', 30) + " " + repeat('b', 30);
    EXPECT_EQ(broken(measured({"Hi", half + " " + half, ""})),
              "Hi\r" + repeat('a', 30) + "\r" + repeat('b', 30) + "\r" + repeat('a', 30) + "\r" + repeat('b', 30) +
                  "\r");
    // Words of 3 to 9 characters, 1,111 units in all: three lines, none far
    // shorter than the others, and a too-long word broken inside them.
    std::string words;
    for (int i = 0; words.size() < 100; ++i) words += (words.empty() ? "" : " ") + repeat('k', 3 + i * 5 % 7);
    words += " " + repeat('z', 60);
    const auto lines = linesOf(broken(measured({words})));
    ASSERT_GE(lines.size(), 4u) << broken(measured({words}));
    double widest = 0, narrowest = 1e9;
    std::string rejoined;
    for (const auto& line : lines) {
        EXPECT_LE(tenPerCharacter(line), BubbleLayout::MAX_LINE_LENGTH) << line;
        EXPECT_NE(line.front(), ' ') << line;
        rejoined += (rejoined.empty() ? "" : " ") + line;
        if (line.find('z') == std::string::npos) {
            widest = std::max(widest, tenPerCharacter(line));
            narrowest = std::min(narrowest, tenPerCharacter(line));
        }
    }
    EXPECT_LE(widest - narrowest, 100) << broken(measured({words}));
    EXPECT_EQ(rejoined.substr(0, words.size() - 61), words.substr(0, words.size() - 61));
}

TEST_F(LineBreakTest, SplitsCountCharactersNotBytes) {
    // "é" takes two bytes; the split index is in characters.
    const std::string line = "ééé ééé";
    EXPECT_EQ(BubbleLayout::splitIndex(U"ééé ééé"), 3u);
    EXPECT_EQ(broken({{line, 600}}), "ééé\r ééé");
}
