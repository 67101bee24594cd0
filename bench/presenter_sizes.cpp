#include "bench/presenter_sizes.h"

#include <fcntl.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <thread>
#include <vector>

#include "bench/presenter_sides.h"
#include "bench/scene_measure.h"
#include "bench/scenes.h"
#include "host/terminal/terminal_caps.h"

namespace pcscreen::bench {

namespace {

using Size = ScreenSize;
constexpr Size sizes[] = {{25, 80}, {43, 132}, {60, 200}};

enum class Change { fullPaint, fullChange, oneCell, nothing, clear };
constexpr Change changes[] = {Change::fullPaint, Change::fullChange, Change::oneCell,
                              Change::nothing, Change::clear};

const char* nameOf(Change change) {
    switch (change) {
    case Change::fullPaint:
        return "full_paint";
    case Change::fullChange:
        return "full_change";
    case Change::oneCell:
        return "one_cell";
    case Change::nothing:
        return "nothing";
    case Change::clear:
        return "clear";
    }
    return "";
}

// The screen shown before the measured frame, and the one the frame brings it to.
struct Screens {
    std::vector<uint16_t> before;
    std::vector<uint16_t> after;
};

Screens screensFor(Change change, const Size& size) {
    const size_t cells = static_cast<size_t>(size.rows) * size.columns;
    const std::vector<uint16_t> words = randomWords(cells, 12345);
    switch (change) {
    case Change::fullPaint:
    case Change::nothing:
        return {words, words};
    case Change::fullChange:
        return {randomWords(cells, 54321), words};
    case Change::oneCell: {
        std::vector<uint16_t> after = words;
        uint16_t& cell =
            after[static_cast<size_t>(size.rows / 2) * size.columns + size.columns / 2];
        cell = static_cast<uint16_t>(cell == 0x4E21 ? 0x1F21 : 0x4E21);
        return {words, after};
    }
    case Change::clear:
        return {words, std::vector<uint16_t>(cells, 0x1720)};
    }
    return {};
}

// A pty the side writes its frames to, and a thread that reads them off its master end as a
// terminal would, counting the bytes. A count is taken behind a mark written after the frame
// (a byte FFh, which no frame holds: frames are UTF-8), so that it holds every byte of the
// frame however late the pty hands them on.
class Pty {
public:
    explicit Pty(const Size& size) {
        winsize ws{};
        ws.ws_row = static_cast<unsigned short>(size.rows);
        ws.ws_col = static_cast<unsigned short>(size.columns);
        if (openpty(&master_, &slave_, nullptr, nullptr, &ws) != 0) {
            master_ = slave_ = -1;
            return;
        }
        termios raw{};
        tcgetattr(slave_, &raw);
        cfmakeraw(&raw);
        tcsetattr(slave_, TCSANOW, &raw);
        reader_ = std::thread([this] {
            char buffer[65536];
            ssize_t n = 0;
            while ((n = read(master_, buffer, sizeof buffer)) > 0) {
                const long marks = std::count(buffer, buffer + n, mark);
                received_ += static_cast<long>(n) - marks;
                marks_ += marks;
            }
        });
    }
    ~Pty() {
        if (slave_ >= 0) {
            close(slave_);
        }
        if (reader_.joinable()) {
            reader_.join();  // the read ends once the slave end is closed
        }
        if (master_ >= 0) {
            close(master_);
        }
    }
    Pty(const Pty&) = delete;
    Pty& operator=(const Pty&) = delete;

    bool open() const { return slave_ >= 0; }
    int slave() const { return slave_; }

    // The bytes read off so far, every one written before this call included.
    long settled() {
        const long wanted = ++marksSent_;
        if (write(slave_, &mark, 1) != 1) {
            return -1;
        }
        while (marks_ < wanted) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return received_;
    }

private:
    static constexpr char mark = '\xFF';
    int master_ = -1;
    int slave_ = -1;
    long marksSent_ = 0;
    std::atomic<long> received_{0};
    std::atomic<long> marks_{0};
    std::thread reader_;
};

long threadNs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1000000000L + t.tv_nsec;
}

// The frames of one change on one side: the first counted under callgrind and its bytes taken,
// then the median CPU time of frames of them.
void measureChange(Side& side, Pty& pty, const char* sideName, Change change, const Size& size,
                   int frames) {
    const Screens screens = screensFor(change, size);
    std::vector<long> times;
    long bytes = 0;
    for (int frame = 0; frame < frames; ++frame) {
        side.put(screens.before);
        side.present();
        if (change == Change::fullPaint) {
            side.forget();
        }
        side.put(screens.after);
        const long sent = frame == 0 ? pty.settled() : 0;
        const long start = threadNs();
        if (frame == 0) {
            startCounting();
        }
        side.present();
        if (frame == 0) {
            const std::string name = std::string("size/") + sideName + "/" + nameOf(change) + "/" +
                                     std::to_string(size.columns) + "x" + std::to_string(size.rows);
            stopCounting(name.c_str());
        }
        times.push_back(threadNs() - start);
        if (frame == 0) {
            bytes = pty.settled() - sent;
        }
    }
    std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
    std::printf("size\t%s\t%s\t%dx%d\t%ld\t%ld\n", sideName, nameOf(change), size.columns,
                size.rows, bytes, times[times.size() / 2]);
}

template <typename Make>
int measureSide(const char* sideName, int frames, Make make) {
    for (const Size& size : sizes) {
        Pty pty(size);
        if (!pty.open()) {
            std::fprintf(stderr, "pcscreen_bench: no pty\n");
            return 1;
        }
        const std::unique_ptr<Side> side = make(size, pty.slave());
        if (side == nullptr) {
            std::fprintf(stderr, "pcscreen_bench: %s cannot open its screen on a pty\n", sideName);
            return 1;
        }
        for (const Change change : changes) {
            measureChange(*side, pty, sideName, change, size, frames);
        }
    }
    return 0;
}

}  // namespace

int runPresenterSizes(int frames) {
    if (std::setlocale(LC_ALL, "C.UTF-8") == nullptr) {
        std::fprintf(stderr, "pcscreen_bench: no C.UTF-8 locale for ncursesw\n");
        return 1;
    }
    setenv("TERM", terminalType, 1);
    terminal::TerminalCaps caps;
    const std::string error = terminal::loadCaps(terminalType, -1, caps);
    if (!error.empty()) {
        std::fprintf(stderr, "pcscreen_bench: %s\n", error.c_str());
        return 1;
    }
    // The presenter first: ncurses takes over the terminfo state when it opens its screen.
    int status = measureSide(
        "pcscreen", frames, [&](const Size& size, int fd) { return pcscreenSide(caps, size, fd); });
    if (status == 0) {
        status = measureSide("termbox", frames, termboxSide);
    }
    if (status == 0) {
        status = measureSide("ncurses", frames, ncursesSide);
    }
    return status;
}

}  // namespace pcscreen::bench
