/*
 * Saves pictures as JPEG files in one folder and reports each outcome through the task poster.
 * addImage checks the picture, then the folder, encodes, picks an unused name and writes.
 * Permission is not remembered: each question probes the folder again, so the answer follows
 * changes on disk.
 */
#include "runtime/platform/PhotoLibrary.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include "runtime/io/CodecError.h"
#include "runtime/io/JpegCodec.h"
#include "runtime/io/StorageDirectory.h"
#include "runtime/loop/DebugConsole.h"

extern char** environ;

namespace runtime::platform {

namespace {

// Runs "xdg-user-dir PICTURES" (no shell) and gives its one line of output.
std::string askPicturesDir() {
    int fds[2];
    // Close-on-exec keeps both pipe ends out of the child; the copy made by adddup2 as its
    // standard output stays open.
    if (::pipe2(fds, O_CLOEXEC) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    char program[] = "xdg-user-dir";
    char argument[] = "PICTURES";
    char* argv[] = {program, argument, nullptr};
    pid_t pid = -1;
    const int error = posix_spawnp(&pid, program, &actions, nullptr, argv, environ);
    // The parent's write end has to be closed before reading, otherwise read would never see the
    // end of the output.
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    std::string output;
    if (error == 0) {
        char buffer[512];
        ssize_t n;
        while ((n = ::read(fds[0], buffer, sizeof buffer)) > 0 && output.size() < 4096) output.append(buffer, n);
        int status = 0;
        ::waitpid(pid, &status, 0);
        // Output counts only after a normal exit with status 0; otherwise it is dropped and
        // defaultFolder uses its fallback.
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) output.clear();
    }
    ::close(fds[0]);
    while (!output.empty() && (output.back() == '\n' || output.back() == '\r')) output.pop_back();
    return output;
}

}  // namespace

// Does not touch the disk; the folder is created by the first permission check or save.
PhotoLibrary::PhotoLibrary(std::filesystem::path folder, io::TaskPoster post)
    : folder_(std::move(folder)), post_(std::move(post)) {}

std::filesystem::path PhotoLibrary::defaultFolder() {
    std::filesystem::path pictures = askPicturesDir();
    const char* home = std::getenv("HOME");
    // xdg-user-dir answers $HOME itself when no pictures folder is set up.
    if (pictures.empty() || !pictures.is_absolute() || (home && pictures == std::filesystem::path(home))) {
        // An unset or empty HOME gives "./Pictures", relative to the working directory.
        pictures = std::filesystem::path(home && *home ? home : ".") / "Pictures";
    }
    return pictures / "Mirthwick";
}

std::string PhotoLibrary::safeFileName(std::string_view name) {
    std::string out;
    // Goes by bytes, so a two-byte UTF-8 letter becomes "__". Path separators become "_" as well,
    // which keeps the name inside the folder.
    for (unsigned char c : name) {
        const bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                          c == '_' || c == '.' || c == ' ';
        out += keep ? static_cast<char>(c) : '_';
    }
    // "../a.jpg" is ".._a.jpg" by now and ends up as "_a.jpg"; a name of dots and spaces alone
    // becomes empty.
    const auto start = out.find_first_not_of(". ");
    out = start == std::string::npos ? std::string() : out.substr(start);
    while (!out.empty() && (out.back() == ' ' || out.back() == '.')) out.pop_back();
    if (out.size() > 200) {
        // Keep the extension when cutting.
        const auto dot = out.rfind('.');
        // An ending counts as an extension up to 8 bytes, dot included: with ".jpg", 196 bytes of
        // the name are kept, 200 in all.
        const std::string extension = (dot != std::string::npos && out.size() - dot <= 8) ? out.substr(dot) : "";
        out = out.substr(0, 200 - extension.size()) + extension;
    }
    return out.empty() ? "photo.jpg" : out;
}

// Even a mere question creates the missing folder and its parents.
bool PhotoLibrary::isWritableFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec || !std::filesystem::is_directory(folder, ec)) return false;
    // access() would say yes to root on a read-only folder; a real write tells the truth.
    const std::filesystem::path probe = folder / (".probe-" + std::to_string(::getpid()));
    // O_EXCL makes the open fail rather than reuse an existing file, so the unlink below removes
    // only a file made here.
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

std::filesystem::path PhotoLibrary::freshPath(const std::filesystem::path& folder, const std::string& fileName) {
    const std::string safe = safeFileName(fileName);
    const auto dot = safe.rfind('.');
    const std::string stem = dot == std::string::npos || dot == 0 ? safe : safe.substr(0, dot);
    const std::string extension = dot == std::string::npos || dot == 0 ? "" : safe.substr(dot);
    std::filesystem::path candidate = folder / safe;
    std::error_code ec;
    // If "photo.jpg" exists, "photo_2.jpg" is tried, then "photo_3.jpg". On an error, exists
    // returns false and the loop ends instead of throwing.
    for (int n = 2; std::filesystem::exists(candidate, ec); ++n) {
        candidate = folder / (stem + "_" + std::to_string(n) + extension);
    }
    return candidate;
}

PhotoLibrary::PermissionState PhotoLibrary::permissionState() const {
    return isWritableFolder(folder_) ? PermissionState::Authorized : PermissionState::Denied;
}

void PhotoLibrary::requestPermission() {
    const PermissionState state = permissionState();
    // The handler is copied into the task, so one set after this call does not receive this
    // answer.
    post_([handler = onPermission_, state] {
        if (handler) handler(state);
    });
}

io::IoResult PhotoLibrary::addImage(const io::RasterView& image, const std::string& fileName, double quality) {
    int code = 0;
    io::IoResult result = io::IoResult::success();
    std::filesystem::path target;
    // Tested before the folder, so an unusable picture creates nothing on disk.
    if (!image.pixels || image.width <= 0 || image.height <= 0) {
        code = kNoPicture;
        result = io::IoResult::failure("no picture to save");
    } else if (!isWritableFolder(folder_)) {
        code = kDenied;
        result = io::IoResult::failure("cannot write to " + folder_.string());
    } else {
        try {
            const auto bytes = io::JpegCodec::encode(image, quality);
            // Chosen after encoding, so that a picture that fails to encode never gets as far as a
            // file name.
            target = freshPath(folder_, fileName);
            result = io::StorageDirectory::writeAtomically(target, bytes);
            if (!result) code = kWriteFailed;
        } catch (const io::CodecError& error) {
            code = kEncodeFailed;
            result = io::IoResult::failure(error.what());
        }
    }
    if (result) {
        loop::DebugConsole::write("photo library: wrote " + target.string());
        post_([handler = onComplete_, target] {
            if (handler) handler(target);
        });
    } else {
        // The task carries its own copy of the message, because `result` is gone once this method
        // returns.
        post_([handler = onFailed_, code, message = result.message()] {
            if (handler) handler(code, message);
        });
    }
    return result;
}

}  // namespace runtime::platform
