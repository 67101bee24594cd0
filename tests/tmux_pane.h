// A tmux server of a test's own, with one window of a given size running a plain shell: type
// into it, resize it, and read its screen as a person would see it.
#pragma once

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace pcscreen::testing {

inline std::string shellQuoted(const std::string& text) {
    std::string out = "'";
    for (const char c : text) {
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return out + "'";
}

// Polls until holds() does, for at most ten seconds.
inline bool eventually(const std::function<bool()>& holds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
        if (holds()) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

class TmuxPane {
public:
    using Screen = std::vector<std::string>;

    // shellOptions go to bash after its own, e.g. "-i" to force job control.
    TmuxPane(const std::string& name, int columns, int rows, const std::string& shellOptions = "")
        : rows_(rows) {
        if (std::system("tmux -V > /dev/null") != 0) {
            throw std::runtime_error("tmux is needed: apt-get install tmux");
        }
        socket_ = (std::filesystem::temp_directory_path() /
                   ("pcscreen_tmux_" + std::to_string(::getpid()) + "_" + name))
                      .string();
        if (tmux("-f /dev/null new-session -d -x " + std::to_string(columns) + " -y " +
                 std::to_string(rows) +
                 " 'env -i PATH=/usr/bin:/bin HOME=/tmp TERM=screen LANG=C.UTF-8 bash --norc "
                 "--noprofile" +
                 (shellOptions.empty() ? "" : " " + shellOptions) + "'") != 0) {
            throw std::runtime_error("tmux cannot start a session");
        }
        tmux("set-option -g status off");
        type("PS1='READY$ '");
        type("clear");
        if (!waitFor([](const Screen& s) { return s[0] == "READY$"; })) {
            throw std::runtime_error("no shell prompt in tmux:\n" + dump());
        }
    }
    ~TmuxPane() {
        tmux("kill-server");
        std::filesystem::remove(socket_);
    }
    TmuxPane(const TmuxPane&) = delete;
    TmuxPane& operator=(const TmuxPane&) = delete;

    int tmux(const std::string& arguments) {
        return std::system(
            ("tmux -S " + shellQuoted(socket_) + " " + arguments + " > /dev/null 2>&1").c_str());
    }
    void type(const std::string& line) {
        tmux("send-keys -t 0 -l " + shellQuoted(line));
        tmux("send-keys -t 0 Enter");
    }
    void key(const std::string& name) { tmux("send-keys -t 0 " + name); }
    void bytes(const std::string& raw) { tmux("send-keys -t 0 -l " + shellQuoted(raw)); }
    void resize(int columns, int rows) {
        rows_ = rows;
        tmux("resize-window -t 0 -x " + std::to_string(columns) + " -y " + std::to_string(rows));
    }

    // What a tmux command prints, e.g. capture-pane or display -p.
    std::string output(const std::string& arguments) {
        std::string text;
        if (FILE* pipe =
                popen(("tmux -S " + shellQuoted(socket_) + " " + arguments).c_str(), "r")) {
            char buffer[4096];
            size_t n;
            while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) {
                text.append(buffer, n);
            }
            pclose(pipe);
        }
        return text;
    }

    Screen screen() {
        Screen rows;
        std::istringstream in(output("capture-pane -p -t 0"));
        for (std::string line; std::getline(in, line);) {
            rows.push_back(line);
        }
        rows.resize(static_cast<size_t>(rows_));
        return rows;
    }

    // The screen that ready() accepted goes to seen: a later capture may differ, or come back
    // empty from a loaded machine.
    bool waitFor(const std::function<bool(const Screen&)>& ready, Screen* seen = nullptr) {
        return eventually([&] {
            Screen s = screen();
            if (!ready(s)) {
                return false;
            }
            if (seen != nullptr) {
                *seen = std::move(s);
            }
            return true;
        });
    }
    bool waitForText(int row, const std::string& text) {
        return waitFor([&](const Screen& s) { return s[row].find(text) != std::string::npos; });
    }

    std::string dump() {
        std::string all;
        for (const std::string& row : screen()) {
            all += row + "\n";
        }
        return all;
    }

private:
    std::string socket_;
    int rows_;
};

}  // namespace pcscreen::testing
