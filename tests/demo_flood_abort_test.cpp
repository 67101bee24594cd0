// `pcscreen demo` on a terminal that pastes without end: Alt-C early in the paste ends the demo
// with the abort key's status, while the rest of the paste is still arriving, and the demo's
// memory stays small however much has been sent.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>

namespace {

constexpr auto timeLimit = std::chrono::seconds(30);

TEST(DemoFloodAbort, AltCInAnEndlessPasteEndsTheDemo) {
    int master = -1;
    winsize size{};
    size.ws_row = 25;
    size.ws_col = 80;
    const pid_t child = forkpty(&master, nullptr, nullptr, &size);
    ASSERT_GE(child, 0);
    if (child == 0) {
        setenv("TERM", "xterm", 1);
        execl(PCSCREEN_CLI, PCSCREEN_CLI, "demo", static_cast<char*>(nullptr));
        _exit(127);
    }
    fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);

    // Down arrows before the abort key and after it, without end.
    std::string paste;
    for (int i = 0; i < 2000; ++i) {
        paste += "\x1B[B";
    }
    paste +=
        "\x1B"
        "c";
    const std::string more(1 << 16, 'q');

    std::string shown;
    size_t sent = 0;
    size_t extra = 0;
    int status = -1;
    rusage usage{};
    const auto deadline = std::chrono::steady_clock::now() + timeLimit;
    for (;;) {
        if (wait4(child, &status, WNOHANG, &usage) == child) {
            break;
        }
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            wait4(child, &status, 0, &usage);
            FAIL() << "the demo still ran after " << extra << " bytes past the abort key";
        }
        // The paste starts once the demo has the terminal in raw mode and its menu drawn.
        const bool ready = shown.find("Main Menu") != std::string::npos;
        pollfd p{master, static_cast<short>(POLLIN | (ready ? POLLOUT : 0)), 0};
        poll(&p, 1, 10);
        char buffer[65536];
        const ssize_t got = read(master, buffer, sizeof buffer);
        if (got > 0 && !ready) {
            shown.append(buffer, static_cast<size_t>(got));
        }
        if (ready && (p.revents & POLLOUT) != 0) {
            const bool opening = sent < paste.size();
            const std::string& bytes = opening ? paste : more;
            const size_t from = opening ? sent : 0;
            const ssize_t n = write(master, bytes.data() + from, bytes.size() - from);
            if (n > 0) {
                (opening ? sent : extra) += static_cast<size_t>(n);
            }
        }
    }
    close(master);
    ASSERT_TRUE(WIFEXITED(status)) << "status " << status;
    EXPECT_EQ(WEXITSTATUS(status), 3);
    EXPECT_LT(usage.ru_maxrss, 64 * 1024) << "KiB at most, after " << extra << " bytes";
}

}  // namespace
