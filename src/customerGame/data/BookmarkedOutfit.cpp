#include "customerGame/data/BookmarkedOutfit.h"

namespace customerGame::data {

void BookmarkedOutfit::populateBookmarkData(const RecordObject& obj) {
    if (const RecordValue* value = obj.find("bookmarkID")) bookmarkID = value->toNumber();
    auto text = [&](const char* key, std::string& field) {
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

}  // namespace customerGame::data
