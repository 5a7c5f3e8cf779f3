#pragma once

#include "runtime/loop/Clock.h"

namespace runtime::loop {

// What the program reads as the time: the date (milliseconds since
// 1970-01-01 00:00 UTC, which numbers new records and names pictures) and
// the time since start (log time codes, ad pacing, timing lines). By default
// both come from the computer's clocks. A headless run makes both follow its
// manual clock instead, the date from a fixed instant, so that every run of
// one command reads the same times.
class ProgramTime {
public:
    ProgramTime() = delete;

    // The instant a headless run's date starts at: 2024-01-01 00:00 UTC.
    static constexpr double FIXED_START = 1704067200000;

    // Whole milliseconds since 1970-01-01 00:00 UTC.
    static double epochMilliseconds();
    // Milliseconds since the program started, on a steady scale.
    static double runningMilliseconds();

    // From now on both readings follow `clock`, which must outlive the
    // following (until useComputerClocks): the time since start counts from
    // the clock's present reading, the date from `dateAtStart`.
    static void follow(const Clock& clock, double dateAtStart = FIXED_START);
    static void useComputerClocks();
    static bool followsAClock();

    // Moves a followed date past `stored`, the latest date or identifier kept
    // in the save data, so that a later run on the same data never hands out
    // an identifier again. The computer's date is left alone.
    static void keepAfter(double stored);
};

}  // namespace runtime::loop
