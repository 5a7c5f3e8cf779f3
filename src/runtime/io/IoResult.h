#pragma once

#include <cerrno>
#include <string>
#include <utility>

namespace runtime::io {

// Outcome of a file or database operation: success, or failure with a
// message that says what went wrong (meant for the log, not for the user)
// and the kind of cause, which is what a person can be told.
class IoResult {
public:
    enum class Cause {
        None,          // success
        NoSpace,       // the disk (or the user's quota) is full
        NotWritable,   // read-only disk or folder, or no permission
        DiskError,     // the disk reported an input/output error
        InUse,         // another program holds the file
        Damaged,       // the file is not what it should be
        Unavailable,   // the store could not be opened at all
        Other
    };

    static IoResult success() { return IoResult(Cause::None, {}); }
    static IoResult failure(std::string message, Cause cause = Cause::Other) {
        return IoResult(cause == Cause::None ? Cause::Other : cause, std::move(message));
    }

    // The cause of a failed system call's errno.
    static Cause causeOfErrno(int error) {
        switch (error) {
            case ENOSPC:
            case EDQUOT:
                return Cause::NoSpace;
            case EROFS:
            case EACCES:
            case EPERM:
                return Cause::NotWritable;
            case EIO:
                return Cause::DiskError;
            case EBUSY:
            case ETXTBSY:
                return Cause::InUse;
            default:
                return Cause::Other;
        }
    }

    bool ok() const { return cause_ == Cause::None; }
    explicit operator bool() const { return ok(); }
    const std::string& message() const { return message_; }
    Cause cause() const { return cause_; }

private:
    IoResult(Cause cause, std::string message) : cause_(cause), message_(std::move(message)) {}

    Cause cause_;
    std::string message_;
};

}  // namespace runtime::io
