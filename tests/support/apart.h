#pragma once

#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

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

/// In a process of its own: gives it mounts of its own, so that it may mount file systems that vanish with it. False
/// where the system does not allow that.
inline bool OwnMounts() {
    return unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

/// In a process of its own: goes on as a user who owns nothing here. False when it may not.
inline bool BecomeNobody() {
    constexpr uid_t kNobody = 65534;
    return setgroups(0, nullptr) == 0 && setresgid(kNobody, kNobody, kNobody) == 0 &&
           setresuid(kNobody, kNobody, kNobody) == 0;
}

}  // namespace Engine
