#pragma once

#include <cstddef>
#include <string>

namespace runtime::platform {

// The editing state of a text-entry field, apart from any window or drawing:
// the text with the caret at its end, what may be typed (a set of allowed
// characters and a maximum length, both applied to every insertion, whether
// typed, pasted or composed) and the text being composed by an input method.
// Texts are UTF-8; lengths count characters (code points).
class TextEntryModel {
public:
    explicit TextEntryModel(bool multiline = false) : isMultiline(multiline) {}

    bool multiline() const { return isMultiline; }

    // Largest number of characters an insertion may bring the text to;
    // 0 means no limit.
    void setMaxChars(std::size_t count) { maxCharCount = count; }
    std::size_t maxChars() const { return maxCharCount; }

    // The characters that may be typed, listed one by one (no ranges). An
    // empty list lets nothing be typed; clearRestrict lets everything be typed.
    void setRestrict(const std::string& allowedCharacters);
    void clearRestrict();
    bool hasRestrict() const { return restricted; }
    bool allows(char32_t character) const;

    // Replaces the text as it is, without the restrict set or the limit (a
    // field's starting text is shown unchanged). Ends any composition.
    void setText(const std::string& text);
    const std::string& text() const { return content; }
    std::size_t length() const { return contentLength; }

    // Appends what may be typed of `text` at the caret: characters outside
    // the restrict set are dropped, a single-line field drops line breaks, and
    // insertion stops at the maximum length. Ends any composition. Returns the
    // part that was taken (empty when nothing was).
    std::string insert(const std::string& text);

    // Removes the character before the caret; false when the text is empty.
    // A carriage return followed by a line feed goes as one line break.
    bool backspace();

    // The input method's text in progress, shown after the caret until it is
    // committed (through insert) or cancelled (an empty composition).
    void setComposition(const std::string& text) { composing = text; }
    const std::string& composition() const { return composing; }

    // What the field shows: the text followed by the composition in progress.
    std::string displayText() const { return content + composing; }

    // Code points of UTF-8 text; malformed bytes are skipped.
    static std::u32string decode(const std::string& text);
    static std::string encode(const std::u32string& text);

private:
    bool isMultiline;
    std::size_t maxCharCount = 0;
    bool restricted = false;
    std::u32string allowedSet;  // sorted
    std::string content;
    std::size_t contentLength = 0;
    std::string composing;
};

}  // namespace runtime::platform
