/*
 * Stores each outfit as one string and parses it anew on every read, so changing a returned record
 * does not touch the store until it goes through saveBookmark. A change is made in the list first,
 * then the save data is written through the game module, and a failed write puts the earlier list
 * back. Loading appends to the list and writes nothing, so a reload needs the list cleared first
 * or outfits appear twice.
 */
#include "customerGame/managers/BookmarkManager.h"

#include <array>

#include "customerGame/core/GameModule.h"
#include "customerGame/data/RecordText.h"
#include "customerGame/data/UserData.h"
#include "customerGame/managers/IdentifierClock.h"
#include "wendmoor/api/utils/Tracer.h"

namespace customerGame::managers {

using data::RecordText;
using data::RecordValue;
using wendmoor::api::utils::Tracer;

namespace {

// The order is the storage order: writing and reading both walk this array, so moving a name would
// put values already saved into the wrong slots.
constexpr std::array<const char*, 9> kSlots = {"shirt", "jacket", "pants", "hat", "shoes",
                                               "acca",  "accb",   "accc",  "accd"};

}  // namespace

BookmarkManager::BookmarkManager(core::GameModule* gameObj) : gameObj(gameObj) {}

void BookmarkManager::loadAllBookmarks(const std::vector<std::string>& list) {
    bookmarks.insert(bookmarks.end(), list.begin(), list.end());
}

int BookmarkManager::getIndexForID(double id) const {
    // The identifier is the first token of each string, so comparing the start finds it without
    // splitting the rest.
    std::string prefix = RecordText::numberText(id);
    for (std::size_t i = 0; i < bookmarks.size(); ++i) {
        if (bookmarks[i].starts_with(prefix)) return static_cast<int>(i);
    }
    return -1;
}

std::optional<BookmarkManager::RecordObject> BookmarkManager::getDataForID(double id) const {
    int index = getIndexForID(id);
    if (index < 0) return std::nullopt;
    return dataStringToObject(bookmarks[static_cast<std::size_t>(index)]);
}

std::optional<BookmarkManager::RecordObject> BookmarkManager::getDataForIndex(int index) const {
    if (index < 0 || index >= getTotalBookmarks()) return std::nullopt;
    return dataStringToObject(bookmarks[static_cast<std::size_t>(index)]);
}

std::vector<std::string> BookmarkManager::getBookmarkIDsForScroller() const {
    std::vector<std::string> ids;
    // Without a "|" find gives npos and substr returns the whole string.
    for (const std::string& text : bookmarks) ids.push_back(text.substr(0, text.find('|')));
    return ids;
}

bool BookmarkManager::saveBookmark(RecordObject& obj) {
    // Both copies are taken before anything changes, as a new outfit alters obj as well as the
    // list.
    std::vector<std::string> before = bookmarks;
    const RecordObject given = obj;
    const RecordValue* current = obj.find("bookmarkID");
    if (!current || current->isNull() || current->toNumber() == -1) {
        double id = IdentifierClock::newIdentifier();
        obj.set("bookmarkID", id);
        Tracer::log("Save brand-new bookmarked outfit.  New bookmarkID is " + RecordText::numberText(id));
        bookmarks.insert(bookmarks.begin(), dataObjectToString(obj));
    } else {
        double id = current->toNumber();
        int index = getIndexForID(id);
        if (index >= 0) {
            Tracer::log("Overwrite bookmarkID " + RecordText::numberText(id));
            bookmarks[static_cast<std::size_t>(index)] = dataObjectToString(obj);
        } else {
            // The record keeps the identifier it came with; no new one is drawn here.
            Tracer::error("Couldn't find existing bookmark for bookmarkID " + RecordText::numberText(id) +
                          ".  Create a new one instead....");
            bookmarks.insert(bookmarks.begin(), dataObjectToString(obj));
        }
    }
    if (persist()) return true;
    bookmarks = std::move(before);
    obj = given;
    return false;
}

bool BookmarkManager::deleteBookmark(double id) {
    std::vector<std::string> before = bookmarks;
    int index = getIndexForID(id);
    if (index >= 0) bookmarks.erase(bookmarks.begin() + index);
    // An unknown identifier still writes the save data, but the answer is then false.
    if (persist(true)) return index >= 0;
    bookmarks = std::move(before);
    return false;
}

std::string BookmarkManager::dataObjectToString(const RecordObject& obj) {
    std::string out = obj.text("bookmarkID") + "|";
    for (const char* slot : kSlots) out += obj.text(slot) + "|";
    return out + "end";
}

std::optional<BookmarkManager::RecordObject> BookmarkManager::dataStringToObject(std::string_view text) {
    std::vector<std::string> tokens = RecordText::split(text, '|');
    // Eleven tokens are the identifier, nine slots and the end mark, so tokens[i + 1] below runs
    // from 1 to 9.
    if (tokens.back() != "end" || tokens.size() != 11) {
        Tracer::error("[TM] Error with data string, not a valid bookmark object.  Final item = " + tokens.back() +
                      ", Length = " + std::to_string(tokens.size()));
        return std::nullopt;
    }
    RecordObject outfit;
    outfit.set("bookmarkID", RecordText::toNumber(tokens[0]));
    for (std::size_t i = 0; i < kSlots.size(); ++i) outfit.set(kSlots[i], tokens[i + 1]);
    return outfit;
}

bool BookmarkManager::persist(bool deleting) const {
    return data::UserData::saveDataOf(gameObj, "your outfit", deleting).ok();
}

}  // namespace customerGame::managers
