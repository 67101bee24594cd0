// Runs the built pcscreen command in a child process and collects what it printed.
#pragma once

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace cli_test {

struct ProcessResult {
    int status = -1;  // exit status; -1 when killed by a signal
    std::string out;
    std::string err;

    std::vector<std::string> outLines() const { return lines(out); }
    std::vector<std::string> errLines() const { return lines(err); }

    // getline drops the newline, so empty text gives no lines and "a\n\nb\n" gives three. A last
    // line without a newline counts too, so the number of lines does not show whether the text
    // ended with one.
    static std::vector<std::string> lines(const std::string& text) {
        std::vector<std::string> result;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) {
            result.push_back(line);
        }
        return result;
    }
};

// A file in the temporary directory, removed with the object.
class TempFile {
public:
    explicit TempFile(const std::string& content = "") {
        // mkstemp writes the chosen name over the X characters, so this must be a writable array
        // and not a pointer to a literal.
        char name[] = "/tmp/pcscreen_cli_XXXXXX";
        const int fd = mkstemp(name);
        if (fd < 0) {
            std::perror("mkstemp");
            std::abort();
        }
        // mkstemp has created the file, which reserves the name; the content is written by
        // reopening it by path.
        close(fd);
        path_ = name;
        std::ofstream(path_, std::ios::binary) << content;
    }
    ~TempFile() { std::remove(path_.c_str()); }
    // Two objects with the same path would both remove the file, the first while the other still
    // needs it.
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    const std::string& path() const { return path_; }
    std::string read() const {
        // Opens the file anew on each call, so it sees what a child has written since the object
        // was made.
        std::ifstream in(path_, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

private:
    std::string path_;
};

// The exit status of pcscreen with these arguments (-1 when a signal killed it); in the child,
// arrange sets up its descriptors before the command starts, and ends the child with status 126
// when it cannot.
template <typename Arrange>
int runPcscreenArranged(const std::vector<std::string>& arguments, const Arrange& arrange) {
    std::vector<char*> argv;
    std::string program = PCSCREEN_CLI;
    argv.push_back(program.data());
    std::vector<std::string> copies = arguments;
    for (std::string& argument : copies) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        arrange();
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    int wait = 0;
    waitpid(child, &wait, 0);
    return WIFEXITED(wait) ? WEXITSTATUS(wait) : -1;
}

// pcscreen with these arguments, standard input given.
inline ProcessResult runPcscreen(const std::vector<std::string>& arguments,
                                 const std::string& input = "") {
    TempFile in(input), out, err;
    ProcessResult result;
    result.status = runPcscreenArranged(arguments, [&] {
        if (!std::freopen(in.path().c_str(), "rb", stdin) ||
            !std::freopen(out.path().c_str(), "wb", stdout) ||
            !std::freopen(err.path().c_str(), "wb", stderr)) {
            _exit(126);
        }
    });
    result.out = out.read();
    result.err = err.read();
    return result;
}

// pcscreen with these arguments; in the child, arrange sets up its descriptors (standard error
// goes to a file first) before the command starts.
inline ProcessResult runArranged(const std::vector<std::string>& arguments,
                                 const std::function<void()>& arrange) {
    TempFile err;
    ProcessResult result;
    result.status = runPcscreenArranged(arguments, [&] {
        const int fd = open(err.path().c_str(), O_WRONLY | O_TRUNC);
        if (fd < 0 || dup2(fd, STDERR_FILENO) < 0) {
            _exit(126);
        }
        close(fd);
        arrange();
    });
    result.err = err.read();
    return result;
}

// `pcscreen run OPTIONS -` with the script on standard input.
inline ProcessResult runScript(const std::string& script, std::vector<std::string> options = {}) {
    // The command goes first and the dash last, with the options between: {"--dump", "hex"}
    // becomes run --dump hex -. The vector was passed by value, so the caller's list is unchanged.
    options.insert(options.begin(), "run");
    options.push_back("-");
    return runPcscreen(options, script);
}

}  // namespace cli_test
