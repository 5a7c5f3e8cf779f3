#pragma once

#include <climits>
#include <string>

namespace runtime::display {
class TextField;
}

namespace wendmoor::api::utils {

// Text helpers: fitting a text into a text field by shrinking its font, and
// number, money, time and date formats.
class StringUtility {
public:
    StringUtility() = delete;

    // Puts the text into the single-line field and shrinks the font one point
    // at a time until the text plus a margin of 4 fits the field's width (or
    // the size reaches minimumSize). It never enlarges: a field fitted again
    // shrinks from where it is. verticalAlign "center" moves the field down
    // by half the height lost; "" (none) or "none" leaves it in place.
    static void resizeTextToFit(runtime::display::TextField& textField, const std::string& useText,
                                double minimumSize = 5, const std::string& verticalAlign = "center");
    // Sets the size of the field's text and default format; moves the field
    // to useY unless useY is INT_MIN.
    static void resetTextSize(runtime::display::TextField& textField, double useSize = 12,
                              double useY = INT_MIN);
    // Multi-line variant: shrinks until the text fits the field's height with
    // no word broken over two lines (always at least one point).
    static void resizeMultilineTextToFit(runtime::display::TextField& textField, const std::string& useText,
                                         double minimumSize = 5, const std::string& verticalAlign = "center");
    // For a text box of several lines that must show a text in full or say
    // that it goes on: resets the size to `startSize`, shrinks it one point
    // at a time until the lines fit the box's height (down to minimumSize),
    // and past that cuts the text at a word and ends it with "...". The field
    // keeps its place; the text's lines start at its top.
    static void fitTextToBox(runtime::display::TextField& textField, const std::string& useText, double startSize,
                             double minimumSize);
    // Whether the field shows some word of the text split over two lines.
    static bool checkBrokenWords(const runtime::display::TextField& textField, const std::string& text);

    // "," before every third character from the right, never right after a leading "-".
    static std::string addCommasToNumber(double n);
    // "$" + whole dollars + "." + two-digit cents.
    static std::string convertCentsToDollarString(double cents);
    // At 30 frames a second: [hh:]mm:ss[:ff], ff the leftover frames as hundredths.
    static std::string convertFramesToTimecode(double frames, bool showFrames = true,
                                               bool showHours = false);
    // Month token MM, mm, M (full name) or m (three letters); day DD or dd; year YYYY or YY.
    static std::string convertTimestampToDate(double milliseconds,
                                              const std::string& format = "MM-DD-YYYY",
                                              bool useUTC = true);
};

}  // namespace wendmoor::api::utils
