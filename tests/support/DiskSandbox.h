#pragma once

// Test support: runs the built program as a person would on their own data
// folder, where permissions count and a disk can be full.
//
// Tests often run as root, whom file permissions do not stop. The program
// is therefore run as an ordinary user: as "nobody" when the tests run as
// root, else as the user running them; files the test hands to it are given
// to that user, and a file or folder made read-only is really read-only to
// it.
//
// A small disk is a tmpfs mounted in a mount namespace of its own (inside a
// user namespace when not root), so nothing outside the test sees it. The
// part of a test that needs it runs in a child process that lives in that
// namespace, as the program's user from the moment the disk is there, and
// reports what it saw as named facts; where the kernel refuses the
// namespace or the mount, the child says why and the test skips.

#include <fcntl.h>
#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace mw::testing {

namespace fs = std::filesystem;

struct SandboxRun {
    int exitCode = -1;
    std::string output;      // standard output and error together
    long maxResidentKb = 0;  // the program's peak memory
};

class DiskSandbox {
public:
    // The user the program runs as.
    static uid_t programUid() { return ::geteuid() == 0 ? 65534 : ::geteuid(); }
    static gid_t programGid() { return ::geteuid() == 0 ? 65534 : ::getegid(); }

    // Gives a file or folder (and everything in it) to the program's user.
    static void giveToProgram(const fs::path& path) {
        if (::geteuid() != 0) return;
        std::error_code ec;
        if (::lchown(path.c_str(), programUid(), programGid()) != 0) return;
        if (!fs::is_directory(path, ec)) return;
        for (const auto& entry : fs::recursive_directory_iterator(path, ec)) {
            ::lchown(entry.path().c_str(), programUid(), programGid());
        }
    }

    // Takes the write permission away; the folder or file stays readable.
    // For a folder, `withSubfolders` does the same to every folder in it
    // (files keep theirs).
    static void makeReadOnly(const fs::path& path, bool withSubfolders = false) {
        std::error_code ec;
        const auto write = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
        if (withSubfolders) {
            for (const auto& entry : fs::recursive_directory_iterator(path, ec)) {
                if (entry.is_directory(ec)) fs::permissions(entry.path(), write, fs::perm_options::remove, ec);
            }
        }
        fs::permissions(path, write, fs::perm_options::remove, ec);
    }

    // Runs the program (no shell: one argument per element) as the
    // program's user, with HOME at `home`, and waits for it.
    static SandboxRun runProgram(const std::vector<std::string>& arguments, const fs::path& home) {
        SandboxRun run;
        int fds[2];
        if (::pipe(fds) != 0) return run;
        const std::string program = std::string(MW_BINARY_DIR) + "/mirthwick";
        std::vector<std::string> args = arguments;
        args.insert(args.begin(), program);
        std::vector<char*> argv;
        for (auto& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        const std::string homeVariable = "HOME=" + home.string();
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::dup2(fds[1], STDOUT_FILENO);
            ::dup2(fds[1], STDERR_FILENO);
            ::close(fds[0]);
            ::close(fds[1]);
            if (::geteuid() == 0) {
                if (::setgroups(0, nullptr) != 0 || ::setresgid(programGid(), programGid(), programGid()) != 0 ||
                    ::setresuid(programUid(), programUid(), programUid()) != 0) {
                    ::_exit(126);
                }
            }
            ::putenv(const_cast<char*>(homeVariable.c_str()));
            ::unsetenv("XDG_DATA_HOME");
            ::unsetenv("XDG_CACHE_HOME");
            ::execv(program.c_str(), argv.data());
            ::_exit(127);
        }
        ::close(fds[1]);
        char buffer[4096];
        ssize_t n;
        while ((n = ::read(fds[0], buffer, sizeof buffer)) > 0) run.output.append(buffer, static_cast<std::size_t>(n));
        ::close(fds[0]);
        int status = 0;
        rusage usage{};
        if (pid > 0 && ::wait4(pid, &status, 0, &usage) == pid) {
            run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            run.maxResidentKb = usage.ru_maxrss;
        }
        return run;
    }

    // What the child of runOnSmallDisk reports.
    using Facts = std::map<std::string, std::string>;
    struct Report {
        void set(const std::string& name, const std::string& value) { facts[name] = value; }
        void set(const std::string& name, const char* value) { facts[name] = value; }
        void set(const std::string& name, bool value) { facts[name] = value ? "true" : "false"; }
        Facts facts;
    };

    // Runs `body`, as the program's user, in a child process in which
    // `mountPoint` (an empty folder) is a tmpfs of `bytes` that the user
    // owns. Gives the child's facts, or nothing with `refused` saying why
    // the kernel would not make the disk.
    static std::optional<Facts> runOnSmallDisk(const fs::path& mountPoint, std::size_t bytes,
                                               const std::function<void(Report&)>& body, std::string& refused) {
        int fds[2];
        if (::pipe(fds) != 0) {
            refused = "no pipe";
            return std::nullopt;
        }
        const uid_t uid = ::geteuid();
        const gid_t gid = ::getegid();
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(fds[0]);
            Report report;
            if (const std::string why = enterSmallDisk(mountPoint, bytes, uid, gid); !why.empty()) {
                report.set("refused", why);
            } else if (uid == 0 && (::setgroups(0, nullptr) != 0 || ::setresgid(programGid(), programGid(), programGid()) != 0 ||
                                    ::setresuid(programUid(), programUid(), programUid()) != 0)) {
                report.set("refused", std::string("cannot become the program's user: ") + std::strerror(errno));
            } else {
                body(report);
            }
            const std::string text = encode(report.facts);
            std::size_t done = 0;
            while (done < text.size()) {
                const ssize_t w = ::write(fds[1], text.data() + done, text.size() - done);
                if (w <= 0) break;
                done += static_cast<std::size_t>(w);
            }
            ::_exit(0);
        }
        ::close(fds[1]);
        std::string text;
        char buffer[4096];
        ssize_t n;
        while ((n = ::read(fds[0], buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<std::size_t>(n));
        ::close(fds[0]);
        int status = 0;
        if (pid > 0) ::waitpid(pid, &status, 0);
        if (pid <= 0 || !WIFEXITED(status)) {
            refused = "the sandbox process did not finish";
            return std::nullopt;
        }
        Facts facts = decode(text);
        if (auto found = facts.find("refused"); found != facts.end()) {
            refused = found->second;
            return std::nullopt;
        }
        return facts;
    }

    // Fills the disk a file is on until nothing more fits; the filler file
    // is `filler`.
    static void fill(const fs::path& filler) {
        const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0) return;
        for (std::size_t chunk : {std::size_t(1) << 16, std::size_t(4096), std::size_t(1)}) {
            const std::vector<char> zeros(chunk, 0);
            while (::write(fd, zeros.data(), chunk) == static_cast<ssize_t>(chunk)) {
            }
        }
        ::close(fd);
    }

    static std::string readFile(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

private:
    // In the child: its own mount namespace (and user namespace when not
    // root), with the tmpfs mounted. Gives why not, or "".
    static std::string enterSmallDisk(const fs::path& mountPoint, std::size_t bytes, uid_t uid, gid_t gid) {
        const bool root = uid == 0;
        if (::unshare(CLONE_NEWNS | (root ? 0 : CLONE_NEWUSER)) != 0) {
            return std::string("unshare: ") + std::strerror(errno);
        }
        if (!root) {
            // The same user inside, so the program keeps being an ordinary user.
            auto writeProc = [](const char* file, const std::string& text) {
                std::ofstream out(file);
                out << text;
                return static_cast<bool>(out.flush());
            };
            if (!writeProc("/proc/self/setgroups", "deny") ||
                !writeProc("/proc/self/uid_map", std::to_string(uid) + " " + std::to_string(uid) + " 1") ||
                !writeProc("/proc/self/gid_map", std::to_string(gid) + " " + std::to_string(gid) + " 1")) {
                return "cannot map the user into its namespace";
            }
        }
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
            return std::string("making mounts private: ") + std::strerror(errno);
        }
        const std::string options = "size=" + std::to_string(bytes) + ",mode=0755,uid=" +
                                    std::to_string(programUid()) + ",gid=" + std::to_string(programGid());
        if (::mount("tmpfs", mountPoint.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) != 0) {
            return std::string("mounting a tmpfs: ") + std::strerror(errno);
        }
        return {};
    }

    static std::string encode(const Facts& facts) {
        std::string out;
        auto escaped = [](const std::string& text) {
            std::string e;
            for (char c : text) {
                if (c == '\\') e += "\\\\";
                else if (c == '\n') e += "\\n";
                else if (c == '\t') e += "\\t";
                else e += c;
            }
            return e;
        };
        for (const auto& [name, value] : facts) out += escaped(name) + "\t" + escaped(value) + "\n";
        return out;
    }

    static Facts decode(const std::string& text) {
        Facts facts;
        std::size_t start = 0;
        while (start < text.size()) {
            std::size_t end = text.find('\n', start);
            if (end == std::string::npos) end = text.size();
            const std::string line = text.substr(start, end - start);
            start = end + 1;
            const std::size_t tab = line.find('\t');
            if (tab == std::string::npos) continue;
            auto unescaped = [](const std::string& e) {
                std::string u;
                for (std::size_t i = 0; i < e.size(); ++i) {
                    if (e[i] == '\\' && i + 1 < e.size()) {
                        const char c = e[++i];
                        u += c == 'n' ? '\n' : c == 't' ? '\t' : c;
                    } else {
                        u += e[i];
                    }
                }
                return u;
            };
            facts[unescaped(line.substr(0, tab))] = unescaped(line.substr(tab + 1));
        }
        return facts;
    }
};

}  // namespace mw::testing
