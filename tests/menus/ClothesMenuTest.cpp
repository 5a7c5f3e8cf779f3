/*
 * Exercises the clothes menu over real clothing data: which tabs and garments it lists, how
 * filters and tint colours are kept or forgotten, and what it tells its owner. The menu edits the
 * fixture's record through a pointer, and listeners on apiHelper append what it sends to sent, a
 * list inherited from the base fixture. A test fills record first, since open() builds the menu
 * from it, then switches sections with show() and reads sent, the lists or the colour sets. Tests
 * that count events clear sent after the setup steps, because opening and switching send events
 * too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../strips/ClothingArtStandIn.h"
#include "../strips/StripsFixture.h"
#include "customerGame/data/ClothingData.h"
#include "customerGame/data/TintGroupsColorSet.h"
#include "customerGame/data/WorkerData.h"
#include "customerGame/events/ColorEvent.h"
#include "customerGame/managers/BookmarkManager.h"
#include "customerGame/managers/TaviManager.h"
#include "customerGame/models/BookmarkPanel.h"
#include "customerGame/models/ClothesHUD.h"
#include "customerGame/models/FinishPanel.h"
#include "customerGame/models/MenuTab.h"
#include "customerGame/models/ScrollingBookmarkSet.h"
#include "customerGame/models/ScrollingClothingSet.h"
#include "runtime/display/Clip.h"

using customerGame::data::ClothingData;
using customerGame::data::ClothingItem;
using customerGame::data::WorkerData;
using customerGame::events::ChangeClothingEvent;
using customerGame::models::ClothesHUD;

namespace {

// A clothes menu on the default Tavi, garments without art drawn as stand-ins,
// and every event it or its strips send recorded in order.
class ClothesMenu : public strips_test::StripsFixture {
protected:
    void SetUp() override {
        StripsFixture::SetUp();
        game->OFFSCREEN_BOTTOM = 480;
        game->gameOverlay = std::make_shared<runtime::display::Container>();
        game->resizerClip->addChild(game->gameOverlay);
        game->clothingData = std::make_shared<ClothingData>(game.get());
        game->taviManager = std::make_shared<customerGame::managers::TaviManager>(game.get());
        game->bookmarkManager = std::make_shared<customerGame::managers::BookmarkManager>(game.get());
        using customerGame::events::BookmarkEvent;
        for (const auto& type : {ChangeClothingEvent::CHANGE_CLOTHING, ChangeClothingEvent::CHANGE_SECTION}) {
            game->apiHelper->addEventListener(type, [this](runtime::events::Event& e) {
                auto& c = dynamic_cast<ChangeClothingEvent&>(e);
                // Entries hold type, category, sku and clothing type in that order; the empty
                // second place is the category, which only the scroller request fills.
                sent.push_back({c.type(), std::nullopt, c.sku, c.clothingType});
            });
        }
        for (const auto& type : {BookmarkEvent::CANCEL_BOOKMARK, BookmarkEvent::CONFIRM_BOOKMARK,
                                 BookmarkEvent::SAVE_BOOKMARK}) {
            game->apiHelper->addEventListener(type, [this](runtime::events::Event& e) {
                // The bookmark ID goes into the sku place, so tests read it back as sku.
                sent.push_back({e.type(), std::nullopt, dynamic_cast<BookmarkEvent&>(e).bookmarkID, std::nullopt});
            });
        }
        game->apiHelper->addEventListener("changedColor", [this](runtime::events::Event& e) {
            sent.push_back({e.type(), std::nullopt, std::nullopt, std::nullopt});
        });
        game->apiHelper->addEventListener(customerGame::events::ShowScrollerEvent::SHOW_SCROLLER,
                                          [this](runtime::events::Event& e) {
                                              auto& s = dynamic_cast<customerGame::events::ShowScrollerEvent&>(e);
                                              sent.push_back({s.type(), s.category, s.sku, std::nullopt});
                                          });
    }
    void TearDown() override {
        // Needed before the base teardown, as the menu holds raw pointers to the game and to
        // record. The last test has already destroyed its menu, so a repeated destroy must do no
        // harm.
        if (menu) menu->destroy();
        StripsFixture::TearDown();
    }

    // Builds (and shows) the menu, adding stand-in art for any garment it draws that has none yet.
    void open(bool inScene = false) {
        art.run([&] {
            // Taken down first, so the old menu no longer listens while its successor is being
            // built.
            if (menu) menu->destroy();
            menu = std::make_shared<ClothesHUD>(game.get(), game->gameStage, &record, inScene);
        });
    }
    // fromClick stands for a tap on the tab: returning to the shirts with it resets the filter,
    // and without it the filter stays. Showing the bookmarks with fromEvent set greys out the save
    // entry.
    void show(const std::string& section, bool fromClick = false, bool fromEvent = false) {
        art.run([&] { menu->setSection(section, fromClick, fromEvent); });
    }
    // Gives the slot's entries as text, the none entry as an empty string. An unknown slot makes
    // at() throw.
    std::vector<std::string> list(const std::string& slot) const {
        std::vector<std::string> out;
        for (const auto& v : *menu->available.at(slot)) out.push_back(v.toText());
        return out;
    }
    std::vector<std::string> tabs(const std::vector<std::shared_ptr<customerGame::models::MenuTab>>& row) const {
        std::vector<std::string> out;
        for (const auto& tab : row) out.push_back(tab->type);
        return out;
    }
    // Searches from the back for the newest event of a type and gives null if there is none. The
    // pointer leads into sent itself, so read it before sent is cleared or grows.
    const strips_test::Sent* last(const std::string& type) const {
        for (auto it = sent.rbegin(); it != sent.rend(); ++it) {
            if (it->type == type) return &*it;
        }
        return nullptr;
    }

    WorkerData record;
    std::shared_ptr<ClothesHUD> menu;
    strips_test::ClothingArtStandIn art;
};

TEST_F(ClothesMenu, OpensOnTheShirtWithTheWornItemSelectedAndOptionalSlotsLedByNone) {
    open();
    EXPECT_EQ(tabs(menu->topTabs), (std::vector<std::string>{"shirt", "pants", "jacket", "shoes", "hat", "finish"}));
    EXPECT_EQ(tabs(menu->bottomTabs), (std::vector<std::string>{"acca", "accb", "accc", "accd", "bookmarked"}));
    for (const auto& slot : ClothesHUD::slots()) {
        // Tests both directions: an optional slot must start with the empty entry, and a required
        // slot must not.
        EXPECT_EQ(list(slot).front().empty(), ClothesHUD::isOptionalSlot(slot)) << slot;
    }
    ASSERT_NE(menu->scroller, nullptr);
    const int worn = menu->positionInList("shirt", record.shirt);
    ASSERT_GE(worn, 0);
    EXPECT_DOUBLE_EQ(menu->scroller->selectedPanelIndex, worn);
    // Being selected is not enough; the worn item must also be among the panels the strip holds at
    // the moment.
    EXPECT_NE(std::find(menu->scroller->panelIndexes.begin(), menu->scroller->panelIndexes.end(), worn),
              menu->scroller->panelIndexes.end());
    ASSERT_NE(last("changeClothesSection"), nullptr);
    EXPECT_EQ(last("changeClothesSection")->sku, record.shirt);
    EXPECT_EQ(last("changeClothesSection")->clothingType, "shirt");
    // The worn colours are remembered at the worn item's position.
    const auto* shirt = game->clothingData->getItemFromSKU(record.shirt).get();
    ASSERT_TRUE(shirt->isTinting());
    // Colour sets are keyed by channel and list position, so what is stored for channel 1 at the
    // worn position must equal the colour coded in the worn SKU.
    EXPECT_EQ(menu->colorSetFor("shirt")->get(1, worn), game->clothingData->getColorFromSKU(record.shirt, 1));

    // An empty jacket slot selects the none entry and names the empty SKU.
    show("jacket", true);
    EXPECT_DOUBLE_EQ(menu->scroller->selectedPanelIndex, 0);
    // An empty string, as opposed to no value: the event does name a SKU, the one of wearing
    // nothing.
    EXPECT_EQ(last("changeClothesSection")->sku, "");
    EXPECT_EQ(last("changeClothesSection")->clothingType, "jacket");
}

TEST_F(ClothesMenu, FilterListsTheExcludedWornItemFirstForgetsColoursAndLastsUntilATabTap) {
    // A worn shirt that is no tee.
    const auto shirts = game->clothingData->getAvailableClothingTags("shirt", record.gender);
    const auto notTee = std::find_if(shirts.begin(), shirts.end(), [&](const std::string& tag) {
        const auto item = game->clothingData->getItemFromSKU(tag);
        // Must be tinting and no tee, so that the "tees" filter would drop it if it were not worn.
        return item->isTinting() && !ClothingData::hasFilterType(*item, "tees");
    });
    ASSERT_NE(notTee, shirts.end());
    record.shirt = *notTee;
    open();
    // Colours the user gave an item of another slot while browsing.
    const int pantsWorn = menu->positionInList("pants", record.pants);
    // Picks a place that is neither the worn one nor 0: worn at 1 gives 2, worn at 3 gives 1.
    const int otherPants = pantsWorn == 1 ? 2 : 1;
    menu->colorSetFor("pants")->set(1, otherPants, 0x123456);
    const auto pantsBefore = list("pants");

    art.run([&] { menu->setFilter("clothes", "tees"); });
    const auto filtered = list("shirt");
    // More than one entry is required, or the loop below would have no tee to check.
    ASSERT_GT(filtered.size(), 1u);
    // The worn shirt fails the filter yet stays listed, and in front, so the strip can still
    // select it.
    EXPECT_EQ(filtered.front(), *notTee);
    // Starts at 1 because entry 0 is the worn shirt, which is allowed to miss the filter.
    for (std::size_t i = 1; i < filtered.size(); ++i) {
        EXPECT_TRUE(ClothingData::hasFilterType(*game->clothingData->getItemFromSKU(filtered[i]), "tees")) << filtered[i];
    }
    EXPECT_EQ(menu->getFilterMode(), "tees");
    // Frame 2 goes with an active filter; frame 1 and no icon go with "all", as checked at the
    // end.
    EXPECT_EQ(menu->filter_button->currentFrame(), 2);
    EXPECT_NE(menu->filter_button_icon, nullptr);

    art.run([&] { menu->setFilter("clothes", "packs"); });
    EXPECT_EQ(list("pants"), pantsBefore) << "only the shirt list is rebuilt";
    // Filtering the shirts also drops colours tried on unworn items in other slots, although those
    // lists are not rebuilt.
    EXPECT_FALSE(menu->colorSetFor("pants")->get(1, otherPants).has_value());
    EXPECT_TRUE(menu->colorSetFor("pants")->get(1, pantsWorn).has_value()) << "the worn pants keep theirs";

    // The filter button asks its owner for the grid with the slot's filter.
    menu->clickFilter();
    ASSERT_NE(last("showScroller"), nullptr);
    EXPECT_EQ(last("showScroller")->category, "clothesfilter_shirt");
    // The request carries the current filter in its sku place, and its category is
    // "clothesfilter_" plus the slot.
    EXPECT_EQ(last("showScroller")->sku, "packs");

    show("pants", true);
    show("shirt", false);
    EXPECT_EQ(menu->getFilterMode(), "packs") << "a plain re-show keeps the filter";
    show("pants", true);
    show("shirt", true);
    EXPECT_EQ(menu->getFilterMode(), "all");
    // Back to one entry for each available tag, so the worn shirt is not listed a second time.
    EXPECT_EQ(list("shirt").size(), shirts.size());
    EXPECT_EQ(menu->filter_button->currentFrame(), 1);
    EXPECT_EQ(menu->filter_button_icon, nullptr);
}

TEST_F(ClothesMenu, AColourChoiceMovesForcedChannelsAndGoesOutAsChangedColourThenUpdateClothes) {
    // A worn tinting item whose later channel is forced by the others.
    std::shared_ptr<const ClothingItem> forcing;
    int forced = 0;
    // Searches the catalogue for a fitting item instead of naming one, so the test holds as long
    // as some garment in a menu slot has a forced channel.
    for (const auto& row : game->clothingData->clothing) {
        if (!row->isTinting() || row->type == ClothingItem::TYPE_HAIR) continue;
        // Channel 1 is left out because it is the one picked below; the search stops at the first
        // forced channel from 2 to 4.
        for (int k = 2; k <= 4 && !forcing; ++k) {
            if (row->isForcingColor(k) && std::find(ClothesHUD::slots().begin(), ClothesHUD::slots().end(), row->type) !=
                                              ClothesHUD::slots().end()) {
                forcing = row;
                forced = k;
            }
        }
        if (forcing) break;
    }
    ASSERT_NE(forcing, nullptr);
    const auto& slot = forcing->type;
    // A full SKU is the item's tag followed by its tint code. Starting with every channel white
    // makes the later pick of black a real change.
    const std::string worn = forcing->tag + game->clothingData->generateTintCode(*forcing, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF);
    // The record has a separate field for each slot, so the item has to go into the one that
    // matches its type; accd takes what is left.
    if (slot == "shirt") record.shirt = worn;
    else if (slot == "pants") record.pants = worn;
    else if (slot == "jacket") record.jacket = worn;
    else if (slot == "shoes") record.shoes = worn;
    else if (slot == "hat") record.hat = worn;
    else if (slot == "acca") record.acca = worn;
    else if (slot == "accb") record.accb = worn;
    else if (slot == "accc") record.accc = worn;
    else record.accd = worn;
    // The menu lists garments by gender, so the record must match the item. Items not marked
    // female are worn by a male record.
    record.gender = forcing->gender == ClothingItem::GENDER_FEMALE ? "female" : "male";
    open();
    show(slot, true);
    // Drops the events from opening and switching, so the count below covers the pick alone.
    sent.clear();
    const int setChannel = 1;
    const double chosen = 0x000000;
    art.run([&] {
        // Sent through apiHelper, as a colour picker would, so the menu's own listener is tested
        // and not just the method behind it.
        customerGame::events::ColorEvent pick(customerGame::events::ColorEvent::SET_TINT_GROUP, worn, setChannel,
                                              static_cast<std::int64_t>(chosen), -1, -1, -1, true);
        game->apiHelper->dispatchEvent(pick);
    });
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].type, "changedColor");
    EXPECT_EQ(sent[1].type, "updateClothes");
    EXPECT_EQ(sent[1].clothingType, slot);
    const auto set = menu->colorSetFor(slot);
    // Looked up with the SKU from before the pick; its position must still be found though the
    // colours have changed.
    const int at = menu->positionInList(slot, worn);
    // A channel without a value gives -1, which is raised to 0 first, since converting a negative
    // double to an unsigned integer is undefined.
    const auto c = [&](int k) { return static_cast<std::uint32_t>(std::max(0.0, set->get(k, at).value_or(-1))); };
    // The forced channel is compared with the item's own rule applied to the channels as they
    // stand after the pick.
    EXPECT_EQ(set->get(forced, at), forcing->getForceColor(forced, c(1), c(2), c(3)));
    // Here unset channels stay -1 and are not raised to 0, so the tint code can tell unset from
    // black.
    const std::string expected = forcing->tag + game->clothingData->generateTintCode(
        *forcing, set->get(1, at).value_or(-1), set->get(2, at).value_or(-1), set->get(3, at).value_or(-1),
        set->get(4, at).value_or(-1));
    EXPECT_EQ(sent[1].sku, expected);
    EXPECT_EQ(menu->scroller->shownSKU(at), expected) << "the strip's thumb shows the new colours";

    // An unknown SKU is logged and changes nothing.
    sent.clear();
    menu->setTintGroupColor("no_such_item", 1, 0);
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(hasError("Could not find item for no_such_item to set tint group color."));
}

TEST_F(ClothesMenu, InSceneTheBackAndFinishTabsNameThemselvesAndTheOutfitsEndWithTheTavisOwn) {
    // The ID is a double, which holds whole numbers of this size exactly, so it matches the digits
    // given as text to showBookmarkPanel below.
    record.workerID = 1766851200123.0;
    open(true);
    EXPECT_EQ(tabs(menu->topTabs), (std::vector<std::string>{"back", "shirt", "pants", "jacket", "shoes", "finish"}));
    show("back", true);
    // The back tab announces itself as "cancel", not by its tab name.
    EXPECT_EQ(last("changeClothesSection")->clothingType, "cancel");
    EXPECT_EQ(menu->filter_button, nullptr);
    show("finish", true);
    EXPECT_EQ(last("changeClothesSection")->clothingType, "finish");
    // The panel object exists in a scene too but stays hidden; in the editor the same tab shows
    // it.
    EXPECT_FALSE(menu->finishPanel->clip->visible());
    show("bookmarked", true);
    ASSERT_NE(menu->bookmarkScroller, nullptr);
    const auto& entries = *menu->bookmarkScroller->workingArray;
    EXPECT_EQ(entries.front().toText(), "save");
    EXPECT_EQ(entries.back().toText(), "newest");
    // The bookmarks are no garment slot, so the event leaves the clothing type unset.
    EXPECT_EQ(last("changeClothesSection")->clothingType, std::nullopt);

    // The panel offers no trash; a section change takes the trial off with one cancel.
    menu->showBookmarkPanel("1766851200123");
    ASSERT_NE(menu->bookmarkPanel, nullptr);
    EXPECT_FALSE(menu->bookmarkPanel->clip->getChildByName("trash_btn")->visible());
    sent.clear();
    // Taken just before the switch, so only the sounds made by the section change are compared.
    const int clicks = sounds->plays;
    show("shirt", true);
    EXPECT_EQ(std::count_if(sent.begin(), sent.end(), [](const auto& s) { return s.type == "cancelBookmark"; }), 1);
    // The cancel must come before the section event, so the owner takes the tried outfit off
    // before it hears of the new section.
    EXPECT_EQ(sent.front().type, "cancelBookmark");
    EXPECT_EQ(sent.front().sku, "1766851200123");
    EXPECT_EQ(sounds->plays, clicks + 2) << "the tab's click and the panel's";
    EXPECT_EQ(menu->bookmarkPanel, nullptr);
}

TEST_F(ClothesMenu, SavingShowsTheGreyedSaveEntryAndTheEditorFinishNamesTheTavi) {
    open();
    // Opened by event and not by tap, the way the menu is shown while an outfit is being saved;
    // the next tap brings back an active save entry.
    show("bookmarked", false, true);
    EXPECT_EQ((*menu->bookmarkScroller->workingArray)[0].toText(), "disabled");
    show("bookmarked", true);
    EXPECT_EQ((*menu->bookmarkScroller->workingArray)[0].toText(), "save");
    menu->disableSaveOutfit();
    EXPECT_EQ((*menu->bookmarkScroller->workingArray)[0].toText(), "disabled");

    record.workerName = "  ";
    show("finish", true);
    EXPECT_TRUE(menu->finishPanel->clip->visible());
    // Blank names of more than one space count as unnamed too; the default record gives HIM, where
    // a female one gives HER.
    EXPECT_EQ(menu->finishPanel->useName, "NAME HIM...");
    // In the editor the finish tab leaves the type unset, whereas in a scene it sends "finish".
    EXPECT_EQ(last("changeClothesSection")->clothingType, std::nullopt);
}

TEST_F(ClothesMenu, DestroyedMidDragNothingReachesTheMenuOrItsStrip) {
    open();
    const int shown = game->gameStage->numChildren();
    // Taken before the destroy, while the thumb still has a clip to measure from; halved below
    // into design units.
    const auto centre = menu->scroller->thumbs[2]->clip->localToGlobal({28, 28});
    // A press that would be a tap on release: after the destroy the release must find no listener.
    down(centre.x / 2, centre.y / 2);
    menu->destroy();
    sent.clear();
    up(centre.x / 2, centre.y / 2);
    // Uses the shirt really worn, so the silence comes from the listener being gone and not from
    // an unknown SKU.
    customerGame::events::ColorEvent pick(customerGame::events::ColorEvent::SET_TINT_GROUP, record.shirt, 1, 0);
    game->apiHelper->dispatchEvent(pick);
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(game->gameStage->numChildren(), shown - 1) << "the menu's clip is gone";
}

}  // namespace
