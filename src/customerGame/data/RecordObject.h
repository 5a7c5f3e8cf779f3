#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "customerGame/data/RecordValue.h"

namespace customerGame::data {

// A record's object form: named values in the order they were first set.
// A name that is absent differs from one that holds null: readers copy only
// the names present, and a record string writes an absent name as
// "undefined".
class RecordObject {
public:
    using Entry = std::pair<std::string, RecordValue>;

    RecordObject() = default;
    RecordObject(std::initializer_list<Entry> entries);

    bool has(std::string_view name) const { return find(name) != nullptr; }
    const RecordValue* find(std::string_view name) const;
    RecordValue* find(std::string_view name);
    // Sets a value; a name already present keeps its place.
    RecordObject& set(std::string_view name, RecordValue value);
    void remove(std::string_view name);

    // Shorthands for readers: the named value as a number (absent: NaN), as
    // record text (absent: "undefined") and as a Boolean (absent: false).
    double number(std::string_view name) const;
    std::string text(std::string_view name) const;
    bool boolean(std::string_view name) const;

    const std::vector<Entry>& entries() const { return entries_; }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

    // Same names in the same order with equal values (NaN equals NaN).
    bool operator==(const RecordObject& other) const = default;

private:
    std::vector<Entry> entries_;
};

}  // namespace customerGame::data
