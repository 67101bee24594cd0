// pcscreen as a hostile user drives it: standard output that cannot be written, standard input
// that cannot be read, BIOS data that describe a screen larger than video memory, file names
// that carry escape sequences.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "cli_process.h"

namespace {

using cli_test::ProcessResult;
using cli_test::runArranged;
using cli_test::TempFile;

// Meant for the child between fork and exec: puts the opened path on descriptor target, then drops
// the extra descriptor. A failure ends the child with status 126, which no case here expects, so a
// broken set-up shows up as a status mismatch. _exit skips the exit handlers and stdio buffers
// copied from the test process.
void redirect(int target, const char* path, int flags) {
    const int fd = open(path, flags);
    if (fd < 0 || dup2(fd, target) < 0) {
        _exit(126);
    }
    close(fd);
}

TEST(CliHostileUse, OutputThatCannotBeWrittenFailsWithItsOwnStatus) {
    const TempFile script("? 1\n? \"two\"\n");
    const TempFile aborted("? \"before\"\n? KEYPASS()\n");
    // The quoted string alone prints 70000 bytes, more than 64 KiB.
    const TempFile big(std::string(20000, '\n') + "? \"" + std::string(70000, 'x') + "\"\n");
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        std::function<void()> arrange;
        const char* reason;  // in the message, when it can still be told at the end
        // The status a failed write to standard output gives. The last case overrides it with 3,
        // because there the abort key's status wins over the write failure's.
        int status = 4;
    };
    const Case cases[] = {
        {"a full disk",
         {"run", script.path()},
         [] { redirect(STDOUT_FILENO, "/dev/full", O_WRONLY); },
         ""},
        {"a full disk, dumps",
         {"run", "--dump", "hex", script.path()},
         [] { redirect(STDOUT_FILENO, "/dev/full", O_WRONLY); },
         ""},
        {"a full disk, help",
         {"--help"},
         [] { redirect(STDOUT_FILENO, "/dev/full", O_WRONLY); },
         ""},
        {"a closed descriptor",
         {"run", script.path()},
         [] { close(STDOUT_FILENO); },
         "Bad file descriptor"},
        {"a pipe without reader, SIGPIPE ignored",
         {"run", big.path()},
         [] {
             int fds[2];
             // With its read end closed below, the pipe has no reader, so writing to it fails at
             // once however much room it has. Both original descriptors are closed because
             // standard output now holds the write end.
             if (pipe(fds) != 0 || dup2(fds[1], STDOUT_FILENO) < 0) {
                 _exit(126);
             }
             close(fds[0]);
             close(fds[1]);
             // An ignored signal stays ignored across exec, so pcscreen sees its write fail with
             // EPIPE instead of being killed.
             signal(SIGPIPE, SIG_IGN);
         },
         ""},
        {"a full disk, then the abort key",
         {"run", "--key", "0x2E00", aborted.path()},
         [] { redirect(STDOUT_FILENO, "/dev/full", O_WRONLY); },
         "",
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ProcessResult r = runArranged(c.arguments, c.arrange);
        EXPECT_EQ(r.status, c.status);
        // An assertion rather than an expectation, since the next line indexes the first element.
        ASSERT_EQ(r.errLines().size(), 1u) << r.err;
        // rfind with position 0 can match at the very start alone, which makes it a test for a
        // prefix.
        EXPECT_EQ(r.errLines()[0].rfind("pcscreen: cannot write standard output", 0), 0u) << r.err;
        EXPECT_NE(r.err.find(c.reason), std::string::npos) << r.err;
    }
}

// Forks by hand because runArranged turns death by a signal into -1, while this test has to know
// which signal it was.
TEST(CliHostileUse, PipeWithoutReaderStillEndsTheProcessBySigpipe) {
    const TempFile big("? \"" + std::string(70000, 'x') + "\"\n");
    int wait = 0;
    const pid_t child = fork();
    if (child == 0) {
        int fds[2];
        if (pipe(fds) != 0 || dup2(fds[1], STDOUT_FILENO) < 0) {
            _exit(126);
        }
        close(fds[0]);
        close(fds[1]);
        // The test may itself run with SIGPIPE ignored, and that setting would pass through fork
        // and exec and keep the child alive. The default action is therefore restored first.
        signal(SIGPIPE, SIG_DFL);
        // The terminating null needs the cast: execl is variadic, so the compiler does not convert
        // the argument to a pointer by itself.
        execl(PCSCREEN_CLI, PCSCREEN_CLI, "run", big.path().c_str(), static_cast<char*>(nullptr));
        // Reached when exec fails. It is a normal exit, so the WIFSIGNALED assertion below reports
        // it.
        _exit(127);
    }
    waitpid(child, &wait, 0);
    ASSERT_TRUE(WIFSIGNALED(wait));
    EXPECT_EQ(WTERMSIG(wait), SIGPIPE);
}

// Both cases get past the start of the command and fail at the first read: a closed descriptor
// gives EBADF, and a directory can be opened for reading but gives EISDIR when read.
TEST(CliHostileUse, StandardInputThatCannotBeReadIsAnError) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        const char* message;
    };
    const Case cases[] = {
        {"closed", [] { close(STDIN_FILENO); },
         "pcscreen: <stdin>: cannot read: Bad file descriptor"},
        {"a directory", [] { redirect(STDIN_FILENO, "/tmp", O_RDONLY); },
         "pcscreen: <stdin>: cannot read: Is a directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ProcessResult r = runArranged({"run", "-"}, c.arrange);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.err, std::string(c.message) + "\n");
    }
}

TEST(CliHostileUse, DumpsAndPicturesAreBoundedByTextVideoMemory) {
    const TempFile script("? 1\n");
    // The word at 0x40:0x4A sets 100 columns and the byte at 0x40:0x84 holds the last row's
    // number, so 200 means 201 rows. That makes 20100 cells, above the 16384 that fit, and 16384 /
    // 100 leaves 163 whole rows.
    const std::vector<std::string> huge = {"--pokew", "0x40:0x4A=100", "--poke", "0x40:0x84=200"};
    std::vector<std::string> arguments = huge;
    arguments.insert(arguments.end(), {"--dump", "hex"});
    ProcessResult r = cli_test::runScript("? 1\n", arguments);
    EXPECT_EQ(r.status, 0);
    const std::vector<std::string> rows = r.outLines();
    // The extra line is the 1 that the script prints before the dump.
    ASSERT_EQ(rows.size(), 1u + 163u) << "16384 cells of 100 columns: 163 whole rows";
    // A cell is four hex digits and a space, without the space after the last one: 499 characters
    // for 100 columns.
    EXPECT_EQ(rows[1].size(), 100u * 5 - 1);
    EXPECT_EQ(r.err,
              "pcscreen: --dump: the BIOS data describe 201 rows of 100 columns, more than text "
              "video memory holds: showing 163 rows of 100 columns\n");

    // The process id keeps simultaneous runs apart, and a directory of its own lets the test count
    // what is left beside the picture.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("pcscreen_png_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const std::string png = (dir / "p.png").string();
    // 65535 columns are more than the 16384 cells there are, so not even one row is whole: the
    // width is cut to 16384 and one row remains.
    arguments = {"--pokew", "0x40:0x4A=0xFFFF", "--poke", "0x40:0x84=0xFF", "--png", png};
    r = cli_test::runScript("? 1\n", arguments);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.errLines().size(), 1u) << r.err;
    EXPECT_NE(r.err.find("showing 1 row of 16384 columns"), std::string::npos) << r.err;
    // 16384 cells of 9x16 pixels: the picture is at most 147456 pixels wide.
    EXPECT_GT(std::filesystem::file_size(png), 0u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1)
        << "nothing but the picture is left beside it";

    // A picture whose writing fails half way leaves nothing, and the earlier one stays as it was.
    const uintmax_t size = std::filesystem::file_size(png);
    r = runArranged({"run", "--png", png, script.path()}, [] {
        const rlimit small{400, 400};  // the picture of this screen takes about 900 bytes
        // The limit holds for any regular file the child writes, the one that collects standard
        // error included, so the message has to stay below 400 bytes as well.
        setrlimit(RLIMIT_FSIZE, &small);
        // By default SIGXFSZ kills a process that passes the limit. Ignored, it lets the write
        // fail with an error that pcscreen can report.
        signal(SIGXFSZ, SIG_IGN);
        // runArranged does not capture standard output, so without this the script's 1 would land
        // in the test's own output.
        redirect(STDOUT_FILENO, "/dev/null", O_WRONLY);
    });
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err.rfind("pcscreen: --png: cannot write " + png + ": ", 0), 0u) << r.err;
    EXPECT_EQ(std::filesystem::file_size(png), size);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1);
    std::filesystem::remove_all(dir);
}

// The names hold ESC and BEL, which a terminal would act on if a message repeated them raw. Each
// such byte must come out as one question mark with the printable rest unchanged.
TEST(CliHostileUse, FileNamesReachMessagesWithControlBytesEscaped) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("pcscreen_names_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const std::string evil = (dir / "evil\x1B]0;pwned\a.prg").string();
    { std::ofstream(evil) << "? 1 +\n"; }
    const std::string shown = (dir / "evil?]0;pwned?.prg").string();
    const std::string runs = (dir / "runs\x1B[2J.prg").string();
    { std::ofstream(runs) << "? 1\n"; }
    // This directory is never created, so opening a picture inside it fails with ENOENT.
    const std::string noDirectory = (dir / "no\x1B[2J").string();
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        std::string message;
    };
    const Case cases[] = {
        {"a script that does not parse", {"run", evil}, shown + ":1:6: expected an expression\n"},
        {"a missing script with a newline",
         {"run", (dir / "no\nsuch.prg").string()},
         "pcscreen: " + (dir / "no?such.prg").string() +
             ": cannot open: No such file or directory\n"},
        {"a picture that cannot be written",
         {"run", "--png", noDirectory + "/p.png", runs},
         "pcscreen: --png: cannot write " + (dir / "no?[2J").string() +
             "/p.png: No such file or directory\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ProcessResult r = cli_test::runPcscreen(c.arguments);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.err, c.message);
        EXPECT_EQ(r.err.find('\x1B'), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find('\a'), std::string::npos) << r.err;
        EXPECT_EQ(r.errLines().size(), 1u) << r.err;
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
