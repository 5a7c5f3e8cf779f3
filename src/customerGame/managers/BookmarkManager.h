#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "customerGame/data/RecordObject.h"

namespace customerGame::core {
class GameModule;
}

namespace customerGame::managers {

// Keeps the saved outfits as outfit strings, newest first, and has the save
// data persisted after every change.
class BookmarkManager {
public:
    using RecordObject = data::RecordObject;

    // gameObj: the game module, not owned; it outlives the store.
    explicit BookmarkManager(core::GameModule* gameObj);

    void loadAllBookmarks(const std::vector<std::string>& list);
    std::vector<std::string> getDataToSave() const { return bookmarks; }
    void clearAllData() { bookmarks.clear(); }
    int getTotalBookmarks() const { return static_cast<int>(bookmarks.size()); }

    int getIndexForID(double id) const;
    std::optional<RecordObject> getDataForID(double id) const;
    std::optional<RecordObject> getDataForIndex(int index) const;
    std::vector<std::string> getBookmarkIDsForScroller() const;

    // A missing, -1 or null bookmarkID makes a new outfit (identifier written
    // into obj); then persists. When the save data cannot be written the
    // store is as it was (obj keeps its old bookmarkID), the message bar
    // says why, and the answer is false.
    bool saveBookmark(RecordObject& obj);
    // Gives whether the outfit was there and is now gone; a deletion that
    // cannot be persisted is undone.
    bool deleteBookmark(double id);

    // The outfit string format. A string that fails the checks is logged and
    // gives nothing.
    static std::string dataObjectToString(const RecordObject& obj);
    static std::optional<RecordObject> dataStringToObject(std::string_view text);

private:
    bool persist(bool deleting = false) const;

    core::GameModule* gameObj;
    std::vector<std::string> bookmarks;
};

}  // namespace customerGame::managers
