/*
 * Runs a command on a pseudo-terminal and times it from the terminal's end. runKeyLatency forks
 * the child and passes the master descriptor to measure, which lets the first screen settle,
 * samples the child's CPU clock over an idle stretch, then writes keys one at a time.
 * readUntilQuiet drains the output between these phases.
 */
#include "bench/key_latency.h"

#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace pcscreen::bench {

namespace {

using Clock = std::chrono::steady_clock;

long microsecondsSince(Clock::time_point start) {
    return static_cast<long>(
        std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count());
}

// Reads what the program sends until it has been quiet for quietMs (or limitMs have passed);
// false when the program has gone.
bool readUntilQuiet(int master, int quietMs, int limitMs) {
    const Clock::time_point start = Clock::now();
    char buffer[65536];
    for (;;) {
        pollfd p{master, POLLIN, 0};
        if (poll(&p, 1, quietMs) == 0) {
            return true;
        }
        // On Linux a read from the master fails with EIO once the last slave descriptor is closed,
        // so an error counts as the program's end, just as 0 does.
        if (read(master, buffer, sizeof buffer) <= 0) {
            return false;
        }
        if (microsecondsSince(start) > limitMs * 1000L) {
            return true;
        }
    }
}

long cpuNs(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return t.tv_sec * 1000000000L + t.tv_nsec;
}

long percentile(std::vector<long> values, size_t percent) {
    // For 200 values and percent 90 the index is 180; the min keeps percent 100 on the last
    // element.
    const size_t at = std::min(values.size() - 1, values.size() * percent / 100);
    std::nth_element(values.begin(), values.begin() + static_cast<long>(at), values.end());
    return values[at];
}

int measure(const char* side, int master, pid_t child, int keys, int idleSeconds) {
    if (!readUntilQuiet(master, 500, 15000)) {
        std::fprintf(stderr, "pcscreen_bench: %s ended before its first screen settled\n", side);
        return 1;
    }
    clockid_t clock{};
    if (clock_getcpuclockid(child, &clock) != 0) {
        std::fprintf(stderr, "pcscreen_bench: no CPU clock for %s\n", side);
        return 1;
    }
    const long idleStart = cpuNs(clock);
    // The quiet time is longer than the limit, so pauses between a running clock's updates do not
    // end the stretch early.
    if (!readUntilQuiet(master, idleSeconds * 1000 + 1000, idleSeconds * 1000)) {
        std::fprintf(stderr, "pcscreen_bench: %s ended while idle\n", side);
        return 1;
    }
    const double idleUs = static_cast<double>(cpuNs(clock) - idleStart) / 1000.0 / idleSeconds;

    // Down and Up as a terminal in application keypad mode sends them.
    const char* const moves[] = {"\x1BOB", "\x1BOA"};
    std::vector<long> latencies;
    char buffer[65536];
    for (int k = 0; k < keys; ++k) {
        const Clock::time_point start = Clock::now();
        if (write(master, moves[k % 2], 3) != 3) {
            std::fprintf(stderr, "pcscreen_bench: cannot type into %s\n", side);
            return 1;
        }
        pollfd p{master, POLLIN, 0};
        // The timing needs only the first bytes; readUntilQuiet drains the rest afterwards, so
        // that leftovers do not answer the next key's poll.
        if (poll(&p, 1, 2000) != 1 || read(master, buffer, sizeof buffer) <= 0) {
            std::fprintf(stderr, "pcscreen_bench: %s did not answer a key\n", side);
            return 1;
        }
        latencies.push_back(microsecondsSince(start));
        if (!readUntilQuiet(master, 40, 2000)) {
            std::fprintf(stderr, "pcscreen_bench: %s ended\n", side);
            return 1;
        }
    }
    std::printf("latency\t%s\t%ld\t%ld\t%.1f\n", side, percentile(latencies, 50),
                percentile(latencies, 90), idleUs);
    return 0;
}

}  // namespace

int runKeyLatency(const char* side, int keys, int idleSeconds, char* const* command) {
    winsize size{};
    size.ws_row = 25;
    size.ws_col = 80;
    int master = -1;
    const pid_t child = forkpty(&master, nullptr, nullptr, &size);
    if (child < 0) {
        std::fprintf(stderr, "pcscreen_bench: no pty\n");
        return 1;
    }
    if (child == 0) {
        setenv("TERM", "xterm-256color", 1);
        execvp(command[0], command);
        std::perror(command[0]);
        // _exit skips the atexit handlers and the stdio buffers copied from the parent, which
        // would otherwise run or be flushed twice.
        _exit(127);
    }
    const int status = measure(side, master, child, keys, idleSeconds);
    kill(child, SIGTERM);
    // Draining lets a child that writes on its way out finish instead of blocking on a full pty,
    // before waitpid waits without a limit.
    readUntilQuiet(master, 200, 2000);
    waitpid(child, nullptr, 0);
    close(master);
    return status;
}

}  // namespace pcscreen::bench
