/*
 * Drives the text entry screen inside the test process, without real key events. Each test builds
 * a screen on the fixture's game, feeds its stageText by typing, pasting, composing or key events,
 * and then checks the field, the overlay or the text handed to the callback. Screens made by
 * open() report into the shared list "closed", so its size tells how often a close was announced.
 * Delayed work runs when a test moves the fixture's loop forward. Announcing a close does not
 * remove a screen: that takes destroy().
 */
#include <memory>
#include <string>
#include <vector>

#include "TextEntryFixture.h"
#include "customerGame/screens/TextInputScreen.h"
#include "runtime/display/Clip.h"
#include "runtime/display/TextField.h"
#include "runtime/platform/TextEntry.h"
#include "runtime/platform/TextEntryKeyEvent.h"

using customerGame::screens::TextInputScreen;
using runtime::display::Clip;
using runtime::display::TextField;
using runtime::platform::TextEntry;

namespace {

class TextInputScreenTest : public text_entry::TextEntryFixture {
protected:
    // The callback holds a pointer to the fixture and appends to "closed", so two screens opened
    // in one test add to the same list.
    std::shared_ptr<TextInputScreen> open(bool multiline = false, bool card = false, const std::string& start = "") {
        return std::make_shared<TextInputScreen>(
            game.get(), start, [this](const std::string& text) { closed.push_back(text); }, multiline, card);
    }
    // A full key stroke, down and up, as a keyboard would send it.
    static void enter(TextEntry& field) {
        field.keyDown(TextInputScreen::ENTER);
        field.keyUp(TextInputScreen::ENTER);
    }
    std::vector<std::string> closed;
};

}  // namespace

TEST_F(TextInputScreenTest, OpensTheFieldOverTheClipsMarkWithTheKindsLimits) {
    struct Case {
        bool multiline, card;
        const char* title;
        int limit;
    };
    // The length limit depends on both flags, while the title depends on the card flag for
    // single-line fields alone.
    for (const Case c : {Case{false, false, "Type a name", 24}, Case{false, true, "Card text", 36},
                         Case{true, false, "Type your text", 128}, Case{true, true, "Type your text", 768}}) {
        auto screen = open(c.multiline, c.card, "Start");
        auto title = std::dynamic_pointer_cast<TextField>(screen->clip->getChildByName("title_txt"));
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->text(), c.title);
        EXPECT_EQ(screen->stageText->maxChars(), c.limit);
        EXPECT_EQ(screen->stageText->multiline(), c.multiline);
        EXPECT_EQ(screen->clip->parent(), game->gameOverlay.get());
        // The backdrop takes presses over the widest visible area of any screen.
        for (const auto& corner : {runtime::geom::Point{-20, -110}, runtime::geom::Point{340, -110},
                                   runtime::geom::Point{-20, 590}, runtime::geom::Point{340, 590}}) {
            EXPECT_TRUE(screen->clip->hitTestLocal(corner)) << corner.x << "," << corner.y;
        }

        // The field covers name_txt's rectangle in stage pixels (two a unit here).
        auto mark = std::dynamic_pointer_cast<TextField>(screen->clip->getChildByName("name_txt"));
        // The mark is just a placeholder for position and size. It is hidden and takes no mouse
        // input, so it neither shows through the real field nor catches its presses.
        EXPECT_FALSE(mark->visible());
        EXPECT_FALSE(mark->mouseEnabled());
        const auto& port = screen->stageText->viewPort();
        EXPECT_DOUBLE_EQ(port.x, mark->x() * 2);
        EXPECT_DOUBLE_EQ(port.y, mark->y() * 2);
        EXPECT_DOUBLE_EQ(port.width, mark->fieldWidth() * 2);
        EXPECT_DOUBLE_EQ(port.height, mark->fieldHeight() * 2);

        EXPECT_EQ(screen->stageText->stage(), stage.get());
        EXPECT_TRUE(screen->stageText->hasFocus());
        EXPECT_EQ(screen->stageText->fontFamily(), "Bramblyn Regular");
        EXPECT_EQ(screen->stageText->fontSize(), 36);
        EXPECT_EQ(screen->stageText->text(), "Start");
        // Destroying the screen inside the loop matters: the counts below would otherwise include
        // screens from earlier rows.
        screen->destroy();
        EXPECT_EQ(game->gameOverlay->numChildren(), 0);
        EXPECT_EQ(stage->numChildren(), 1);  // only the game module: the field is gone
    }
}

// A window resized while the field is open: the field follows its mark to
// its new place and size on the stage.
TEST_F(TextInputScreenTest, TheFieldFollowsItsMarkWhenTheWindowIsResized) {
    auto screen = open();
    auto mark = std::dynamic_pointer_cast<TextField>(screen->clip->getChildByName("name_txt"));
    game->resizerClip->setScaleX(3);
    game->resizerClip->setScaleY(3);
    game->resizerClip->setX(100);
    // The scale, the offset and upscaleAmount are all changed before the broadcast, because the
    // event is what makes the screen measure its mark again.
    game->upscaleAmount = 3;
    game->apiHelper->broadcastEvent("screenResized");
    const auto& port = screen->stageText->viewPort();
    // The clip's offset of 100 moves the field but does not widen it, so it appears in x and not
    // in the width.
    EXPECT_DOUBLE_EQ(port.x, 100 + mark->x() * 3);
    EXPECT_DOUBLE_EQ(port.y, mark->y() * 3);
    EXPECT_DOUBLE_EQ(port.width, mark->fieldWidth() * 3);
    // The font scales with the stage: 18 units give 36 pixels at scale 2 and 54 at scale 3.
    EXPECT_EQ(screen->stageText->fontSize(), 54);
    screen->destroy();
    game->apiHelper->broadcastEvent("screenResized");  // heard no more
}

TEST_F(TextInputScreenTest, RefusedCharactersStayOutHoweverTheyArrive) {
    // A letter stands on both sides of each tested character, so the result shows exactly which
    // ones were dropped. A single-line field loses the comma, the five separators and the typed
    // line break; a multi-line field keeps the comma and the break.
    const std::string input = "a,b|c{d^e*f~g\nh";
    struct Path {
        const char* name;
        // A plain function pointer is enough because the feeding lambdas capture nothing.
        void (*feed)(TextEntry&, const std::string&);
        const char* single;  // what a single-line field keeps
    };
    const Path paths[] = {
        {"typed",
         [](TextEntry& e, const std::string& s) {
             // Splitting into single bytes works here because the input is plain ASCII.
             for (char c : s) e.typeText(std::string(1, c));
         },
         "abcdefgh"},
        {"pasted", [](TextEntry& e, const std::string& s) { e.paste(s); }, "abcdefg h"},  // a pasted break becomes a space
        {"composed",
         [](TextEntry& e, const std::string& s) {
             // An input method first shows a provisional text and then commits it. The letters
             // must end up in the field once, not once for each step.
             e.compose(s);
             e.typeText(s);
         },
         "abcdefgh"},
    };
    for (const Path& path : paths) {
        auto single = open(false);
        path.feed(*single->stageText, input);
        EXPECT_EQ(single->stageText->text(), path.single) << path.name;
        single->destroy();

        auto multi = open(true);
        path.feed(*multi->stageText, input);
        EXPECT_EQ(multi->stageText->text(), "a,bcdefg\nh") << path.name;
        multi->destroy();
    }
    // The accented letters and marks of the sets are taken.
    auto single = open(false);
    // Passed in one call, since an accented letter takes more than one byte in UTF-8 and must not
    // be split.
    single->stageText->typeText("Zoë & Joé: #1/2!?");
    EXPECT_EQ(single->stageText->text(), "Zoë & Joé: #1/2!?");
    auto multi = open(true);
    multi->stageText->typeText("¿Qué? ¡Sí! 50% ($3) @ 5° \"hi\"");
    EXPECT_EQ(multi->stageText->text(), "¿Qué? ¡Sí! 50% ($3) @ 5° \"hi\"");
}

TEST_F(TextInputScreenTest, TheLengthLimitRefusesTheNextCharacter) {
    struct Case {
        bool multiline, card;
        std::size_t limit;
    };
    for (const Case c : {Case{false, false, 24}, Case{false, true, 36}, Case{true, false, 128}, Case{true, true, 768}}) {
        auto screen = open(c.multiline, c.card);
        // A paste that is too long is cut to the limit, not refused as a whole: 25 characters
        // leave 24 in a plain name field.
        screen->stageText->paste(std::string(c.limit + 1, 'x'));
        EXPECT_EQ(screen->stageText->text().size(), c.limit);
        screen->stageText->typeText("y");
        EXPECT_EQ(screen->stageText->text().size(), c.limit);
        screen->destroy();
    }
    // The starting text is shown as it is, even over the limit.
    auto longStart = open(false, false, std::string(30, 'n'));
    // The limit here is 24, yet the 30 starting characters stay.
    EXPECT_EQ(longStart->stageText->text().size(), 30u);
}

TEST_F(TextInputScreenTest, EnterClosesOnceHalfASecondAfterTheFirstPress) {
    auto screen = open(false);
    screen->stageText->typeText("Bob");
    // The first ENTER starts the half second. The second comes at 100 ms and must not restart it:
    // at 499 ms nothing has closed, and at 500 ms the text arrives. A restarted wait would end at
    // 600 ms.
    enter(*screen->stageText);
    loop.advance(100);
    enter(*screen->stageText);
    loop.advance(399);
    EXPECT_TRUE(closed.empty());
    loop.advance(1);
    EXPECT_EQ(closed, std::vector<std::string>{"Bob"});
    // Another full second shows that the second ENTER did not queue a close of its own.
    loop.advance(1000);
    EXPECT_EQ(closed.size(), 1u);

    // On a multi-line field ENTER is a line break, not a close.
    auto multi = open(true);
    multi->stageText->typeText("a");
    enter(*multi->stageText);
    multi->stageText->typeText("b");
    loop.advance(1000);
    EXPECT_EQ(closed.size(), 1u);
    EXPECT_EQ(multi->stageText->text(), "a\nb");
}

TEST_F(TextInputScreenTest, DestroyStopsThePendingCloseAndTheFocusRequest) {
    auto screen = open(false);
    enter(*screen->stageText);
    // At 50 ms both the delayed close and the focus request are still waiting, so destroy() has to
    // cancel the two of them.
    loop.advance(50);
    screen->destroy();
    loop.advance(1000);
    EXPECT_TRUE(closed.empty());
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "FOCUS"), 0);
    // The focused entry is reached through a static call, so it must be cleared here or it would
    // point at a field that is gone.
    EXPECT_EQ(TextEntry::focused(), nullptr);
    screen->destroy();  // a second time: nothing

    auto other = open(false);
    // The counterpart of the check above: a screen left open for 100 ms does send its single focus
    // request.
    loop.advance(100);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "FOCUS"), 1);
}

TEST_F(TextInputScreenTest, APressOutsideTheFieldClosesAndGoesNoFurther) {
    auto screen = open(true);
    bool reachedBelow = false;
    // The overlay is the parent of the screen's clip, so a press that the screen let through would
    // bubble up to this listener.
    game->gameOverlay->addEventListener(runtime::events::PointerEvent::POINTER_DOWN,
                                        [&](runtime::events::Event&) { reachedBelow = true; });
    press(screen->clip->getChildByName("done_btn"));
    EXPECT_EQ(closed, std::vector<std::string>{""});  // an empty field closes with an empty text
    EXPECT_FALSE(reachedBelow);

    // A press on the field itself only places the caret.
    press(screen->stageText->node());
    EXPECT_EQ(closed.size(), 1u);

    // The screen stays open until its owner destroys it; each press calls again.
    screen->stageText->typeText("Hi");
    press(screen->clip);
    EXPECT_EQ(closed.back(), "Hi");
}

TEST_F(TextInputScreenTest, TheCallbackMayDestroyTheScreen) {
    // The lambda below captures this variable by reference, because the pointer gets its value
    // only after the screen has been built. A copy taken at that moment would be empty.
    std::shared_ptr<TextInputScreen> screen;
    screen = std::make_shared<TextInputScreen>(
        game.get(), "Zed",
        [&](const std::string& text) {
            closed.push_back(text);
            screen->destroy();
            screen.reset();
        });
    // Keeps the clip alive on its own, since the callback drops the test's pointer to the screen
    // while the press is still being handled and the last check needs the clip.
    auto clip = screen->clip;
    press(clip);
    EXPECT_EQ(closed, std::vector<std::string>{"Zed"});
    EXPECT_EQ(screen, nullptr);
    EXPECT_EQ(clip->parent(), nullptr);
}

TEST_F(TextInputScreenTest, CurlyQuotesTheEllipsisAndDashesBecomePlain) {
    // Both dashes turn into one hyphen and the ellipsis into three dots, so the text can grow. The
    // line break and the two spaces after it must come through unchanged.
    const std::string typographic = "\u2018a\u2019 \u201Cb\u201D c\u2026 d\u2013e\u2014f\r\n  G";
    EXPECT_EQ(TextInputScreen::replaceSmartQuotes(typographic), "'a' \"b\" c... d-e-f\r\n  G");
    // The starting text is handed back the same way.
    auto screen = open(true, false, typographic);
    press(screen->clip);
    EXPECT_EQ(closed, std::vector<std::string>{"'a' \"b\" c... d-e-f\r\n  G"});
}
