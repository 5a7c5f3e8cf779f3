/*
 * Fits texts into text fields by trial and formats numbers, money, times and dates. The fitting
 * functions set a text, measure what the field reports, lower the font by one point and measure
 * again, so the field itself carries the state from step to step. They catch whatever is thrown
 * and log it, which can leave a field partly adjusted. The formatters build on ValueText, so their
 * digits match those in log lines.
 */
#include "wendmoor/api/utils/StringUtility.h"

#include <cmath>
#include <ctime>
#include <exception>
#include <vector>

#include "runtime/display/TextField.h"
#include "runtime/loop/UncaughtErrors.h"
#include "wendmoor/api/utils/Tracer.h"
#include "wendmoor/api/utils/ValueText.h"

namespace wendmoor::api::utils {

namespace {

// Pads by numeric value, not by text length: 7 gives "07" and 123 stays "123".
std::string twoDigits(double value) {
    const std::string text = ValueText::of(value);
    return value < 10 ? "0" + text : text;
}

void replaceFirst(std::string& text, const std::string& token, const std::string& with) {
    // An empty token means the format had none. Searching for it would match at position 0 and
    // insert the text at the front.
    if (token.empty()) return;
    const auto at = text.find(token);
    if (at != std::string::npos) text.replace(at, token.size(), with);
}

// The order of the list decides, not the position in the format. A longer token must come before a
// shorter one it contains, or "M" would be found inside "MM".
std::string firstTokenIn(const std::string& format, std::initializer_list<const char*> tokens) {
    for (const char* token : tokens) {
        if (format.find(token) != std::string::npos) return token;
    }
    return "";
}

// Splits at single spaces, as a text split does: two spaces in a row give an
// empty piece. Lengths are counted in characters (code points).
std::vector<std::string> splitAtSpaces(const std::string& text) {
    // Starts with one empty piece, so an empty text gives one piece and "a  b" gives "a", "" and
    // "b".
    std::vector<std::string> pieces(1);
    for (char c : text) {
        if (c == ' ') {
            pieces.emplace_back();
        } else {
            pieces.back() += c;
        }
    }
    return pieces;
}

int codePoints(const std::string& text) {
    int count = 0;
    for (unsigned char c : text) {
        // UTF-8 continuation bytes have the form 10xxxxxx; skipping them counts each character
        // once, at its first byte.
        if ((c & 0xC0) != 0x80) ++count;
    }
    return count;
}

// Lowers the size of the field's text by one point and sets the text again;
// returns the new size.
double shrinkOnePoint(runtime::display::TextField& field, const std::string& text) {
    auto format = field.getTextFormat();
    format.size -= 1;
    field.setDefaultTextFormat(format);
    field.setText(text);
    return format.size;
}

// True when the alignment is one the fit knows; logs the others.
bool knownAlignment(const std::string& align) {
    if (align == "center" || align.empty() || align == "none") return true;
    Tracer::error("Text not set up for this alignment: " + align);
    return false;
}

}  // namespace

void StringUtility::resizeTextToFit(runtime::display::TextField& field, const std::string& useText,
                                    double minimumSize, const std::string& verticalAlign) {
    try {
        field.setText(useText);
        const double startHeight = field.textHeight();
        bool stopped = false;
        // The size is checked after each step, so the last step may land on minimumSize: from 12
        // with a minimum of 5 the loop ends at 5 at the latest, whether or not the text fits by
        // then.
        while (!stopped && field.textWidth() + 4 > field.fieldWidth()) {
            if (shrinkOnePoint(field, useText) <= minimumSize) stopped = true;
        }
        const double heightLost = startHeight - field.textHeight();
        // knownAlignment comes first so that an unknown value is logged; the comparison alone
        // would drop it silently.
        if (knownAlignment(verticalAlign) && verticalAlign == "center") {
            field.setY(field.y() + heightLost / 2);
        }
    } catch (...) {
        Tracer::error("Error resizing text: " + runtime::loop::UncaughtErrors::messageOf(std::current_exception()));
    }
}

void StringUtility::resetTextSize(runtime::display::TextField& field, double useSize, double useY) {
    try {
        auto format = field.getTextFormat();
        format.size = useSize;
        field.setTextFormat(format);
        // The default format has to change as well as the current text's format, because the text
        // is set again below and the shrinking functions also work through the default.
        auto defaults = field.defaultTextFormat();
        defaults.size = useSize;
        field.setDefaultTextFormat(defaults);
        const std::string own = field.text();
        field.setText(own);
        // INT_MIN is the default argument and means that the field keeps its y.
        if (useY != INT_MIN) field.setY(useY);
    } catch (...) {
        Tracer::error("Error resetting text size: " + runtime::loop::UncaughtErrors::messageOf(std::current_exception()));
    }
}

void StringUtility::resizeMultilineTextToFit(runtime::display::TextField& field, const std::string& useText,
                                             double minimumSize, const std::string& verticalAlign) {
    try {
        field.setText(useText);
        // Starting as true forces the first pass, since word breaks are only examined inside the
        // loop.
        bool broken = true;
        bool stopped = false;
        while (!stopped && (field.textHeight() + 4 > field.fieldHeight() || broken)) {
            if (shrinkOnePoint(field, useText) <= minimumSize) stopped = true;
            // Words are checked only once the height fits. Until then the earlier answer stands
            // and the height alone keeps the loop going.
            if (field.textHeight() + 4 <= field.fieldHeight()) broken = checkBrokenWords(field, useText);
        }
        if (knownAlignment(verticalAlign) && verticalAlign == "center") {
            // Centres the text by moving the field half the spare height: a field of 100 with text
            // of 60 moves down 20. The move is relative to the current y, so a second fit adds to
            // it unless y is reset first.
            field.setY(field.y() + (field.fieldHeight() - field.textHeight()) / 2);
        }
    } catch (...) {
        Tracer::error("Error resizing text: " + runtime::loop::UncaughtErrors::messageOf(std::current_exception()));
    }
}

void StringUtility::fitTextToBox(runtime::display::TextField& field, const std::string& useText, double startSize,
                                 double minimumSize) {
    try {
        // Starting from startSize each time makes repeated calls independent of earlier shrinking;
        // leaving out useY keeps the field in place.
        resetTextSize(field, startSize);
        field.setText(useText);
        auto fits = [&field] { return field.textHeight() + 4 <= field.fieldHeight(); };
        while (!fits() && field.getTextFormat().size - 1 >= minimumSize) shrinkOnePoint(field, useText);
        if (fits()) return;
        // The most whole words that fit with the mark after them.
        std::vector<std::size_t> breaks;
        for (std::size_t i = 1; i < useText.size(); ++i) {
            if (useText[i] == ' ' && useText[i - 1] != ' ') breaks.push_back(i);
        }
        // Binary search on the number of words kept: low is a count that fitted (or 0), and counts
        // above high are ruled out. This relies on a longer cut never fitting where a shorter one
        // does not.
        std::size_t low = 0, high = breaks.size();
        while (low < high) {
            // Rounds up so that low = 0, high = 1 tries 1; rounding down would try 0, index before
            // the first break and never advance.
            const std::size_t mid = (low + high + 1) / 2;
            field.setText(useText.substr(0, breaks[mid - 1]) + "...");
            if (fits()) {
                low = mid;
            } else {
                high = mid - 1;
            }
        }
        // The last probe may have been one that did not fit, so the winning cut is set again. With
        // no word fitting, the mark stands alone.
        field.setText(low > 0 ? useText.substr(0, breaks[low - 1]) + "..." : "...");
    } catch (...) {
        Tracer::error("Error fitting text: " + runtime::loop::UncaughtErrors::messageOf(std::current_exception()));
    }
}

bool StringUtility::checkBrokenWords(const runtime::display::TextField& field, const std::string& text) {
    std::string flat = text;
    for (char& c : flat) {
        // Line breaks are replaced one for one, so character positions still match those in the
        // field.
        if (c == '\n' || c == '\r') c = ' ';
    }
    // Position counts characters, not bytes, to match the field's index. In "ab cd" the words
    // cover 0 to 1 and 3 to 4, the extra 1 being the space.
    int position = 0;
    for (const std::string& word : splitAtSpaces(flat)) {
        if (word.empty()) {
            position += 1;
            continue;
        }
        const int length = codePoints(word);
        // A word is broken when its first and last characters sit on different lines.
        if (field.getLineIndexOfChar(position) != field.getLineIndexOfChar(position + length - 1)) return true;
        position += length + 1;
    }
    return false;
}

std::string StringUtility::addCommasToNumber(double n) {
    const std::string digits = ValueText::of(n);
    std::string out;
    const std::size_t start = (!digits.empty() && digits[0] == '-') ? 1 : 0;
    int counted = 0;
    // Builds the result from the right, so groups are counted from the last digit: 1234567 becomes
    // "1,234,567". Stopping at start keeps the sign out of the count, so -123 gets no comma.
    for (std::size_t i = digits.size(); i > start; --i) {
        if (counted > 0 && counted % 3 == 0) out.insert(out.begin(), ',');
        out.insert(out.begin(), digits[i - 1]);
        ++counted;
    }
    return digits.substr(0, start) + out;
}

std::string StringUtility::convertCentsToDollarString(double cents) {
    const double dollars = std::floor(cents / 100);
    const double rest = std::fmod(cents, 100.0);
    const std::string restText = ValueText::of(rest);
    // A single digit of cents gets a leading zero: 1205 gives "$12.05".
    return "$" + ValueText::of(dollars) + "." + (restText.size() == 1 ? "0" + restText : restText);
}

// 1000 frames are 33 whole seconds and 10 frames over, which gives "00:33:33", the last 33 being
// 10/30 in hundredths.
std::string StringUtility::convertFramesToTimecode(double frames, bool showFrames, bool showHours) {
    const double totalSeconds = std::floor(frames / 30);
    const double leftover = frames - totalSeconds * 30;
    const double seconds = std::fmod(totalSeconds, 60.0);
    double minutes = std::floor(totalSeconds / 60);
    std::string out;
    if (showHours) {
        out = twoDigits(std::floor(minutes / 60)) + ":";
        // Minutes are reduced only when hours are shown; otherwise they run past 59, so 90 minutes
        // reads "90:00".
        minutes = std::fmod(minutes, 60.0);
    }
    out += twoDigits(minutes) + ":" + twoDigits(seconds);
    if (showFrames) out += ":" + twoDigits(std::round(leftover / 30 * 100));
    return out;
}

std::string StringUtility::convertTimestampToDate(double milliseconds, const std::string& format,
                                                  bool useUTC) {
    static const char* const monthNames[] = {"January", "February", "March",     "April",
                                             "May",     "June",     "July",      "August",
                                             "September", "October", "November", "December"};
    // floor, not truncation, puts times before 1970 in the right second: -1 ms belongs to second
    // -1, the last of 1969.
    const auto seconds = static_cast<std::time_t>(std::floor(milliseconds / 1000));
    std::tm parts{};
    if (useUTC) {
        gmtime_r(&seconds, &parts);
    } else {
        localtime_r(&seconds, &parts);
    }
    const int month = parts.tm_mon + 1;
    const int day = parts.tm_mday;
    const std::string year = std::to_string(parts.tm_year + 1900);

    // Tokens are looked up in the untouched format, before any replacement, so letters of an
    // inserted month name cannot be taken for a token.
    const std::string monthToken = firstTokenIn(format, {"MM", "mm", "M", "m"});
    const std::string dayToken = firstTokenIn(format, {"DD", "dd"});
    const std::string yearToken = firstTokenIn(format, {"YYYY", "YY"});

    std::string monthText;
    if (monthToken == "MM") monthText = twoDigits(month);
    if (monthToken == "mm") monthText = std::to_string(month);
    if (monthToken == "M") monthText = monthNames[month - 1];
    if (monthToken == "m") monthText = std::string(monthNames[month - 1]).substr(0, 3);
    // A missing day token also lands in the second branch, but that text is unused because
    // replaceFirst ignores an empty token.
    const std::string dayText = dayToken == "DD" ? twoDigits(day) : std::to_string(day);
    const std::string yearText = yearToken == "YY" ? year.substr(2) : year;

    std::string out = format;
    // Only the first occurrence of each token is replaced. Time 0 in UTC with the default format
    // gives "01-01-1970".
    replaceFirst(out, monthToken, monthText);
    replaceFirst(out, dayToken, dayText);
    replaceFirst(out, yearToken, yearText);
    return out;
}

}  // namespace wendmoor::api::utils
