/*
 * Swaps the debug console's sink for one that appends each line to a vector, and puts the earlier
 * sink back on destruction. Tests create one ahead of the calls whose log lines they check, then
 * search the lines by substring.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "runtime/loop/DebugConsole.h"
#include "wendmoor/api/utils/Tracer.h"

// Collects the debug-console lines written while it lives.
class LogCapture {
public:
    LogCapture() {
        wendmoor::api::utils::Tracer::reset();
        // The sink captures this, so the object must stay at one address until the destructor
        // runs.
        previous_ = runtime::loop::DebugConsole::setSink([this](const std::string& line) { lines.push_back(line); });
    }
    ~LogCapture() { runtime::loop::DebugConsole::setSink(previous_); }

    bool contains(const std::string& text) const {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
    }
    int count(const std::string& text) const {
        return static_cast<int>(
            std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; }));
    }
    // Error lines carry "3:" in front.
    int errorCount() const {
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.starts_with("3:"); }));
    }

    std::vector<std::string> lines;

private:
    runtime::loop::DebugConsole::Sink previous_;
};
