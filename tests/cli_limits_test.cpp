// The limits of the command line: screen sizes the library cannot use refused wherever a size is
// taken, scripts larger than the documented limit refused before they are read whole, and every
// control character, C1 included, kept out of messages.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pcscreen/session.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <string>
#include <vector>

#include "cli_process.h"
#include "host/cli/shown_text.h"

namespace {

using cli_test::ProcessResult;
using cli_test::runArranged;
using cli_test::runPcscreen;

// Checks the bounds on both ways in: the Resize step of demo's --keys and the options of
// Session::headless.
TEST(CliLimits, ScreenSizesTheLibraryCannotUseAreRefusedWherever) {
    struct Case {
        const char* step;
        const char* reason;
    };
    // Either bound can refuse a size alone. 64x256 is exactly 16384 cells but has a row too many,
    // while 255x65 keeps both ranges and comes to 16575 cells.
    const Case refused[] = {
        {"Resize:80x1", "the library takes 1 to 255 columns and 2 to 255 rows"},
        {"Resize:1x1", "the library takes 1 to 255 columns and 2 to 255 rows"},
        {"Resize:0x0", "the library takes 1 to 255 columns and 2 to 255 rows"},
        {"Resize:64x256", "the library takes 1 to 255 columns and 2 to 255 rows"},
        {"Resize:255x65", "more than the 16384 cells of 32 KiB of text video memory"},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.step);
        // The valid Down in front shows that the message names the offending step and not the
        // whole list.
        const ProcessResult r = runPcscreen({"demo", "--keys", std::string("Down,") + c.step});
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.err, std::string("pcscreen: --keys: ") + c.step + ": " + c.reason + "\n");
    }
    // Sizes at the accepted edges: the fewest rows, the most rows (64 x 255 = 16320 cells, just
    // below 16384) and the fewest columns.
    for (const char* step : {"Resize:80x2", "Resize:64x255", "Resize:1x25"}) {
        SCOPED_TRACE(step);
        const ProcessResult r = runPcscreen({"demo", "--keys", step, "--dump", "hex"});
        EXPECT_EQ(r.status, 0) << r.err;
    }

    // The public API's headless size, as the command line's.
    for (const auto& [rows, columns] :
         std::vector<std::pair<int, int>>{{1, 80}, {0, 0}, {25, 0}, {256, 64}, {65, 255}}) {
        // The pairs hold rows first while the message gives columns first, so {65, 255} is
        // reported as 255x65.
        SCOPED_TRACE(std::to_string(columns) + "x" + std::to_string(rows));
        pcscreen::SessionOptions options;
        options.rows = rows;
        options.columns = columns;
        std::string error;
        EXPECT_EQ(pcscreen::Session::headless(options, error), nullptr);
        EXPECT_EQ(
            error.rfind(
                "a screen of " + std::to_string(columns) + "x" + std::to_string(rows) + ": ", 0),
            0u)
            << error;
    }
}

// For use in the child before exec. Status 126 on failure differs from the 2 these tests expect,
// so a failed set-up cannot pass for a refusal.
void redirect(int target, const char* path, int flags) {
    const int fd = open(path, flags);
    if (fd < 0 || dup2(fd, target) < 0) {
        _exit(126);
    }
    close(fd);
}

// Memory bounded, so that a reader without a limit fails here rather than filling the machine.
// AddressSanitizer maps terabytes of shadow memory, which no such bound admits: its build runs
// unbounded.
void boundMemory() {
#ifndef __SANITIZE_ADDRESS__
    // Soft and hard limit are both 1 GiB, and both survive exec. With the hard limit lowered too,
    // an unprivileged child cannot raise its bound again.
    const rlimit gigabyte{rlim_t{1} << 30, rlim_t{1} << 30};
    setrlimit(RLIMIT_AS, &gigabyte);
#endif
}

TEST(CliLimits, ScriptsAboveTheLimitAreRefusedBeforeTheyAreReadWhole) {
    const cli_test::TempFile sparse;
    // Extends the empty file to 64 MiB and one byte, 67108865 in all, without writing any data. On
    // file systems with holes it takes up almost no disk space.
    ASSERT_EQ(truncate(sparse.path().c_str(), (off_t{64} << 20) + 1), 0);
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        std::function<void()> arrange;
        std::string shown;
    };
    const Case cases[] = {
        {"a file one byte too large", {"run", sparse.path()}, boundMemory, sparse.path()},
        {"a device without end", {"run", "/dev/zero"}, boundMemory, "/dev/zero"},
        {"standard input from a device",
         {"run", "-"},
         [] {
             boundMemory();
             redirect(STDIN_FILENO, "/dev/zero", O_RDONLY);
         },
         "<stdin>"},
        {"standard input from a pipe without end",
         {"run", "-"},
         [] {
             boundMemory();
             int fds[2];
             if (pipe(fds) != 0) {
                 _exit(126);
             }
             // A second child feeds the pipe while this one goes on to become pcscreen. It must
             // close its copy of the read end: otherwise the pipe would keep a reader after
             // pcscreen has gone, and the writer would block for good instead of ending by SIGPIPE
             // or a failed write.
             if (fork() == 0) {
                 close(fds[0]);
                 const std::vector<char> zeros(65536);
                 while (write(fds[1], zeros.data(), zeros.size()) > 0) {
                 }
                 _exit(0);
             }
             // pcscreen keeps the read end as standard input and gives up its copy of the write
             // end, so the feeding process is the one writer.
             dup2(fds[0], STDIN_FILENO);
             close(fds[0]);
             close(fds[1]);
         },
         "<stdin>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ProcessResult r = runArranged(c.arguments, c.arrange);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.err,
                  "pcscreen: " + c.shown + ": cannot read: larger than a script may be (64 MiB)\n");
    }
}

TEST(CliLimits, MessagesShowEveryControlCharacterAsAQuestionMark) {
    struct Case {
        const char* name;
        std::string text;
        std::string shown;
    };
    // A control character counts as one whether it is the raw byte 9B or the UTF-8 pair C2 9B, and
    // gives one question mark. Malformed sequences give one for each byte, so the two overlong
    // forms, two and three bytes long, give five. Some literals are split because a hex escape
    // takes in the hex digits after it: "\x9B2J" would be read as \x9B2.
    const Case cases[] = {
        {"C0 and DEL", "a\x1B[2J\x07\x7F", "a?[2J??"},
        {"C1 as a raw byte (CSI)",
         "a\x9B"
         "2J",
         "a?2J"},
        {"C1 in UTF-8 (U+009B)",
         "a\xC2\x9B"
         "2J",
         "a?2J"},
        {"the first and last C1", "\xC2\x80\xC2\x9F", "??"},
        {"letters, a no-break space and symbols stay",
         "caf\xC3\xA9 \xC2\xA0\xE2\x82\xAC\xF0\x9F\x98\x80",
         "caf\xC3\xA9 \xC2\xA0\xE2\x82\xAC\xF0\x9F\x98\x80"},
        {"an overlong form", "\xC0\x9B\xE0\x82\x9B", "?????"},
        {"a surrogate", "\xED\xA0\x80", "???"},
        {"past U+10FFFF", "\xF4\x90\x80\x80", "????"},
        {"a character cut short", "x\xE2\x82", "x??"},
        {"a stray continuation byte", "\x80x", "?x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(pcscreen::cli::shownText(c.text), c.shown);
    }
    // The same rule seen through the command itself: the raw 9B and the pair C2 9B each become one
    // question mark in the path of the message.
    const ProcessResult r = runPcscreen({"run",
                                         "/nonexistent/a\x9B"
                                         "2J\xC2\x9B.prg"});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "pcscreen: /nonexistent/a?2J?.prg: cannot open: No such file or directory\n");
}

}  // namespace
