#pragma once

#include <string>

#include "customerGame/data/RecordObject.h"

namespace customerGame::data {

// The nine clothing slots of a Tavi, kept as the one-level undo of an
// applied saved outfit.
class BookmarkedOutfit {
public:
    double bookmarkID = -1;
    std::string shirt, jacket, pants, hat, shoes, acca, accb, accc, accd;

    BookmarkedOutfit() = default;
    explicit BookmarkedOutfit(const RecordObject& obj) { populateBookmarkData(obj); }

    void populateBookmarkData(const RecordObject& obj);
    RecordObject getDataToSave() const;
};

}  // namespace customerGame::data
