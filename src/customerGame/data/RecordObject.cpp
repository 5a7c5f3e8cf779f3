/*
 * Keeps named values in a vector and finds them by linear scan, which preserves the order in which
 * names were first set. Lookups go through find, and number, text and boolean turn its null result
 * into their own answer for an absent name.
 */
#include "customerGame/data/RecordObject.h"

#include <algorithm>
#include <cmath>

namespace customerGame::data {

// Going through set keeps names unique: a = 1, b = 2, a = 3 ends as a = 3, b = 2.
RecordObject::RecordObject(std::initializer_list<Entry> entries) {
    for (const auto& [name, value] : entries) set(name, value);
}

const RecordValue* RecordObject::find(std::string_view name) const {
    for (const auto& entry : entries_) {
        if (entry.first == name) return &entry.second;
    }
    return nullptr;
}

RecordValue* RecordObject::find(std::string_view name) {
    for (auto& entry : entries_) {
        if (entry.first == name) return &entry.second;
    }
    return nullptr;
}

RecordObject& RecordObject::set(std::string_view name, RecordValue value) {
    if (RecordValue* existing = find(name)) {
        *existing = std::move(value);
    } else {
        // Appending may move the entries, so pointers from an earlier find must not be used
        // afterwards.
        entries_.emplace_back(std::string(name), std::move(value));
    }
    return *this;
}

void RecordObject::remove(std::string_view name) {
    std::erase_if(entries_, [&](const Entry& entry) { return entry.first == name; });
}

double RecordObject::number(std::string_view name) const {
    const RecordValue* value = find(name);
    return value ? value->toNumber() : std::nan("");
}

std::string RecordObject::text(std::string_view name) const {
    const RecordValue* value = find(name);
    return value ? value->toText() : std::string("undefined");
}

bool RecordObject::boolean(std::string_view name) const {
    const RecordValue* value = find(name);
    return value && value->toBoolean();
}

}  // namespace customerGame::data
