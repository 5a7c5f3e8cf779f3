/*
 * Holds the logger's settings and the path a line takes to the debug console: a level check, then
 * the prefix, then the write. Settings are shared by the whole process and last until changed or
 * reset.
 */
#include "wendmoor/api/utils/Tracer.h"

#include <cstdio>
#include <utility>

#include "runtime/loop/DebugConsole.h"

namespace wendmoor::api::utils {

void Tracer::setLevel(double newLevel, bool timeCode) {
    level = newLevel;
    useTimeCode = timeCode;
}

void Tracer::setPrefixFunction(PrefixFunction function) { prefixFunction = std::move(function); }

void Tracer::msg(const std::string& text, double messageLevel) {
    // The prefix function runs only for lines that pass the level. With the default messageLevel
    // that takes a level of at least 99.
    if (level >= messageLevel) write(prefix() + text);
}

// 61005 ms splits into 1 minute, 1 second and 5 ms: "01:01:005".
std::string Tracer::timeCode(long long t) {
    long long s = t / 1000;
    const long long ms = t - 1000 * s;
    const long long m = s / 60;
    s -= 60 * m;
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%02lld:%02lld:%03lld", m, s, ms);
    return buffer;
}

void Tracer::reset() {
    level = ALL;
    useTimeCode = false;
    prefixFunction = nullptr;
}

std::string Tracer::prefix() {
    std::string out;
    if (useTimeCode) {
        out += "[" + timeCode(runtime::loop::DebugConsole::runningMilliseconds()) + "]   ";
    }
    if (prefixFunction) out += prefixFunction();
    return out;
}

void Tracer::write(const std::string& line) { runtime::loop::DebugConsole::write(line); }

}  // namespace wendmoor::api::utils
