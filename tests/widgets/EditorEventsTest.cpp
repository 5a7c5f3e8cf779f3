/*
 * Checks the editor's event classes: what they hold when arguments are left out, what a clone
 * carries over, and how long numeric identifiers travel as text. Optional texts distinguish "none"
 * from an empty string, and unset colours are -1. Cloning goes through the base class, so cloneOf
 * turns the copy back into its own type before the tests compare the fields.
 */
#include <gtest/gtest.h>

#include <memory>

#include "customerGame/events/BookmarkEvent.h"
#include "customerGame/events/ChangeClothingEvent.h"
#include "customerGame/events/ChangeNameEvent.h"
#include "customerGame/events/ChangeSceneEvent.h"
#include "customerGame/events/ColorEvent.h"
#include "customerGame/events/IdentifierText.h"
#include "customerGame/events/ShowScrollerEvent.h"

namespace ev = customerGame::events;

// The clone arrives as a pointer to the base class. The cast shows that the object really is an E
// and not a base copy that has lost its own fields.
template <typename E>
static std::unique_ptr<E> cloneOf(const E& event) {
    auto copy = event.clone();
    auto* typed = dynamic_cast<E*>(copy.get());
    EXPECT_NE(typed, nullptr) << "clone keeps the class";
    // The first owner lets go before the new pointer takes over the same object, so it is deleted
    // once.
    copy.release();
    return std::unique_ptr<E>(typed);
}

TEST(EditorEvents, OptionalTextsAreNoneWhenBuiltWithTheTypeAlone) {
    EXPECT_FALSE(ev::ChangeSceneEvent(ev::ChangeSceneEvent::CHANGE_PROP).sku.has_value());
    const ev::ShowScrollerEvent remove(ev::ShowScrollerEvent::REMOVE_SCROLLER);
    EXPECT_FALSE(remove.category.has_value());
    EXPECT_FALSE(remove.sku.has_value());
    const ev::ChangeClothingEvent section(ev::ChangeClothingEvent::CHANGE_SECTION);
    EXPECT_FALSE(section.sku.has_value());
    EXPECT_FALSE(section.clothingType.has_value());
    EXPECT_FALSE(ev::BookmarkEvent(ev::BookmarkEvent::SAVE_BOOKMARK).bookmarkID.has_value());
    // An empty text is a value, not none.
    EXPECT_EQ(ev::ChangeClothingEvent(ev::ChangeClothingEvent::CHANGE_SECTION, "", "hat").sku, "");

    const ev::ColorEvent tint(ev::ColorEvent::SET_TINT_GROUP, "tint_shirt_3:RD", 2, 0xCC3300);
    EXPECT_EQ(tint.sku, "tint_shirt_3:RD");
    EXPECT_EQ(tint.whichColor, 2);
    EXPECT_EQ(tint.colorValue, 0xCC3300);
    // Colours that are not given stay at -1, which cannot be mistaken for black, whose value is 0.
    EXPECT_EQ(tint.colorValue2, -1);
    EXPECT_EQ(tint.colorValue4, -1);
}

TEST(EditorEvents, CloneCopiesTypePayloadAndFlags) {
    // Colours 1 and 3 are set while 2 and 4 stay unset, and the two flags differ, so a clone that
    // mixed up neighbouring fields would be noticed.
    const ev::ColorEvent multi(ev::ColorEvent::SET_MULTI_TINT_GROUP, "tint_hat_1:A-B", -1, 0xFFFFFF, -1, 0x102030, -1,
                               true, false);
    const auto c = cloneOf(multi);
    EXPECT_EQ(c->type(), "setMultiTintGroup");
    EXPECT_EQ(c->sku, multi.sku);
    EXPECT_EQ(c->whichColor, -1);
    EXPECT_EQ(c->colorValue, 0xFFFFFF);
    EXPECT_EQ(c->colorValue2, -1);
    EXPECT_EQ(c->colorValue3, 0x102030);
    EXPECT_EQ(c->colorValue4, -1);
    EXPECT_TRUE(c->bubbles());
    EXPECT_FALSE(c->cancelable());

    const ev::ShowScrollerEvent show(ev::ShowScrollerEvent::SHOW_SCROLLER, "propfilter", "packs", true, true);
    const auto s = cloneOf(show);
    EXPECT_EQ(s->category, "propfilter");
    EXPECT_EQ(s->sku, "packs");
    EXPECT_TRUE(s->bubbles());
    EXPECT_TRUE(s->cancelable());

    // The source event is a temporary that ends with this statement, so the clone must own its
    // text.
    const auto n = cloneOf(ev::ChangeNameEvent(ev::ChangeNameEvent::CHANGE_NAME, "PIP", true));
    EXPECT_EQ(n->newName, "PIP");
    // A missing text must stay missing in the copy and not turn into an empty one.
    const auto none = cloneOf(ev::ChangeSceneEvent(ev::ChangeSceneEvent::CHANGE_PROP, std::nullopt, true));
    EXPECT_FALSE(none->sku.has_value());
    const auto clothes = cloneOf(ev::ChangeClothingEvent(ev::ChangeClothingEvent::CHANGE_CLOTHING, "shoe_2", "shoes"));
    EXPECT_EQ(clothes->sku, "shoe_2");
    EXPECT_EQ(clothes->clothingType, "shoes");
}

TEST(EditorEvents, ThirteenDigitIdentifiersKeepEveryDigit) {
    // Such a value does not fit in 32 bits, so the identifier is kept as text in the event and
    // turned into a 64-bit number when needed.
    const std::int64_t id = 1703275200123;  // a millisecond time, past 32 bits
    const ev::BookmarkEvent load(ev::BookmarkEvent::LOAD_BOOKMARK, ev::IdentifierText::fromNumber(id), true);
    EXPECT_EQ(load.bookmarkID, "1703275200123");
    EXPECT_EQ(ev::IdentifierText::toNumber(cloneOf(load)->bookmarkID), id);
    EXPECT_EQ(ev::IdentifierText::toNumber(std::string("9999999999999")), 9999999999999);

    // The whole text has to be digits that fit the type: nothing at all, trailing letters, an
    // exponent, a leading space and a number past the 64-bit range each give none.
    for (const char* bad : {"", "12ab", "1.5e12", " 17", "99999999999999999999"}) {
        EXPECT_FALSE(ev::IdentifierText::toNumber(std::string(bad)).has_value()) << bad;
    }
    // No identifier leads to no number, so callers can pass the optional field straight on.
    EXPECT_FALSE(ev::IdentifierText::toNumber(std::nullopt).has_value());
}
