#include <gtest/gtest.h>

#include <string>

#include "runtime/platform/TextEntryModel.h"

using runtime::platform::TextEntryModel;

namespace {

// The characters a single-line name field takes: letters, digits, space,
// apostrophes, hyphen, a few marks and accented Latin letters.
const std::string kSingleLineSet =
    "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz '\u2018\u2019-.:&/!?#\u00e9\u00c9";
const std::string kMultiLineExtra = ",\n\r\u00a1\u00bf%$()@\"";

std::string repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

}  // namespace

TEST(TextEntryModel, RestrictSetFiltersEveryInsertion) {
    struct Case {
        bool multiline;
        std::string typed;
        std::string kept;
    };
    const Case cases[] = {
        {false, "Ann, Bo", "Ann Bo"},            // comma refused on a single line
        {false, "a\nb\rc", "abc"},               // no line breaks on a single line
        {false, "x|{^*~y", "xy"},                // record separators never get in
        {false, "Zo\u00e9 \u2019s", "Zo\u00e9 \u2019s"},  // accented and curly quote taken
        {false, "<=>+_;[]\\`", ""},
        {true, "Hi, you\nthere", "Hi, you\nthere"},
        {true, "x|{^*~y", "xy"},
        {true, "\u00bfQu\u00e9?\r\n", "\u00bfQu\u00e9?\r\n"},
    };
    for (const auto& c : cases) {
        TextEntryModel model(c.multiline);
        model.setRestrict(c.multiline ? kSingleLineSet + kMultiLineExtra : kSingleLineSet);
        EXPECT_EQ(model.insert(c.typed), c.kept) << c.typed;
        EXPECT_EQ(model.text(), c.kept) << c.typed;
    }
}

TEST(TextEntryModel, MaxLengthStopsTypedPastedAndComposedText) {
    for (const std::size_t limit : {24u, 36u, 128u, 768u}) {
        TextEntryModel model(limit >= 128);
        model.setMaxChars(limit);
        // Typed one at a time up to the limit, the next character is refused.
        for (std::size_t i = 0; i < limit; ++i) EXPECT_EQ(model.insert("a"), "a");
        EXPECT_EQ(model.insert("b"), "");
        EXPECT_EQ(model.length(), limit);
    }

    // A paste is cut at the limit, counting characters rather than bytes.
    TextEntryModel pasted;
    pasted.setMaxChars(5);
    pasted.insert("ab");
    EXPECT_EQ(pasted.insert("\u00e9\u00e9\u00e9\u00e9"), "\u00e9\u00e9\u00e9");
    EXPECT_EQ(pasted.length(), 5u);

    // A committed composition goes through the same rules as typing.
    TextEntryModel composed;
    composed.setMaxChars(3);
    composed.setRestrict("abc\u00e9");
    composed.setComposition("e\u0301");
    EXPECT_EQ(composed.displayText(), "e\u0301");
    EXPECT_EQ(composed.insert("\u00e9x\u00e9ab"), "\u00e9\u00e9a");
    EXPECT_EQ(composed.composition(), "");
    EXPECT_EQ(composed.text(), "\u00e9\u00e9a");
}

TEST(TextEntryModel, StartingTextIsShownUnchangedAndBackspaceRemovesWholeCharacters) {
    TextEntryModel model;
    model.setMaxChars(3);
    model.setRestrict("abc");
    model.setText("Zo\u00e9, the long name");  // longer than the limit, outside the set
    EXPECT_EQ(model.text(), "Zo\u00e9, the long name");
    EXPECT_EQ(model.insert("a"), "");

    TextEntryModel edit(true);
    edit.setText("a\u00e9\r\n\U0001F600");
    EXPECT_TRUE(edit.backspace());
    EXPECT_EQ(edit.text(), "a\u00e9\r\n");
    EXPECT_TRUE(edit.backspace());  // CR LF is one line break
    EXPECT_EQ(edit.text(), "a\u00e9");
    EXPECT_TRUE(edit.backspace());
    EXPECT_TRUE(edit.backspace());
    EXPECT_FALSE(edit.backspace());
    EXPECT_EQ(edit.length(), 0u);
    EXPECT_EQ(edit.insert(repeat("x", 3)), "xxx");
}

TEST(TextEntryModel, MalformedUtf8IsSkipped) {
    TextEntryModel model;
    EXPECT_EQ(model.insert(std::string("a\xC3") + "b\x80\xE2\x82" + "c\xF0\x9F\x98\x80"), "abc\U0001F600");
    EXPECT_EQ(model.length(), 4u);
    EXPECT_EQ(model.insert("\xC0\xAF"), "");  // overlong form of '/'
}
