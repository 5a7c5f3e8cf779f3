#include "runtime/io/StorageDirectory.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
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
    const std::filesystem::path temp = temporaryBeside(target);

    if (!proceed(observer, WriteStep::CreateTemporary, temp)) {
        return IoResult::failure("cannot create " + temp.string() + ": stopped");
    }
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return IoResult::failure(errnoText("cannot create", temp));

    auto fail = [&](const std::string& message) {
        ::close(fd);
        ::unlink(temp.c_str());
        return IoResult::failure(message);
    };

    if (!proceed(observer, WriteStep::WriteBytes, temp)) return fail("cannot write " + temp.string() + ": stopped");
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail(errnoText("cannot write", temp));
        }
        done += static_cast<std::size_t>(n);
    }
    if (!proceed(observer, WriteStep::SyncFile, temp)) return fail("cannot sync " + temp.string() + ": stopped");
    if (::fsync(fd) != 0) return fail(errnoText("cannot sync", temp));
    if (::close(fd) != 0) {
        ::unlink(temp.c_str());
        return IoResult::failure(errnoText("cannot close", temp));
    }

    if (!proceed(observer, WriteStep::Rename, target)) {
        ::unlink(temp.c_str());
        return IoResult::failure("cannot replace " + target.string() + ": stopped");
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        const IoResult failed = IoResult::failure(errnoText("cannot replace", target));
        ::unlink(temp.c_str());
        return failed;
    }

    // The rename is only durable once the folder entry is on disk.
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    if (!proceed(observer, WriteStep::SyncFolder, folder)) {
        return IoResult::failure("cannot sync " + folder.string() + ": stopped");
    }
    const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0) return IoResult::failure(errnoText("cannot open folder", folder));
    const int synced = ::fsync(dirFd);
    ::close(dirFd);
    if (synced != 0) return IoResult::failure(errnoText("cannot sync folder", folder));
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
