/*
 * Stores whole files below a root folder so that a reader finds either the old contents or the
 * new. The relative-path methods first resolve the name against the root; both forms of write and
 * writeAll then end in writeAllAtomically, which writes and flushes temporary files, asks the
 * caller for a last decision, renames them over the targets and flushes the folders. The process
 * number in a temporary file's name lets a later cleanup tell an abandoned file from one whose
 * writer still runs.
 */
#include "runtime/io/StorageDirectory.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <optional>
#include <system_error>

#include "runtime/io/Paths.h"

namespace runtime::io {

namespace {

// A failure of the system call that just failed, with its errno's cause.
IoResult errnoFailure(const std::string& what, const std::filesystem::path& file) {
    // Saved first, because building the message may itself change errno.
    const int error = errno;
    return IoResult::failure(what + " " + file.string() + ": " + std::strerror(error), IoResult::causeOfErrno(error));
}

IoResult errorCodeFailure(const std::string& what, const std::filesystem::path& file, const std::error_code& ec) {
    // Only codes of these two categories are errno numbers here; a number from another category
    // would be read as an unrelated errno, so it becomes Other.
    const IoResult::Cause cause =
        ec.category() == std::generic_category() || ec.category() == std::system_category()
            ? IoResult::causeOfErrno(ec.value())
            : IoResult::Cause::Other;
    return IoResult::failure(what + " " + file.string() + ": " + ec.message(), cause);
}

// Shared by temporaryBeside, which builds the names, and temporaryWriter, which takes them apart;
// the two must change together.
constexpr std::string_view kTemporaryMark = ".tmp-";

// The writer's process number in a temporary file's name, or -1.
long temporaryWriter(std::string_view name) {
    if (name.size() < 2 || name[0] != '.') return -1;
    // Searches from the end, since the target's own name may contain the mark. In
    // ".save.json.tmp-1234-7" it is found at 10, the tail is "1234-7" and the result is 1234. A
    // mark before position 2 would leave no target name after the dot.
    const std::size_t mark = name.rfind(kTemporaryMark);
    if (mark == std::string_view::npos || mark < 2) return -1;
    const std::string_view tail = name.substr(mark + kTemporaryMark.size());  // "PID-N"
    const std::size_t dash = tail.find('-');
    if (dash == std::string_view::npos || dash == 0 || dash + 1 == tail.size()) return -1;
    auto digits = [](std::string_view text) {
        return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    // Both parts must be all digits, so a second dash as in "12-3-4" is refused. At most nine
    // digits are accepted for the process number, which keeps std::stol from overflowing and
    // throwing.
    if (!digits(tail.substr(0, dash)) || !digits(tail.substr(dash + 1)) || dash > 9) return -1;
    return std::stol(std::string(tail.substr(0, dash)));
}

bool processIsRunning(long pid) {
    // kill() gives zero and negative numbers a meaning of their own, process groups, so they must
    // not reach it.
    if (pid <= 0) return false;
    if (pid == ::getpid()) return true;
    // Signal 0 delivers nothing and only checks that the process exists. EPERM means that it
    // exists but belongs to someone else, so it counts as running.
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

// A unique name for the temporary file beside the target.
std::filesystem::path temporaryBeside(const std::filesystem::path& target) {
    // Atomic, so that threads writing the same target at once get different names; the process
    // number separates them from other processes.
    static std::atomic<unsigned> counter{0};
    std::string name = ".";
    name += target.filename().string();
    name += kTemporaryMark;
    name += std::to_string(::getpid());
    name += '-';
    name += std::to_string(counter.fetch_add(1));
    // Must be the target's own folder, because rename() cannot move a file to another file system.
    return target.parent_path() / name;
}

bool proceed(const StorageDirectory::WriteObserver& observer, StorageDirectory::WriteStep step,
             const std::filesystem::path& file) {
    // Without an observer every step goes ahead.
    return !observer || observer(step, file);
}

}  // namespace

StorageDirectory::StorageDirectory(std::filesystem::path root) : root_(std::move(root)) {}

std::optional<std::filesystem::path> StorageDirectory::resolve(std::string_view relative) const {
    return Paths::below(root_, relative);
}

IoResult StorageDirectory::createDirectory(std::string_view relative) const {
    const auto dir = resolve(relative);
    if (!dir) return IoResult::failure("path not allowed: " + std::string(relative));
    std::error_code ec;
    std::filesystem::create_directories(*dir, ec);
    if (ec) return errorCodeFailure("cannot create", *dir, ec);
    return IoResult::success();
}

IoResult StorageDirectory::writeAtomically(const std::filesystem::path& target, std::span<const std::uint8_t> bytes,
                                           const WriteObserver& observer) {
    // Only borrows the caller's bytes, which is enough because the call below finishes before this
    // returns.
    const Target one{target, bytes};
    return writeAllAtomically(std::span<const Target>(&one, 1), observer);
}

IoResult StorageDirectory::writeAllAtomically(std::span<const Target> targets, const WriteObserver& observer,
                                              const BeforeReplacing& beforeReplacing) {
    struct Pending {
        std::filesystem::path temp;
        int fd = -1;
    };
    std::vector<Pending> pending;
    pending.reserve(targets.size());
    // Before any rename, a failure removes every temporary file and no old
    // file has been touched.
    auto fail = [&](IoResult failure) {
        // Covers both halves of the preparation: files still open are closed here, while those
        // already flushed and closed have fd -1 and are only deleted. Callers build their failure
        // message before this runs, so errno is read before close() and unlink() can change it.
        for (Pending& p : pending) {
            if (p.fd >= 0) ::close(p.fd);
            ::unlink(p.temp.c_str());
        }
        return failure;
    };
    auto stopped = [](const std::string& what, const std::filesystem::path& file) {
        return IoResult::failure(what + " " + file.string() + ": stopped");
    };

    for (const Target& target : targets) {
        const std::filesystem::path temp = temporaryBeside(target.path);
        if (!proceed(observer, WriteStep::CreateTemporary, temp)) return fail(stopped("cannot create", temp));
        // O_EXCL refuses a name that already exists instead of writing into that file. The mode,
        // less the umask, is what the target ends up with, since the rename puts this new file in
        // place of the old one.
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0) return fail(errnoFailure("cannot create", temp));
        // Registered only after it was created, so fail() never deletes a file this call did not
        // make.
        pending.push_back({temp, fd});

        if (!proceed(observer, WriteStep::WriteBytes, temp)) return fail(stopped("cannot write", temp));
        std::size_t done = 0;
        // write() may take fewer bytes than offered: if 4096 of 10000 are taken, the next round
        // offers the remaining 5904. EINTR repeats the same call. With no bytes the loop is
        // skipped and the file stays empty.
        while (done < target.bytes.size()) {
            const ssize_t n = ::write(fd, target.bytes.data() + done, target.bytes.size() - done);
            if (n < 0) {
                if (errno == EINTR) continue;
                return fail(errnoFailure("cannot write", temp));
            }
            done += static_cast<std::size_t>(n);
        }
#ifdef SYNC_FILE_RANGE_WRITE
        // Start putting this file on disk now, so that the flush below
        // finds the later files already on their way and one wait for the
        // disk covers several of them. Only a hint: the flush decides.
        if (targets.size() > 1) ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
#endif
    }

    // A separate pass after all files are written, so no target is touched until the last
    // temporary file has been flushed and closed.
    for (Pending& p : pending) {
        if (!proceed(observer, WriteStep::SyncFile, p.temp)) return fail(stopped("cannot sync", p.temp));
        if (::fsync(p.fd) != 0) return fail(errnoFailure("cannot sync", p.temp));
        const int closed = ::close(p.fd);
        // Cleared before the result is checked, so fail() cannot close the descriptor a second
        // time; its number may by then belong to a file opened elsewhere.
        p.fd = -1;
        if (closed != 0) return fail(errnoFailure("cannot close", p.temp));
    }

    // Everything is on disk beside the old files: the caller's last word
    // decides whether they are replaced.
    if (beforeReplacing) {
        // A success here does not yet mean that the files were replaced, as a rename below can
        // still fail after the caller has committed its part.
        if (IoResult decided = beforeReplacing(); !decided) return fail(std::move(decided));
    }

    std::vector<std::filesystem::path> folders;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const std::filesystem::path& target = targets[i].path;
        std::optional<IoResult> failed;
        if (!proceed(observer, WriteStep::Rename, target)) {
            failed = stopped("cannot replace", target);
        } else if (::rename(pending[i].temp.c_str(), target.c_str()) != 0) {
            failed = errnoFailure("cannot replace", target);
        }
        // Does not go through fail(), because earlier temporary files have already become targets.
        // If the second of three renames fails, the first target keeps its new contents, temporary
        // files two and three are deleted, and targets two and three stay old.
        if (failed) {
            for (std::size_t j = i; j < pending.size(); ++j) ::unlink(pending[j].temp.c_str());
            return *failed;
        }
        // A bare file name has an empty parent path, which open() could not open, so the current
        // folder is named explicitly. Each folder is kept once: targets a/x, a/y and b/z need two
        // flushes.
        const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
        if (std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(folder);
    }

    // The renames are only durable once the folder entries are on disk.
    for (const std::filesystem::path& folder : folders) {
        // By now the targets hold the new contents, so a failure from here on means that the
        // replacement may not survive a power loss, not that the old files are still there.
        if (!proceed(observer, WriteStep::SyncFolder, folder)) return stopped("cannot sync", folder);
        const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dirFd < 0) return errnoFailure("cannot open folder", folder);
        const int synced = ::fsync(dirFd);
        ::close(dirFd);
        if (synced != 0) return errnoFailure("cannot sync folder", folder);
    }
    return IoResult::success();
}

IoResult StorageDirectory::write(std::string_view relative, std::span<const std::uint8_t> bytes) const {
    const auto file = resolve(relative);
    // The empty name stands for the root folder itself, which createDirectory accepts but no file
    // may replace.
    if (!file || relative.empty()) return IoResult::failure("path not allowed: " + std::string(relative));
    std::error_code ec;
    std::filesystem::create_directories(file->parent_path(), ec);
    if (ec) return errorCodeFailure("cannot create", file->parent_path(), ec);
    return writeAtomically(*file, bytes, observer_);
}

IoResult StorageDirectory::writeAll(std::span<const FileBytes> files, const BeforeReplacing& beforeReplacing) const {
    std::vector<Target> targets;
    targets.reserve(files.size());
    // Every name is checked before any temporary file is made, so one refused name stops the whole
    // group. Folders already created for earlier names remain. The bytes are not copied and must
    // stay valid until the call returns.
    for (const FileBytes& file : files) {
        const auto path = resolve(file.relative);
        if (!path || file.relative.empty()) return IoResult::failure("path not allowed: " + file.relative);
        std::error_code ec;
        std::filesystem::create_directories(path->parent_path(), ec);
        if (ec) return errorCodeFailure("cannot create", path->parent_path(), ec);
        targets.push_back({*path, file.bytes});
    }
    return writeAllAtomically(targets, observer_, beforeReplacing);
}

IoResult StorageDirectory::write(std::string_view relative, std::string_view text) const {
    // The length comes from the view, so zero bytes inside the text are written too and no
    // terminator is added.
    return write(relative, std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()),
                                                         text.size()));
}

std::optional<std::vector<std::uint8_t>> StorageDirectory::read(std::string_view relative,
                                                                std::string* error) const {
    const auto file = resolve(relative);
    if (!file) {
        if (error) *error = "path not allowed: " + std::string(relative);
        return std::nullopt;
    }
    std::ifstream in(*file, std::ios::binary);
    if (!in) {
        if (error) *error = errnoFailure("cannot open", *file).message();
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        if (error) *error = errnoFailure("cannot read", *file).message();
        return std::nullopt;
    }
    return bytes;
}

IoResult StorageDirectory::remove(std::string_view relative) const {
    const auto file = resolve(relative);
    if (!file || relative.empty()) return IoResult::failure("path not allowed: " + std::string(relative));
    std::error_code ec;
    // A missing file gives false without setting ec, hence success. An empty folder of that name
    // is deleted as well; one with entries is an error.
    std::filesystem::remove(*file, ec);
    if (ec) return errorCodeFailure("cannot delete", *file, ec);
    return IoResult::success();
}

bool StorageDirectory::exists(std::string_view relative) const {
    const auto file = resolve(relative);
    std::error_code ec;
    // A name that is not allowed or an error during the check both give false.
    return file && std::filesystem::exists(*file, ec);
}

std::vector<std::string> StorageDirectory::list(std::string_view relative) const {
    std::vector<std::string> names;
    const auto dir = resolve(relative);
    if (!dir) return names;
    std::error_code ec;
    // A missing folder sets ec at once and yields no names; an error on the way ends the loop with
    // the names found so far.
    for (std::filesystem::directory_iterator it(*dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (isTemporaryName(name)) continue;  // a write in progress
        names.push_back(name);
    }
    // The directory iterator promises no order.
    std::sort(names.begin(), names.end());
    return names;
}

bool StorageDirectory::isTemporaryName(std::string_view name) { return temporaryWriter(name) >= 0; }

int StorageDirectory::removeUnfinishedWrites(std::filesystem::file_time_type startedAt) const {
    int removed = 0;
    std::error_code ec;
    auto options = std::filesystem::directory_options::skip_permission_denied;
    // Folders that may not be entered are skipped instead of ending the walk, and links to folders
    // are not followed.
    for (std::filesystem::recursive_directory_iterator it(root_, options, ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const long writer = temporaryWriter(name);
        if (writer < 0) continue;
        std::error_code fileError;
        // is_regular_file looks through a link at its target, so links have to be excluded
        // separately.
        if (!it->is_regular_file(fileError) || it->is_symlink(fileError)) continue;
        const auto changed = it->last_write_time(fileError);
        // All three conditions keep the file. The time check spares writes begun since startedAt,
        // the process check spares slow writes of other running processes, and an unreadable time
        // counts as a reason to leave the file alone.
        if (fileError || changed >= startedAt || processIsRunning(writer)) continue;
        if (std::filesystem::remove(it->path(), fileError)) ++removed;
    }
    return removed;
}

}  // namespace runtime::io
