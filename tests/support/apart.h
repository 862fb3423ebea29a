#pragma once

#include <fcntl.h>
#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace Engine {

/// Runs `work` in a child process and returns the text that it returns, for a test that changes what only a process
/// of its own may: its mounts or its user. The child ends without unwinding.
inline std::string RunApart(const std::function<std::string()>& work) {
    int channel[2];
    if (pipe(channel) != 0) return "no pipe";
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        const std::string text = work();
        for (size_t at = 0; at < text.size();) {
            const ssize_t written = write(channel[1], text.data() + at, text.size() - at);
            if (written <= 0) break;
            at += static_cast<size_t>(written);
        }
        _exit(0);
    }
    close(channel[1]);
    std::string text;
    char buffer[256];
    for (ssize_t got = 0; (got = read(channel[0], buffer, sizeof buffer)) > 0;) text.append(buffer, got);
    close(channel[0]);
    waitpid(child, nullptr, 0);
    return text;
}

/// Writes the whole of `text` into a file that exists, such as one of /proc.
inline bool WriteInto(const char* path, const std::string& text) {
    const int file = open(path, O_WRONLY);
    if (file < 0) return false;
    const bool written = write(file, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    close(file);
    return written;
}

/// In a process of its own: gives it mounts of its own, so that it may mount file systems that vanish with it. A user
/// other than the system's administrator gets them as the administrator of a user namespace of his own, where the
/// system allows one. False where the system does not allow that.
inline bool OwnMounts() {
    const auto privateMounts = [] { return mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0; };
    if (unshare(CLONE_NEWNS) == 0) return privateMounts();
    const std::string user = std::to_string(geteuid()), group = std::to_string(getegid());
    return unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0 && WriteInto("/proc/self/setgroups", "deny") &&
           WriteInto("/proc/self/uid_map", "0 " + user + " 1") &&
           WriteInto("/proc/self/gid_map", "0 " + group + " 1") && privateMounts();
}

/// Makes the mount at `path` read-only, where `OwnMounts` has given the process mounts of its own.
inline bool MakeReadOnly(const std::string& path) {
    return mount(nullptr, path.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
}

/// In a process of its own: goes on as a user who owns nothing here. False when it may not.
inline bool BecomeNobody() {
    constexpr uid_t kNobody = 65534;
    return setgroups(0, nullptr) == 0 && setresgid(kNobody, kNobody, kNobody) == 0 &&
           setresuid(kNobody, kNobody, kNobody) == 0;
}

/// In a process of its own: from now on, this process may do to each path only what its `allowed` owner's bits
/// (`owner_read`, `owner_write`, `owner_exec`) say, whoever runs the test. The system's administrator may do anything
/// to any file, so his process goes on as a user who owns nothing here, to whom the same bits for others apply; any
/// other user owns the paths, so the owner's bits are set. `Unrestrict` gives the owner his rights back. False when
/// it may not be done.
struct Restriction {
    std::string path;
    std::filesystem::perms allowed;
};

inline bool Restrict(const std::vector<Restriction>& restrictions) {
    namespace fs = std::filesystem;
    const bool administrator = geteuid() == 0;
    std::error_code error;
    for (const auto& [path, allowed] : restrictions) {
        const auto others = static_cast<fs::perms>(static_cast<unsigned>(allowed & fs::perms::owner_all) >> 6);
        fs::permissions(path, administrator ? fs::perms::owner_all | others : allowed & fs::perms::owner_all, error);
        if (error) return false;
    }
    return !administrator || BecomeNobody();
}

inline void Unrestrict(const std::vector<std::string>& paths) {
    std::error_code ignored;
    for (const std::string& path : paths)
        std::filesystem::permissions(path, std::filesystem::perms::owner_all, ignored);
}

}  // namespace Engine
