#pragma once

#include <array>
#include <string>

#include "customerGame/data/RecordObject.h"

namespace customerGame::data {

class WorkerData;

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

    // The nine garments in the order an outfit is put on: shirt, pants,
    // shoes, jacket, hat, then the four accessories.
    std::array<const std::string*, 9> garments() const;
    // Puts the nine garments on `worker`; nothing else of the record changes.
    void dress(WorkerData& worker) const;
};

}  // namespace customerGame::data
