#pragma once

#include <functional>
#include <string>

#include "wendmoor/api/utils/ValueText.h"

namespace wendmoor::api::utils {

// The application's one logger. Class-level state only; lines go to the
// runtime's debug console and nowhere else.
class Tracer {
public:
    static constexpr double OFF = 0;
    static constexpr double ERROR_LEVEL = 1;
    static constexpr double WARN_LEVEL = 2;
    static constexpr double INFO_LEVEL = 3;
    static constexpr double DEBUG_LEVEL = 4;
    static constexpr double OUTPUT_LEVEL = 5;
    static constexpr double ALL = 99;

    using PrefixFunction = std::function<std::string()>;

    Tracer() = delete;

    static void setLevel(double newLevel, bool timeCode = true);
    static void setPrefixFunction(PrefixFunction function);
    static double getLevel() { return level; }
    static bool getUseTimeCode() { return useTimeCode; }

    template <typename... Args>
    static void error(const Args&... args) {
        if (level >= ERROR_LEVEL) write("3:" + prefix() + ValueText::join(args...));
    }
    template <typename... Args>
    static void warn(const Args&... args) {
        if (level >= WARN_LEVEL) write(prefix() + ValueText::join(args...));
    }
    template <typename... Args>
    static void info(const Args&... args) {
        if (level >= INFO_LEVEL) write(prefix() + ValueText::join(args...));
    }
    template <typename... Args>
    static void debug(const Args&... args) {
        if (level >= DEBUG_LEVEL) write(prefix() + ValueText::join(args...));
    }
    // Synonym of debug.
    template <typename... Args>
    static void log(const Args&... args) {
        debug(args...);
    }
    template <typename... Args>
    static void output(const Args&... args) {
        if (level >= OUTPUT_LEVEL) write(prefix() + ValueText::join(args...));
    }
    static void msg(const std::string& text, double messageLevel = ALL);

    // "mm:ss:mmm" for a time in milliseconds since start; minutes are not wrapped.
    static std::string timeCode(long long milliseconds);

    // Restores the initial state (level 99, no time code, no prefix function).
    static void reset();

private:
    static std::string prefix();
    static void write(const std::string& line);

    static inline double level = ALL;
    static inline bool useTimeCode = false;
    static inline PrefixFunction prefixFunction;
};

}  // namespace wendmoor::api::utils
