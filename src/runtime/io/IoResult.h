#pragma once

#include <string>
#include <utility>

namespace runtime::io {

// Outcome of a file or database operation: success, or failure with a
// message that says what went wrong (meant for the log, not for the user).
class IoResult {
public:
    static IoResult success() { return IoResult(true, {}); }
    static IoResult failure(std::string message) { return IoResult(false, std::move(message)); }

    bool ok() const { return ok_; }
    explicit operator bool() const { return ok_; }
    const std::string& message() const { return message_; }

private:
    IoResult(bool ok, std::string message) : ok_(ok), message_(std::move(message)) {}

    bool ok_;
    std::string message_;
};

}  // namespace runtime::io
