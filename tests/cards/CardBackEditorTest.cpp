/*
 * Drives the editor for the texts on a card's back and checks what it shows and what reaches the
 * stored card. A test opens the editor on a freshly built record, presses a button on the card to
 * open a section's panel, and ends the entry by calling the input screen's close function with the
 * text. Finishing is a broadcast event; the clock must then tick until the preview has replaced
 * the editor, and only after that is the stored card read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "CardFixture.h"
#include "customerGame/models/FinishPanel.h"
#include "customerGame/models/TextPanel.h"
#include "customerGame/models/TrovecardHUD.h"
#include "customerGame/screens/PopupScreen.h"
#include "customerGame/screens/TextInputScreen.h"
#include "runtime/display/Clip.h"
#include "runtime/display/TextField.h"
#include "runtime/events/PointerEvent.h"

using customerGame::screens::TrovecardTextEditorScreen;

namespace {

// open() must run before the other helpers, because field() and tapCard() look up their targets
// inside the editor it sets.
class CardBackEditor : public cards_test::CardFixture {
protected:
    // The editor for the preview's default card of the Tavi.
    void open() {
        customerGame::data::TrovecardData card;
        card.workerID = workerID;
        card.addTavi(workerID, 145, 260, 1.25, 0, 539, 1, 1, std::string("snapshot"));
        cardObj = card.getDataToSave();
        // The editor is opened from the card's saved form. The record is passed by address, so it
        // is a member and outlives this call.
        game->showTrovecardTextEditorScreen(&cardObj);
        editor = game->trovecardTextEditorScreen;
        ASSERT_NE(editor, nullptr);
    }
    std::shared_ptr<runtime::display::TextField> field(const char* name) const {
        auto text = std::dynamic_pointer_cast<runtime::display::Container>(editor->previewClipBack->getChildByName("textclip"));
        // The cast gives null for a child that is not a text field, so callers must name one
        // inside "textclip".
        return std::dynamic_pointer_cast<runtime::display::TextField>(text->getChildByName(name));
    }
    void tapCard(const char* button) {
        auto buttons = std::dynamic_pointer_cast<runtime::display::Container>(editor->previewClipBack->getChildByName("buttonclip"));
        // The press alone switches the section, so no release is sent.
        runtime::events::PointerEvent down(runtime::events::PointerEvent::POINTER_DOWN, 0, 0, 0);
        buttons->getChildByName(button)->dispatchEvent(down);
    }
    // Closes the open entry of the current text panel with `text`.
    void type(const std::shared_ptr<customerGame::models::TextPanel>& panel, const std::string& text) {
        // An entry is there to close only once the panel has opened one; the info panel shown at
        // the start has none.
        ASSERT_TRUE(panel && panel->inputScreen);
        panel->inputScreen->closeFunction(text);
    }
    void waitForPreview() {
        // Ticks one at a time and stops as soon as a preview exists, after 300 ticks at the
        // latest. A preview left from earlier would end the wait at once.
        for (int i = 0; i < 300 && !game->trovecardPreviewScreen; ++i) backend.runTicks(1);
        ASSERT_NE(game->trovecardPreviewScreen, nullptr);
        EXPECT_EQ(game->trovecardTextEditorScreen, nullptr);
    }
    customerGame::data::RecordObject cardObj;
    // Shared ownership keeps the editor readable after the game has dropped its own pointer, so
    // that pointer is the one to test for closing.
    std::shared_ptr<TrovecardTextEditorScreen> editor;
};

// Opening a section must clear the panel of the one before, so the null checks matter as much as
// the checks on the new panel.
TEST_F(CardBackEditor, OpensOnInfoAndShowsOnePanelAtATime) {
    open();
    auto& hud = *editor->hud;
    EXPECT_EQ(hud.currentSection, "info");
    ASSERT_NE(hud.infoPanel, nullptr);
    EXPECT_EQ(hud.infoPanel->useText, "This character was created in Mirthwick!");
    EXPECT_EQ(hud.infoPanel->inputScreen, nullptr);
    EXPECT_EQ(field("name_txt")->text(), "Pipkin");

    // A tap on the current text on the card opens a fresh panel with its entry.
    auto first = hud.infoPanel;
    tapCard("info_btn");
    // Compares the panels themselves, not their texts: the section stays "info", yet the tap must
    // replace the panel.
    EXPECT_NE(hud.infoPanel, first);
    EXPECT_NE(hud.infoPanel->inputScreen, nullptr);

    tapCard("hometown_btn");
    EXPECT_EQ(hud.currentSection, "hometown");
    EXPECT_EQ(hud.infoPanel, nullptr);
    ASSERT_NE(hud.hometownPanel, nullptr);

    // First appearance: the finish panel with its single-line entry open.
    tapCard("firstappearance_btn");
    EXPECT_EQ(hud.currentSection, "finish");
    EXPECT_EQ(hud.hometownPanel, nullptr);
    ASSERT_NE(hud.finishPanel, nullptr);
    ASSERT_NE(hud.finishPanel->inputScreen, nullptr);
    EXPECT_FALSE(hud.finishPanel->inputScreen->multiline);
    EXPECT_EQ(hud.finishPanel->useName, "Mirthwick");
}

// The two fields treat blank input differently: an empty home town is a valid choice and replaces
// the old text, while a first appearance of spaces only is dropped.
TEST_F(CardBackEditor, EmptyHomeTownIsStoredAndABlankFirstAppearanceKeepsTheOld) {
    open();
    tapCard("hometown_btn");
    type(editor->hud->hometownPanel, "");
    EXPECT_EQ(editor->trovecardData.hometownText, "");
    EXPECT_EQ(field("hometown_txt")->text(), "");

    tapCard("firstappearance_btn");
    editor->hud->finishPanel->inputScreen->closeFunction("   ");
    EXPECT_EQ(editor->trovecardData.firstAppearanceText, "Mirthwick");

    // The store is read only after the wait, since finishing may take several ticks.
    game->apiHelper->broadcastEvent("clickedFinish");
    waitForPreview();
    auto stored = storedCard();
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->hometownText, "");
    EXPECT_EQ(stored->firstAppearanceText, "Mirthwick");
    ASSERT_TRUE(stored->tavi.has_value());
    // Editing texts must carry the Tavi's clothing data from open() through to the stored card
    // unchanged.
    EXPECT_EQ(stored->tavi->clothingData, std::string("snapshot"));
}

// The size must be worked out from TEXT_SIZE for every entry. Starting from the last shrunk size
// would leave "Cook" small.
TEST_F(CardBackEditor, AShortTextAfterALongOneGrowsBackToFullSize) {
    open();
    tapCard("occupation_btn");
    type(editor->hud->occupationPanel, "Professional underwater basket weaver");
    const double shrunk = field("occupation_txt")->getTextFormat().size;
    EXPECT_LT(shrunk, TrovecardTextEditorScreen::TEXT_SIZE);
    tapCard("occupation_btn");
    type(editor->hud->occupationPanel, "Cook");
    EXPECT_EQ(field("occupation_txt")->getTextFormat().size, TrovecardTextEditorScreen::TEXT_SIZE);
    EXPECT_EQ(field("occupation_txt")->numLines(), 1);
    // Back on one line, the field must also return to its normal row at 240.
    EXPECT_EQ(field("occupation_txt")->y(), 240);
    EXPECT_EQ(editor->trovecardData.occupationText, "Cook");
}

// A long text in a half-width well: rather than shrink to a size nobody can
// read, it takes two lines of about even width inside its box; a text that
// two lines cannot help (one long word) shrinks on one line.
TEST_F(CardBackEditor, ALongTextTakesTwoEvenLinesInItsBox) {
    struct Case {
        const char* text;
        int lines;
    };
    const Case cases[] = {{"Little Puddingstone by the Sea Walls", 2},
                          {"Wide Whistling Windmill Wharf Wheels", 2},
                          {"Llanfairpwllgwyngyllgogerychwyrndrob", 1},
                          {"Orrowby", 1}};
    // One editor serves all the cases, so each text is laid out in the field the last one left.
    // "Orrowby" comes last on purpose for the checks after the loop: it follows a shrunk word and
    // must regain full size.
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        tapCard("hometown_btn");
        type(editor->hud->hometownPanel, c.text);
        auto f = field("hometown_txt");
        ASSERT_EQ(f->numLines(), c.lines);
        // Every line inside the box, at its row.
        EXPECT_LE(f->textWidth() + 4, f->fieldWidth());
        EXPECT_LE(f->textHeight() + 4, f->fieldHeight());
        EXPECT_GE(f->y(), 240);
        // The field may move down from 240, but the text must end within the box that starts
        // there. With a height of 40 and the field at 246, the text may be 34 high.
        EXPECT_LE(f->y() + f->textHeight(), 240 + f->fieldHeight());
        if (c.lines == 2) {
            // As large as the captions over the wells (one line would be
            // smaller), and no half much wider than the other.
            EXPECT_GE(f->getTextFormat().size, 18);
            const double a = f->getLineBounds(0).width, b = f->getLineBounds(1).width;
            EXPECT_LT(std::max(a, b), 1.6 * std::min(a, b));
        }
    }
    EXPECT_EQ(editor->trovecardData.hometownText, "Orrowby");
    EXPECT_EQ(field("hometown_txt")->getTextFormat().size, TrovecardTextEditorScreen::TEXT_SIZE);
}

// Both ways out lead to the preview, so its appearance alone does not prove a save; the stored
// card and the count do.
TEST_F(CardBackEditor, SaveOfAnUnchangedCardAppendsItAndBackStoresNothing) {
    open();
    editor->hud->chooseSection("back", true, false);  // the back tab asks first
    ASSERT_NE(game->popupScreen, nullptr);
    editor->clickConfirmBack();
    waitForPreview();
    EXPECT_FALSE(storedCard().has_value());

    // The preview from the first half must go, or the next waitForPreview() would return without
    // ticking.
    game->removeTrovecardPreviewScreen();
    open();
    // Counted after leaving by the back tab, so the difference belongs to the finish alone.
    const int before = game->trovecardManager->getTotalTrovecards();
    game->apiHelper->broadcastEvent("clickedFinish");
    waitForPreview();
    EXPECT_EQ(game->trovecardManager->getTotalTrovecards(), before + 1);
    ASSERT_TRUE(storedCard().has_value());
    // open() sets no home town, so this is the default text, stored although nobody typed it.
    EXPECT_EQ(storedCard()->hometownText, "Orrowby");
}

}  // namespace
