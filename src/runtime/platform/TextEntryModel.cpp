/*
 * Holds a field's text as UTF-8 and edits it only at its end. Incoming text is decoded to code
 * points, filtered and counted there, and encoded again before it is stored. The stored text is
 * therefore well formed, which backspace() relies on, and contentLength must change with every
 * edit because it is not recounted.
 */
#include "runtime/platform/TextEntryModel.h"

#include <algorithm>

namespace runtime::platform {

namespace {

bool isLineBreak(char32_t c) { return c == U'\n' || c == U'\r' || c == U'\v' || c == U'\f'; }

}  // namespace

std::u32string TextEntryModel::decode(const std::string& text) {
    std::u32string out;
    out.reserve(text.size());
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n) {
        const auto b0 = static_cast<unsigned char>(text[i]);
        int extra;
        char32_t cp;
        if (b0 < 0x80) {
            out.push_back(b0);
            ++i;
            continue;
        } else if ((b0 & 0xE0) == 0xC0) {
            extra = 1;
            cp = b0 & 0x1F;
        } else if ((b0 & 0xF0) == 0xE0) {
            extra = 2;
            cp = b0 & 0x0F;
        } else if ((b0 & 0xF8) == 0xF0) {
            extra = 3;
            cp = b0 & 0x07;
        } else {
            ++i;  // stray continuation or invalid lead byte
            continue;
        }
        // The last byte needed is at i + extra, so it must lie below n. Three bytes 61 E2 82 fail
        // at i = 1, since 1 + 2 >= 3.
        if (i + extra >= n) {
            ++i;  // sequence cut short by the end of the text
            continue;
        }
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const auto b = static_cast<unsigned char>(text[i + k]);
            if ((b & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (b & 0x3F);
        }
        static constexpr char32_t minimum[] = {0, 0x80, 0x800, 0x10000};
        // Rejects overlong forms (C0 80 would give 0, below 0x80), surrogates and values past
        // U+10FFFF. Only the lead byte is skipped, so in C3 41 the letter A survives.
        if (!ok || cp < minimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            ++i;
            continue;
        }
        out.push_back(cp);
        i += extra + 1;
    }
    return out;
}

// Expects valid code points and checks nothing. U+20AC takes the three-byte branch and gives E2 82
// AC.
std::string TextEntryModel::encode(const std::u32string& text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

void TextEntryModel::setRestrict(const std::string& allowedCharacters) {
    allowedSet = decode(allowedCharacters);
    // allows() uses a binary search, which needs this order.
    std::sort(allowedSet.begin(), allowedSet.end());
    allowedSet.erase(std::unique(allowedSet.begin(), allowedSet.end()), allowedSet.end());
    restricted = true;
}

void TextEntryModel::clearRestrict() {
    allowedSet.clear();
    restricted = false;
}

// With a restrict set, even a multi-line field takes a line break only if the set lists it.
// Without one, control characters below 0x20 are refused except tab and line breaks.
bool TextEntryModel::allows(char32_t character) const {
    if (!isMultiline && isLineBreak(character)) return false;
    if (!restricted) return character >= 0x20 || isLineBreak(character) || character == U'\t';
    return std::binary_search(allowedSet.begin(), allowedSet.end(), character);
}

void TextEntryModel::setText(const std::string& text) {
    const std::u32string decoded = decode(text);
    content = encode(decoded);
    contentLength = decoded.size();
    composing.clear();
}

std::string TextEntryModel::insert(const std::string& text) {
    composing.clear();
    std::u32string taken;
    for (char32_t c : decode(text)) {
        // With a limit of 5 and 3 characters present, "xyz" adds "xy". Refused characters use up
        // no room. Text set longer than the limit stays, but nothing can be added.
        if (maxCharCount != 0 && contentLength + taken.size() >= maxCharCount) break;
        if (allows(c)) taken.push_back(c);
    }
    std::string added = encode(taken);
    content += added;
    contentLength += taken.size();
    return added;
}

bool TextEntryModel::backspace() {
    if (content.empty()) return false;
    // Steps back over continuation bytes (10xxxxxx) to the lead byte, so a whole code point goes
    // at once. A combining accent is a code point of its own and goes without its base letter.
    std::size_t cut = content.size() - 1;
    while (cut > 0 && (static_cast<unsigned char>(content[cut]) & 0xC0) == 0x80) --cut;
    const bool crlf = content[cut] == '\n' && cut > 0 && content[cut - 1] == '\r';
    if (crlf) --cut;
    content.erase(cut);
    contentLength -= crlf ? 2 : 1;
    return true;
}

}  // namespace runtime::platform
