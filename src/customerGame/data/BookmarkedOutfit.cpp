/*
 * Carries nine garment strings between a saved record, this object and a worker, without checking
 * that any garment exists.
 */
#include "customerGame/data/BookmarkedOutfit.h"

#include "customerGame/data/WorkerData.h"

namespace customerGame::data {

void BookmarkedOutfit::populateBookmarkData(const RecordObject& obj) {
    if (const RecordValue* value = obj.find("bookmarkID")) bookmarkID = value->toNumber();
    auto text = [&](const char* key, std::string& field) {
        // A missing key keeps the slot's present value, while a null one clears it, so filling a
        // used outfit merges.
        if (const RecordValue* value = obj.find(key)) field = value->isNull() ? std::string() : value->toText();
    };
    text("shirt", shirt);
    text("jacket", jacket);
    text("pants", pants);
    text("shoes", shoes);
    text("acca", acca);
    text("accb", accb);
    text("accc", accc);
    text("accd", accd);
    text("hat", hat);
}

RecordObject BookmarkedOutfit::getDataToSave() const {
    return RecordObject{{"bookmarkID", bookmarkID}, {"shirt", shirt}, {"jacket", jacket},
                        {"pants", pants},           {"hat", hat},     {"shoes", shoes},
                        {"acca", acca},             {"accb", accb},   {"accc", accc},
                        {"accd", accd}};
}

// The pointers refer to this object's own strings, so they must not outlive it.
std::array<const std::string*, 9> BookmarkedOutfit::garments() const {
    return {&shirt, &pants, &shoes, &jacket, &hat, &acca, &accb, &accc, &accd};
}

// Empty slots are copied too, replacing whatever the worker had there; bookmarkID is not passed
// on.
void BookmarkedOutfit::dress(WorkerData& worker) const {
    worker.shirt = shirt;
    worker.pants = pants;
    worker.shoes = shoes;
    worker.jacket = jacket;
    worker.hat = hat;
    worker.acca = acca;
    worker.accb = accb;
    worker.accc = accc;
    worker.accd = accd;
}

}  // namespace customerGame::data
