// Runs a piece of a test as an ordinary user (nobody), in a child process: the rights that a
// file's mode and owner give are only seen by a user that root's leave does not cover.
#pragma once

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

namespace pcscreen::test_user {

constexpr uid_t nobody = 65534;
constexpr gid_t nogroup = 65534;

// Why the suite cannot switch users here, or empty when it can.
inline std::string cannotSwitch() {
    return geteuid() == 0 ? "" : "not root: cannot run a part of the test as nobody";
}

// The exit status that part gave (0 to 255), or -1 when the child did not end by exiting.
inline int runAsNobody(const std::function<int()>& part) {
    const pid_t child = fork();
    if (child == 0) {
        if (setgroups(0, nullptr) != 0 || setgid(nogroup) != 0 || setuid(nobody) != 0) {
            _exit(254);
        }
        _exit(part());
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        return -1;
    }
    return WEXITSTATUS(status);
}

}  // namespace pcscreen::test_user
