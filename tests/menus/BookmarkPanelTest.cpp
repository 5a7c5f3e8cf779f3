/*
 * Checks which events a bookmark panel sends for its buttons, and that deleting needs a second
 * step. Presses land on the middle of a button as found in the display tree, and listeners on
 * apiHelper turn each bookmark event into a line of text. The tests compare that list whole, so a
 * missing, extra or misplaced event fails them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../widgets/WidgetFixture.h"
#include "customerGame/events/BookmarkEvent.h"
#include "customerGame/models/BookmarkPanel.h"
#include "customerGame/screens/PopupScreen.h"
#include "runtime/display/Clip.h"

using customerGame::events::BookmarkEvent;
using customerGame::models::BookmarkPanel;

namespace {

class BookmarkPanels : public widgets_test::WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        game->gameOverlay = std::make_shared<runtime::display::Container>();
        game->resizerClip->addChild(game->gameOverlay);
        for (const auto& type : {BookmarkEvent::CONFIRM_BOOKMARK, BookmarkEvent::CANCEL_BOOKMARK,
                                 BookmarkEvent::DELETE_BOOKMARK}) {
            game->apiHelper->addEventListener(type, [this](runtime::events::Event& e) {
                auto& b = dynamic_cast<BookmarkEvent&>(e);
                // Stored as type, space and ID, such as "deleteBookmark 42", with "none" standing
                // in when the event carries no ID.
                sent.push_back(b.type() + " " + b.bookmarkID.value_or("none"));
            });
        }
    }
    std::shared_ptr<runtime::display::DisplayObject> part(BookmarkPanel& panel, const char* name) {
        // Goes through the panel's clip, so use it only while the panel still has one.
        return panel.clip->getChildByName(name);
    }
    // A press on the middle of a panel button, in design units.
    void press(BookmarkPanel& panel, const char* name) {
        auto b = part(panel, name);
        const auto r = b->getBounds(game->gameStage.get());
        down(r.x + r.width / 2, r.y + r.height / 2);
        up(r.x + r.width / 2, r.y + r.height / 2);
    }
    std::vector<std::string> sent;
};

TEST_F(BookmarkPanels, WithoutTrashTwoButtonsShareTheWidthAndOnlyConfirmOrCancelGoOut) {
    // The last argument turns the trash button off; the other test leaves it out and gets the
    // button.
    auto panel = std::make_shared<BookmarkPanel>(game.get(), game->gameStage, 0, 35, "1766851200123", false);
    EXPECT_FALSE(part(*panel, "trash_btn")->visible());
    EXPECT_DOUBLE_EQ(part(*panel, "back_btn")->x(), 75);
    EXPECT_DOUBLE_EQ(part(*panel, "confirm_btn")->x(), 186);
    // Called directly because the button is hidden; even so no popup may open.
    panel->clickTrash();
    EXPECT_EQ(game->popupScreen, nullptr);
    press(*panel, "back_btn");
    press(*panel, "confirm_btn");
    // The panel stays usable after back_btn, so the second press still gets through, and the
    // events arrive in the order of the presses.
    EXPECT_EQ(sent, (std::vector<std::string>{"cancelBookmark 1766851200123", "confirmBookmark 1766851200123"}));
    // One sound for each of the two presses; the refused clickTrash() adds none.
    EXPECT_EQ(sounds->plays, 2);
    panel->destroy();
    EXPECT_EQ(game->gameStage->numChildren(), 0);
}

TEST_F(BookmarkPanels, TrashAsksFirstAndYesSendsOneDelete) {
    auto panel = std::make_shared<BookmarkPanel>(game.get(), game->gameStage, 0, 35, "42");
    EXPECT_TRUE(part(*panel, "trash_btn")->visible());
    press(*panel, "trash_btn");
    ASSERT_NE(game->popupScreen, nullptr);
    // Opening the popup must not send the delete; that waits for the answer.
    EXPECT_TRUE(sent.empty());
    // No: the popup goes, the panel stays and nothing is sent.
    game->removePopupScreen();
    EXPECT_TRUE(sent.empty());
    EXPECT_NE(panel->clip, nullptr);

    press(*panel, "trash_btn");
    ASSERT_NE(game->popupScreen, nullptr);
    // Runs the popup's confirm callback in place of a press on its yes button.
    game->popupScreen->confirmFunction();
    // Trash was pressed twice but confirmed once, so exactly one delete goes out.
    EXPECT_EQ(sent, (std::vector<std::string>{"deleteBookmark 42"}));
    panel->destroy();
}

}  // namespace
