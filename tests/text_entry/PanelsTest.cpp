/*
 * Tests the text panel and the finish panel together with the text entry screen they open. A test
 * shows a panel, presses its text box or save button, types into the entry and closes it, then
 * compares the bus notices and payloads the fixture captured with what the panel shows. Delays run
 * on the fixture's manual clock, so the tests step to just before and exactly onto the moment a
 * timer is due.
 */
#include <memory>
#include <string>
#include <vector>

#include "TextEntryFixture.h"
#include "customerGame/models/FinishPanel.h"
#include "customerGame/models/TextPanel.h"
#include "customerGame/screens/TextInputScreen.h"
#include "runtime/display/Clip.h"
#include "runtime/display/TextField.h"
#include "runtime/platform/TextEntry.h"

using customerGame::models::FinishPanel;
using customerGame::models::TextPanel;
using runtime::display::Clip;
using runtime::display::Container;
using runtime::display::TextField;

namespace {

class PanelsTest : public text_entry::TextEntryFixture {
protected:
    // Follows the names down from the clip, one level for each. A name that is not found makes the
    // result null and ends the walk; every node before the last has to be a container.
    static std::shared_ptr<runtime::display::DisplayObject> child(const std::shared_ptr<Clip>& clip,
                                                                  std::initializer_list<const char*> path) {
        std::shared_ptr<runtime::display::DisplayObject> node = clip;
        for (const char* name : path) node = node ? node->asContainer()->getChildByName(name) : nullptr;
        return node;
    }
    static std::string shown(const std::shared_ptr<Clip>& clip, const char* field) {
        auto text = std::dynamic_pointer_cast<TextField>(child(clip, {"textbox", field}));
        return text ? text->text() : "<none>";
    }
    // Types into the open entry and presses outside the field.
    template <class Panel>
    static void closeEntry(Panel& panel, const std::string& typed) {
        // ASSERT leaves only this helper, not the test that called it, and it needs a function
        // that returns void.
        ASSERT_NE(panel.inputScreen, nullptr);
        panel.inputScreen->stageText->setText(typed);
        press(panel.inputScreen->clip);
    }

    // Stands in for the owner that the panels attach themselves to, so a test can see them arrive
    // and leave.
    std::shared_ptr<Container> menu = std::make_shared<Container>();
};

}  // namespace

TEST_F(PanelsTest, TextPanelOpensTheEntryAndSendsTheNewText) {
    auto panel = std::make_shared<TextPanel>(game.get(), menu, 20, 35);
    EXPECT_EQ(panel->clip->parent(), menu.get());
    EXPECT_DOUBLE_EQ(panel->clip->y(), 35);
    panel->showPanel("Hey!");
    EXPECT_EQ(shown(panel->clip, "bubble_txt"), "Hey!");

    press(child(panel->clip, {"textbox"}));
    EXPECT_EQ(notices, std::vector<std::string>{"openedTextInput"});
    ASSERT_NE(panel->inputScreen, nullptr);
    EXPECT_TRUE(panel->inputScreen->multiline);
    EXPECT_EQ(panel->inputScreen->stageText->text(), "Hey!");
    EXPECT_TRUE(panel->isEditingText);

    // The panel lets go of its entry when it closes, so the clip is held here to check afterwards
    // that it also left its parent.
    auto screenClip = panel->inputScreen->clip;
    closeEntry(*panel, "");  // an empty text is taken as it is
    EXPECT_EQ(count("changeText"), 1);
    EXPECT_EQ(payloads, std::vector<std::string>{""});
    EXPECT_EQ(panel->useText, "");
    EXPECT_EQ(shown(panel->clip, "bubble_txt"), "");
    EXPECT_EQ(panel->inputScreen, nullptr);
    EXPECT_EQ(screenClip->parent(), nullptr);
    // Presses on the scene stay ignored for 100 ms after the entry closed.
    EXPECT_TRUE(panel->isEditingText);
    loop.advance(99);
    EXPECT_TRUE(panel->isEditingText);
    loop.advance(1);
    EXPECT_FALSE(panel->isEditingText);
}

TEST_F(PanelsTest, ShortCardTextPanelOpensASingleLineCardEntryAtOnce) {
    auto panel = std::make_shared<TextPanel>(game.get(), menu, 0, 35, true, true);
    auto well = std::dynamic_pointer_cast<TextField>(child(panel->clip, {"textbox", "bubble_txt"}));
    ASSERT_NE(well, nullptr);
    EXPECT_FALSE(well->multiline());  // the short panel's art
    // The second argument opens the entry at once, with no press on the text box.
    panel->showPanel("Oakvale", true);
    ASSERT_NE(panel->inputScreen, nullptr);
    EXPECT_FALSE(panel->inputScreen->multiline);
    EXPECT_TRUE(panel->inputScreen->isTrovecard);
    // The limit is 36 characters, so the 13 of "Oakvale Hills" come back whole.
    EXPECT_EQ(panel->inputScreen->stageText->maxChars(), 36);
    closeEntry(*panel, "Oakvale Hills");
    EXPECT_EQ(panel->useText, "Oakvale Hills");
}

TEST_F(PanelsTest, DestroyingATextPanelClosesItsEntryWithoutSendingAndStopsItsTimer) {
    auto panel = std::make_shared<TextPanel>(game.get(), menu, 0, 35);
    panel->showPanel("Hi", true);
    auto screenClip = panel->inputScreen->clip;
    panel->destroy();
    EXPECT_EQ(screenClip->parent(), nullptr);
    EXPECT_EQ(count("changeText"), 0);
    EXPECT_EQ(menu->numChildren(), 0);

    auto closing = std::make_shared<TextPanel>(game.get(), menu, 0, 35);
    closing->showPanel("Hi", true);
    closeEntry(*closing, "Bye");
    // Destroyed inside the 100 ms after closing, while the timer is still pending. The flag
    // staying true after 200 ms shows the timer never ran, and the test's own pointer keeps the
    // panel readable.
    closing->destroy();
    loop.advance(200);  // the stopped timer does not touch the panel
    EXPECT_TRUE(closing->isEditingText);
}

TEST_F(PanelsTest, FinishPanelSendsTheShownNameForABlankEntry) {
    struct Case {
        const char* shownName;  // what the owner shows ("" for none)
        const char* typed;
        const char* sent;
    };
    // A blank entry, empty or only spaces, sends the name that was shown before, or "NO NAME YET"
    // if there was none. So " " typed over "My Scene" sends "My Scene".
    const Case cases[] = {
        {"", "", "NO NAME YET"},
        {"NAME HIM...", "   ", "NAME HIM..."},
        {"NAME HER...", "", "NAME HER..."},
        {"My Scene", " ", "My Scene"},
        {"Bob", "  Robert  ", "  Robert  "},  // spaces round a name are kept
    };
    for (const Case& c : cases) {
        // The fixture's lists grow over the whole test, and each pass compares them in full, so
        // they start empty every time.
        notices.clear();
        payloads.clear();
        auto panel = std::make_shared<FinishPanel>(game.get(), menu, 20, 35);
        panel->showPanel(c.shownName);
        // The first character of an empty string is the zero terminator, so this picks the
        // placeholder when the owner shows no name.
        const std::string start = *c.shownName ? c.shownName : "NO NAME YET";
        EXPECT_EQ(shown(panel->clip, "name_txt"), start);
        press(child(panel->clip, {"textbox"}));
        ASSERT_NE(panel->inputScreen, nullptr);
        EXPECT_FALSE(panel->inputScreen->multiline);
        EXPECT_EQ(panel->inputScreen->stageText->text(), start);
        closeEntry(*panel, c.typed);
        // The order matters: showing the panel, pressing the box, closing the entry. Only the last
        // carries text, hence the single payload.
        EXPECT_EQ(notices, (std::vector<std::string>{"showFinishPanel", "openedTextInput", "changeName"}));
        EXPECT_EQ(panel->useName, c.sent);
        EXPECT_EQ(payloads, std::vector<std::string>{c.sent});
        EXPECT_EQ(shown(panel->clip, "name_txt"), c.sent);
        EXPECT_EQ(panel->inputScreen, nullptr);
        panel->destroy();
    }
}

TEST_F(PanelsTest, FinishPanelNameIsFittedAndShownAgainOnEveryShow) {
    auto panel = std::make_shared<FinishPanel>(game.get(), menu, 20, 35);
    panel->showPanel("A very long name for a scene title");
    auto field = std::dynamic_pointer_cast<TextField>(child(panel->clip, {"textbox", "name_txt"}));
    EXPECT_LT(field->getTextFormat().size, 18);  // shrunk to fit its box
    EXPECT_LE(field->textWidth() + 4, field->fieldWidth());
    // Fitting has to start again from full size on each show, or a short name would keep the size
    // the long one was shrunk to.
    panel->showPanel("Bo");
    EXPECT_EQ(field->getTextFormat().size, 18);
    EXPECT_DOUBLE_EQ(field->y(), 5);
    EXPECT_EQ(count("showFinishPanel"), 2);
    panel->hidePanel();
    EXPECT_FALSE(panel->clip->visible());
    panel->showPanel("Bo");
    EXPECT_TRUE(panel->clip->visible());
}

TEST_F(PanelsTest, SaveSendsClickedFinishAfterSeventyMillisecondsOrNeverOnceDestroyed) {
    auto panel = std::make_shared<FinishPanel>(game.get(), menu, 20, 35);
    panel->showPanel("Bob");
    press(child(panel->clip, {"save_btn"}));
    EXPECT_FALSE(child(panel->clip, {"save_btn"})->visible());  // no second tap
    EXPECT_FALSE(child(panel->clip, {"textbox"})->visible());
    // At 69 ms nothing may have been sent and at 70 ms exactly one notice. The further 500 ms show
    // that the timer does not repeat.
    loop.advance(69);
    EXPECT_EQ(count("clickedFinish"), 0);
    loop.advance(1);
    EXPECT_EQ(count("clickedFinish"), 1);
    loop.advance(500);
    EXPECT_EQ(count("clickedFinish"), 1);

    auto leaving = std::make_shared<FinishPanel>(game.get(), menu, 20, 35);
    leaving->showPanel("Bob");
    press(child(leaving->clip, {"save_btn"}));
    loop.advance(30);
    // Leaving 30 ms into the 70 ms wait cancels the notice, so the count stays at the 1 sent by
    // the first panel.
    leaving->destroy();
    loop.advance(500);
    EXPECT_EQ(count("clickedFinish"), 1);
}
