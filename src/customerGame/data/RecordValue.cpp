/*
 * Holds one record value of a changing kind and converts it to a number, text or Boolean on
 * request. kind_ decides which member counts, and the conversions and the comparison switch on it.
 * Lists and objects sit behind owning pointers, so a value can contain further values to any
 * depth, and copying or comparing one works down through the whole tree.
 */
#include "customerGame/data/RecordValue.h"

#include <cmath>

#include "customerGame/data/RecordObject.h"
#include "customerGame/data/RecordText.h"

namespace customerGame::data {

// The constructors, assignments and destructor are defined here because the owned RecordObject
// must be a complete type, and RecordObject.h itself includes RecordValue.h.
RecordValue::RecordValue() = default;
RecordValue::RecordValue(std::nullptr_t) {}
RecordValue::RecordValue(bool value) : kind_(Kind::Boolean), boolean_(value) {}
RecordValue::RecordValue(NumberTag, double value) : kind_(Kind::Number), number_(value) {}
// A null pointer leaves the members at their defaults, just as the nullptr constructor does; an
// empty text is still of kind Text.
RecordValue::RecordValue(const char* text) {
    if (text) {
        kind_ = Kind::Text;
        text_ = text;
    }
}
RecordValue::RecordValue(std::string text) : kind_(Kind::Text), text_(std::move(text)) {}
RecordValue::RecordValue(std::string_view text) : kind_(Kind::Text), text_(text) {}
RecordValue::RecordValue(List list) : kind_(Kind::List), list_(std::make_unique<List>(std::move(list))) {}
RecordValue::RecordValue(RecordObject object)
    : kind_(Kind::Object), object_(std::make_unique<RecordObject>(std::move(object))) {}

// Clones the list and object, so the two values share nothing and can be changed separately.
RecordValue::RecordValue(const RecordValue& other)
    : kind_(other.kind_), boolean_(other.boolean_), number_(other.number_), text_(other.text_),
      list_(other.list_ ? std::make_unique<List>(*other.list_) : nullptr),
      object_(other.object_ ? std::make_unique<RecordObject>(*other.object_) : nullptr) {}
RecordValue::RecordValue(RecordValue&& other) noexcept = default;
RecordValue& RecordValue::operator=(const RecordValue& other) {
    if (this != &other) {
        // The full copy is made before anything old is released, so a value can be assigned from
        // an element of its own list.
        RecordValue copy(other);
        *this = std::move(copy);
    }
    return *this;
}
RecordValue& RecordValue::operator=(RecordValue&& other) noexcept = default;
RecordValue::~RecordValue() = default;

double RecordValue::toNumber() const {
    switch (kind_) {
        case Kind::Null: return 0;
        case Kind::Boolean: return boolean_ ? 1 : 0;
        case Kind::Number: return number_;
        case Kind::Text: return RecordText::toNumber(text_);
        case Kind::List:
        case Kind::Object: break;
    }
    // Lists and objects have no number form.
    return std::nan("");
}

std::string RecordValue::toText() const {
    switch (kind_) {
        case Kind::Null: return "null";
        case Kind::Boolean: return boolean_ ? "true" : "false";
        case Kind::Number: return RecordText::numberText(number_);
        case Kind::Text: return text_;
        case Kind::List: return "";
        case Kind::Object: return "[object Object]";
    }
    return "";
}

bool RecordValue::toBoolean() const {
    switch (kind_) {
        case Kind::Null: return false;
        case Kind::Boolean: return boolean_;
        // NaN counts as false, like zero. Text is judged by length alone, so "0" is true although
        // its number is 0.
        case Kind::Number: return number_ != 0 && !std::isnan(number_);
        case Kind::Text: return !text_.empty();
        case Kind::List:
        case Kind::Object: return true;
    }
    return false;
}

const std::string& RecordValue::text() const {
    static const std::string empty;
    // Other kinds yield a shared empty string, not a conversion; toText is the one that converts.
    return kind_ == Kind::Text ? text_ : empty;
}

const RecordValue::List& RecordValue::list() const {
    static const List empty;
    return list_ ? *list_ : empty;
}

// Asking for a changeable list turns a value without one into an empty list, discarding the text,
// number or object it held. The const form leaves the value alone and returns a shared empty list.
RecordValue::List& RecordValue::list() {
    if (!list_) {
        *this = RecordValue(List{});
    }
    return *list_;
}

const RecordObject* RecordValue::object() const { return object_.get(); }
RecordObject* RecordValue::object() { return object_.get(); }

bool RecordValue::operator==(const RecordValue& other) const {
    // Kinds must match first, so the number 1 and the text "1" are not equal.
    if (kind_ != other.kind_) return false;
    switch (kind_) {
        case Kind::Null: return true;
        case Kind::Boolean: return boolean_ == other.boolean_;
        // NaN never equals itself under ==, so two NaN values need their own test to count as
        // equal.
        case Kind::Number: return number_ == other.number_ || (std::isnan(number_) && std::isnan(other.number_));
        case Kind::Text: return text_ == other.text_;
        case Kind::List: return *list_ == *other.list_;
        case Kind::Object: return *object_ == *other.object_;
    }
    return false;
}

}  // namespace customerGame::data
