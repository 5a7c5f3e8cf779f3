#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace customerGame::data {

class RecordObject;

// One value of a record's object form: null, a Boolean, a number (a 64-bit
// double; NaN marks a number never set), a text, a list of object forms or a
// nested object form. Values copy deeply: an object form handed out is the
// receiver's own.
class RecordValue {
public:
    enum class Kind { Null, Boolean, Number, Text, List, Object };
    using List = std::vector<RecordObject>;

    RecordValue();
    RecordValue(std::nullptr_t);  // NOLINT: null is a value like any other
    RecordValue(bool value);      // NOLINT
    template <typename T>
        requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>)
    RecordValue(T value) : RecordValue(NumberTag{}, static_cast<double>(value)) {}  // NOLINT
    RecordValue(const char* text);                                                   // NOLINT
    RecordValue(std::string text);                                                   // NOLINT
    RecordValue(std::string_view text);                                              // NOLINT
    RecordValue(List list);                                                          // NOLINT
    RecordValue(RecordObject object);                                                // NOLINT

    RecordValue(const RecordValue& other);
    RecordValue(RecordValue&& other) noexcept;
    RecordValue& operator=(const RecordValue& other);
    RecordValue& operator=(RecordValue&& other) noexcept;
    ~RecordValue();

    Kind kind() const { return kind_; }
    bool isNull() const { return kind_ == Kind::Null; }
    bool isBoolean() const { return kind_ == Kind::Boolean; }
    bool isNumber() const { return kind_ == Kind::Number; }
    bool isText() const { return kind_ == Kind::Text; }
    bool isList() const { return kind_ == Kind::List; }
    bool isObject() const { return kind_ == Kind::Object; }

    // The value read as a number: null 0, Booleans 0 or 1, texts by the
    // record text-to-number rule (empty 0, not a number NaN), lists and
    // objects NaN.
    double toNumber() const;
    // The value as it is written into a record string: numbers in their
    // shortest form, null "null", Booleans "true"/"false", texts as they are.
    std::string toText() const;
    // Truthiness: false for null, false, 0, NaN and the empty text.
    bool toBoolean() const;

    // The text of a text value, else an empty text.
    const std::string& text() const;
    // The entries of a list value, else an empty list.
    const List& list() const;
    List& list();
    // The nested object form, or nullptr.
    const RecordObject* object() const;
    RecordObject* object();

    bool operator==(const RecordValue& other) const;

private:
    struct NumberTag {};
    RecordValue(NumberTag, double value);

    Kind kind_ = Kind::Null;
    bool boolean_ = false;
    double number_ = 0;
    std::string text_;
    std::unique_ptr<List> list_;
    std::unique_ptr<RecordObject> object_;
};

}  // namespace customerGame::data
