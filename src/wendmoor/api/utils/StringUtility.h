#pragma once

#include <string>

namespace wendmoor::api::utils {

// Text helpers: fitting a text into a text field by shrinking its font, and
// number, money, time and date formats.
class StringUtility {
public:
    StringUtility() = delete;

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
