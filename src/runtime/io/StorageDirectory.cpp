#include "runtime/io/StorageDirectory.h"

#include <fcntl.h>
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

std::string errnoText(const std::string& what, const std::filesystem::path& file) {
    return what + " " + file.string() + ": " + std::strerror(errno);
}

// A unique name for the temporary file beside the target.
std::filesystem::path temporaryBeside(const std::filesystem::path& target) {
    static std::atomic<unsigned> counter{0};
    std::string name = ".";
    name += target.filename().string();
    name += ".tmp-";
    name += std::to_string(::getpid());
    name += '-';
    name += std::to_string(counter.fetch_add(1));
    return target.parent_path() / name;
}

bool proceed(const StorageDirectory::WriteObserver& observer, StorageDirectory::WriteStep step,
             const std::filesystem::path& file) {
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
    if (ec) return IoResult::failure("cannot create " + dir->string() + ": " + ec.message());
    return IoResult::success();
}

IoResult StorageDirectory::writeAtomically(const std::filesystem::path& target, std::span<const std::uint8_t> bytes,
                                           const WriteObserver& observer) {
    const Target one{target, bytes};
    return writeAllAtomically(std::span<const Target>(&one, 1), observer);
}

IoResult StorageDirectory::writeAllAtomically(std::span<const Target> targets, const WriteObserver& observer) {
    struct Pending {
        std::filesystem::path temp;
        int fd = -1;
    };
    std::vector<Pending> pending;
    pending.reserve(targets.size());
    // Before any rename, a failure removes every temporary file and no old
    // file has been touched.
    auto fail = [&](const std::string& message) {
        for (Pending& p : pending) {
            if (p.fd >= 0) ::close(p.fd);
            ::unlink(p.temp.c_str());
        }
        return IoResult::failure(message);
    };

    for (const Target& target : targets) {
        const std::filesystem::path temp = temporaryBeside(target.path);
        if (!proceed(observer, WriteStep::CreateTemporary, temp)) {
            return fail("cannot create " + temp.string() + ": stopped");
        }
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0) return fail(errnoText("cannot create", temp));
        pending.push_back({temp, fd});

        if (!proceed(observer, WriteStep::WriteBytes, temp)) return fail("cannot write " + temp.string() + ": stopped");
        std::size_t done = 0;
        while (done < target.bytes.size()) {
            const ssize_t n = ::write(fd, target.bytes.data() + done, target.bytes.size() - done);
            if (n < 0) {
                if (errno == EINTR) continue;
                return fail(errnoText("cannot write", temp));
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

    for (Pending& p : pending) {
        if (!proceed(observer, WriteStep::SyncFile, p.temp)) return fail("cannot sync " + p.temp.string() + ": stopped");
        if (::fsync(p.fd) != 0) return fail(errnoText("cannot sync", p.temp));
        const int closed = ::close(p.fd);
        p.fd = -1;
        if (closed != 0) return fail(errnoText("cannot close", p.temp));
    }

    std::vector<std::filesystem::path> folders;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const std::filesystem::path& target = targets[i].path;
        std::optional<IoResult> failed;
        if (!proceed(observer, WriteStep::Rename, target)) {
            failed = IoResult::failure("cannot replace " + target.string() + ": stopped");
        } else if (::rename(pending[i].temp.c_str(), target.c_str()) != 0) {
            failed = IoResult::failure(errnoText("cannot replace", target));
        }
        if (failed) {
            for (std::size_t j = i; j < pending.size(); ++j) ::unlink(pending[j].temp.c_str());
            return *failed;
        }
        const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
        if (std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(folder);
    }

    // The renames are only durable once the folder entries are on disk.
    for (const std::filesystem::path& folder : folders) {
        if (!proceed(observer, WriteStep::SyncFolder, folder)) {
            return IoResult::failure("cannot sync " + folder.string() + ": stopped");
        }
        const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dirFd < 0) return IoResult::failure(errnoText("cannot open folder", folder));
        const int synced = ::fsync(dirFd);
        ::close(dirFd);
        if (synced != 0) return IoResult::failure(errnoText("cannot sync folder", folder));
    }
    return IoResult::success();
}

IoResult StorageDirectory::write(std::string_view relative, std::span<const std::uint8_t> bytes) const {
    const auto file = resolve(relative);
    if (!file || relative.empty()) return IoResult::failure("path not allowed: " + std::string(relative));
    std::error_code ec;
    std::filesystem::create_directories(file->parent_path(), ec);
    if (ec) return IoResult::failure("cannot create " + file->parent_path().string() + ": " + ec.message());
    return writeAtomically(*file, bytes, observer_);
}

IoResult StorageDirectory::writeAll(std::span<const FileBytes> files) const {
    std::vector<Target> targets;
    targets.reserve(files.size());
    for (const FileBytes& file : files) {
        const auto path = resolve(file.relative);
        if (!path || file.relative.empty()) return IoResult::failure("path not allowed: " + file.relative);
        std::error_code ec;
        std::filesystem::create_directories(path->parent_path(), ec);
        if (ec) return IoResult::failure("cannot create " + path->parent_path().string() + ": " + ec.message());
        targets.push_back({*path, file.bytes});
    }
    return writeAllAtomically(targets, observer_);
}

IoResult StorageDirectory::write(std::string_view relative, std::string_view text) const {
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
        if (error) *error = errnoText("cannot open", *file);
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        if (error) *error = errnoText("cannot read", *file);
        return std::nullopt;
    }
    return bytes;
}

IoResult StorageDirectory::remove(std::string_view relative) const {
    const auto file = resolve(relative);
    if (!file || relative.empty()) return IoResult::failure("path not allowed: " + std::string(relative));
    std::error_code ec;
    std::filesystem::remove(*file, ec);
    if (ec) return IoResult::failure("cannot delete " + file->string() + ": " + ec.message());
    return IoResult::success();
}

bool StorageDirectory::exists(std::string_view relative) const {
    const auto file = resolve(relative);
    std::error_code ec;
    return file && std::filesystem::exists(*file, ec);
}

std::vector<std::string> StorageDirectory::list(std::string_view relative) const {
    std::vector<std::string> names;
    const auto dir = resolve(relative);
    if (!dir) return names;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(*dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.rfind(".", 0) == 0 && name.find(".tmp-") != std::string::npos) continue;  // a write in progress
        names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace runtime::io
