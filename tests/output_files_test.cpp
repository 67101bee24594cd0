// Where `--png` and `--record` put what they write: a regular file replaced whole and keeping its
// mode, a FIFO or a device written through and left what it is, a symbolic link followed and
// kept, a name as long as the file system allows, a directory refused; and two outputs to one
// file refused.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "cli_process.h"

namespace {

namespace fs = std::filesystem;

using cli_test::ProcessResult;
using cli_test::runPcscreen;

constexpr char pngSignature[] = "\x89PNG\r\n\x1A\n";
constexpr char castHeader[] = "{\"version\": 2,";

// A directory of the test's own, removed with the object.
class Scratch {
public:
    Scratch() {
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        dir_ = fs::temp_directory_path() /
               ("pcscreen_outputs_" + std::to_string(getpid()) + "_" + name);
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    ~Scratch() { fs::remove_all(dir_); }
    std::string path(const std::string& name) const { return (dir_ / name).string(); }
    // What the directory holds besides the names given: a temporary left behind.
    std::vector<std::string> othersThan(const std::vector<std::string>& names) const {
        std::vector<std::string> others;
        for (const fs::directory_entry& entry : fs::directory_iterator(dir_)) {
            const std::string name = entry.path().filename().string();
            if (std::find(names.begin(), names.end(), name) == names.end()) {
                others.push_back(name);
            }
        }
        return others;
    }

private:
    fs::path dir_;
};

std::string contentOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The two outputs, each as the command line asks for it, and how its file begins.
struct Output {
    const char* name;
    std::function<ProcessResult(const std::string& path)> write;
    std::string begins;
};

std::vector<Output> outputs() {
    return {
        {"--png",
         [](const std::string& path) {
             return runPcscreen({"run", "--png", path, "-"}, "? 1\n");
         },
         pngSignature},
        {"--record",
         [](const std::string& path) {
             return runPcscreen({"demo", "--keys", "Down", "--record", path});
         },
         castHeader},
    };
}

TEST(OutputFiles, ARegularFileIsReplacedWholeAndKeepsItsMode) {
    for (const Output& output : outputs()) {
        SCOPED_TRACE(output.name);
        const Scratch scratch;
        const std::string target = scratch.path("shot");
        std::ofstream(target) << "old";
        ASSERT_EQ(chmod(target.c_str(), 0640), 0);
        const ProcessResult r = output.write(target);
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(contentOf(target).rfind(output.begins, 0), 0u);
        struct stat status {};
        ASSERT_EQ(stat(target.c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, 0640u);
        EXPECT_EQ(scratch.othersThan({"shot"}), std::vector<std::string>{});
    }
}

TEST(OutputFiles, ANameAsLongAsTheFileSystemTakesWorks) {
    for (const Output& output : outputs()) {
        SCOPED_TRACE(output.name);
        const Scratch scratch;
        const std::string name(254, 'n');
        const ProcessResult r = output.write(scratch.path(name));
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(contentOf(scratch.path(name)).rfind(output.begins, 0), 0u);
        EXPECT_EQ(scratch.othersThan({name}), std::vector<std::string>{});
    }
}

TEST(OutputFiles, ASymbolicLinkIsFollowedAndStays) {
    for (const Output& output : outputs()) {
        SCOPED_TRACE(output.name);
        const Scratch scratch;
        fs::create_directories(scratch.path("sub"));
        std::ofstream(scratch.path("sub/real")) << "old";
        // A link to a link, the second one relative to its own directory.
        fs::create_symlink("real", scratch.path("sub/inner"));
        fs::create_symlink(scratch.path("sub/inner"), scratch.path("outer"));
        const ProcessResult r = output.write(scratch.path("outer"));
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_TRUE(fs::is_symlink(scratch.path("outer")));
        EXPECT_TRUE(fs::is_symlink(scratch.path("sub/inner")));
        EXPECT_EQ(contentOf(scratch.path("sub/real")).rfind(output.begins, 0), 0u);
        EXPECT_EQ(scratch.othersThan({"sub", "outer"}), std::vector<std::string>{});
    }
}

// open(2) follows forty links and refuses the forty-first: so do the outputs.
TEST(OutputFiles, AChainOfLinksIsFollowedAsFarAsTheKernelFollowsOne) {
    for (const Output& output : outputs()) {
        SCOPED_TRACE(output.name);
        const Scratch scratch;
        for (int link = 1; link <= 41; ++link) {
            fs::create_symlink("link" + std::to_string(link - 1),
                               scratch.path("link" + std::to_string(link)));
        }
        ProcessResult r = output.write(scratch.path("link40"));
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(contentOf(scratch.path("link0")).rfind(output.begins, 0), 0u);
        fs::remove(scratch.path("link0"));
        r = output.write(scratch.path("link41"));
        EXPECT_NE(r.status, 0);
        EXPECT_NE(r.err.find("Too many levels of symbolic links"), std::string::npos) << r.err;
        EXPECT_FALSE(fs::exists(scratch.path("link0")));
    }
}

TEST(OutputFiles, AFifoIsWrittenThroughAndStaysAFifo) {
    for (const Output& output : outputs()) {
        SCOPED_TRACE(output.name);
        const Scratch scratch;
        const std::string fifo = scratch.path("fifo");
        ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
        // The test's own end of the FIFO, open both ways, lets the reader's end open at once
        // (here, before pcscreen starts, however late the thread runs) and ends its reading
        // when closed, whether pcscreen wrote to this FIFO or not.
        const int keep = open(fifo.c_str(), O_RDWR | O_CLOEXEC);
        ASSERT_GE(keep, 0);
        const int readEnd = open(fifo.c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(readEnd, 0);
        std::string received;
        std::thread reader([&] {
            char bytes[4096];
            for (ssize_t n; (n = read(readEnd, bytes, sizeof bytes)) > 0;) {
                received.append(bytes, static_cast<size_t>(n));
            }
            close(readEnd);
        });
        const ProcessResult r = output.write(fifo);
        close(keep);
        reader.join();
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(received.rfind(output.begins, 0), 0u) << received.substr(0, 40);
        EXPECT_TRUE(fs::is_fifo(fifo));
        EXPECT_EQ(scratch.othersThan({"fifo"}), std::vector<std::string>{});
    }
}

// Nothing would ever read what was written, and the open would wait for a reader for ever.
TEST(OutputFiles, AFifoWithNoReaderIsRefusedInOneLine) {
    for (const Output& output : outputs()) {
        SCOPED_TRACE(output.name);
        const Scratch scratch;
        const std::string fifo = scratch.path("fifo");
        ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
        const ProcessResult r = output.write(fifo);
        EXPECT_NE(r.status, 0);
        EXPECT_EQ(r.errLines().size(), 1u) << r.err;
        EXPECT_NE(r.err.find(fifo + ": a FIFO with no reader"), std::string::npos) << r.err;
        EXPECT_TRUE(fs::is_fifo(fifo));
    }
}

// On a terminal, the demo gives up at once with its line, and gives the terminal back.
TEST(OutputFiles, ARecordingOntoAFifoWithNoReaderEndsTheDemoOnATerminal) {
    const Scratch scratch;
    const std::string fifo = scratch.path("fifo");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    int master = -1;
    winsize size{};
    size.ws_row = 25;
    size.ws_col = 80;
    const pid_t child = forkpty(&master, nullptr, nullptr, &size);
    ASSERT_GE(child, 0);
    if (child == 0) {
        setenv("TERM", "xterm", 1);
        execl(PCSCREEN_CLI, PCSCREEN_CLI, "demo", "--record", fifo.c_str(),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    std::string shown;
    int status = -1;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (waitpid(child, &status, WNOHANG) != child) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            FAIL() << "the demo still waited on the FIFO: " << shown;
        }
        pollfd p{master, POLLIN, 0};
        if (poll(&p, 1, 10) > 0) {
            char buffer[4096];
            const ssize_t got = read(master, buffer, sizeof buffer);
            shown.append(buffer, static_cast<size_t>(got > 0 ? got : 0));
        }
    }
    // What the demo wrote just before it ended may still be on its way through the pty.
    for (pollfd p{master, POLLIN, 0}; poll(&p, 1, 200) > 0;) {
        char buffer[4096];
        const ssize_t got = read(master, buffer, sizeof buffer);
        if (got <= 0) {
            break;
        }
        shown.append(buffer, static_cast<size_t>(got));
    }
    close(master);
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_NE(WEXITSTATUS(status), 0);
    EXPECT_NE(shown.find("a FIFO with no reader"), std::string::npos) << shown;
}

// As root, a device node replaced by a regular file is a device gone for everyone; the node
// here is a copy of /dev/null of the test's own.
TEST(OutputFiles, ADeviceIsWrittenThroughAndStaysADevice) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "only root can make a device node, and only root could replace one";
    }
    for (const Output& output : outputs()) {
        SCOPED_TRACE(output.name);
        const Scratch scratch;
        const std::string device = scratch.path("null");
        ASSERT_EQ(mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)), 0) << strerror(errno);
        const ProcessResult r = output.write(device);
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_TRUE(fs::is_character_file(device));
        EXPECT_EQ(scratch.othersThan({"null"}), std::vector<std::string>{});
    }
}

TEST(OutputFiles, ADirectoryIsRefusedInOneLine) {
    for (const Output& output : outputs()) {
        SCOPED_TRACE(output.name);
        const Scratch scratch;
        fs::create_directories(scratch.path("dir"));
        const ProcessResult r = output.write(scratch.path("dir"));
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.errLines().size(), 1u) << r.err;
        EXPECT_NE(r.err.find(scratch.path("dir") + ": Is a directory"), std::string::npos) << r.err;
        EXPECT_EQ(scratch.othersThan({"dir"}), std::vector<std::string>{});
    }
}

TEST(OutputFiles, EveryPictureAskedForIsWrittenAndNoFileTwice) {
    const Scratch scratch;
    const std::string a = scratch.path("a.png");
    const std::string b = scratch.path("b.png");
    ProcessResult r = runPcscreen({"run", "--png", a, "--png", b, "-"}, "? 1\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(contentOf(a).rfind(pngSignature, 0), 0u);
    EXPECT_EQ(contentOf(b), contentOf(a));
    r = runPcscreen({"demo", "--keys", "Down", "--png", a, "--png", b});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(contentOf(b), contentOf(a));

    fs::create_symlink("a.png", scratch.path("link"));
    // A link to a file that no output has made yet.
    fs::create_symlink("new", scratch.path("to-new"));
    struct Case {
        std::vector<std::string> arguments;
        std::string message;
    };
    const Case cases[] = {
        {{"run", "--png", a, "--png", a, "-"},
         "pcscreen: --png " + a + " and --png " + a + " name the same file"},
        {{"run", "--png", a, "--png", scratch.path("link"), "-"},
         "pcscreen: --png " + a + " and --png " + scratch.path("link") + " name the same file"},
        {{"demo", "--keys", "Down", "--png", scratch.path("new"), "--record", scratch.path("new")},
         "pcscreen: demo: --png " + scratch.path("new") + " and --record " + scratch.path("new") +
             " name the same file"},
        {{"demo", "--keys", "Down", "--png", scratch.path("new"), "--record",
          scratch.path("to-new")},
         "pcscreen: demo: --png " + scratch.path("new") + " and --record " +
             scratch.path("to-new") + " name the same file"},
        {{"demo", "--keys", "Down", "--record", a, "--record", b},
         "pcscreen: demo: --record given twice"},
        {{"demo", "--keys", "Down", "--keys", "Up", "--png", a},
         "pcscreen: demo: --keys given twice"},
        {{"dos", "HELLO.COM", "--keys", "Down", "--keys=Up"}, "pcscreen: dos: --keys given twice"},
        {{"demo", "--keys", "Down", "--record", ""}, "pcscreen: demo: --record needs a file name"},
        {{"demo", "--keys", "Down", "--png="}, "pcscreen: demo: --png needs a file name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const std::string before = contentOf(a);
        r = runPcscreen(c.arguments, "? 1\n");
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.errLines().size(), 1u) << r.err;
        EXPECT_EQ(r.err.rfind(c.message, 0), 0u) << r.err;
        EXPECT_EQ(contentOf(a), before);
        EXPECT_FALSE(fs::exists(scratch.path("new")));
    }
}

// The abort key ends the program at once, and the dumps, pictures and recording asked for are
// still written, of the screen it left; the status stays the abort key's.
TEST(OutputFiles, TheAbortKeyStillWritesEveryOutputAskedFor) {
    const Scratch scratch;
    const std::string picture = scratch.path("a.png");
    const std::string recording = scratch.path("r.cast");
    ProcessResult r = runPcscreen({"demo", "--keys", "Down,Alt-C", "--dump", "text", "--png",
                                   picture, "--record", recording});
    EXPECT_EQ(r.status, 3) << r.err;
    EXPECT_EQ(r.err, "");
    ASSERT_EQ(r.outLines().size(), 25u) << r.out;
    EXPECT_NE(r.outLines()[0].find("Lettings Office"), std::string::npos) << r.outLines()[0];
    EXPECT_EQ(contentOf(picture).rfind(pngSignature, 0), 0u);
    EXPECT_EQ(contentOf(recording).rfind(castHeader, 0), 0u);

    fs::remove(picture);
    r = runPcscreen({"run", "--key", "0x2E00", "--dump", "text", "--png", picture, "-"},
                    "? 1\nPRINT(5, 0, \"drawn\")\n? KEYPASS()\n? 2\n");
    EXPECT_EQ(r.status, 3) << r.err;
    ASSERT_EQ(r.outLines().size(), 26u) << r.out;
    EXPECT_EQ(r.outLines()[0], "1");
    EXPECT_EQ(r.outLines()[6].substr(0, 5), "drawn");
    EXPECT_EQ(contentOf(picture).rfind(pngSignature, 0), 0u);
}

}  // namespace
