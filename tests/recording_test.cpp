// `--record FILE`: the frames written as asciicast v2, and replayed through a real terminal
// emulator (libvterm) they give the screen that video memory held at the end.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "cli_process.h"
#include "demo_data_dir.h"
#include "host/api/asciicast_recorder.h"
#include "host/screen/cp437.h"
#include "vterm_terminal.h"

namespace pcscreen {
namespace {

using cli_test::ProcessResult;
using cli_test::runPcscreen;
using cli_test::TempFile;

// Just enough JSON for asciicast lines: numbers, strings with their escapes, arrays, objects.
class Json {
public:
    // The parser walks forward once through the text and never backs up; each reading method
    // leaves at_ just past what it took.
    explicit Json(const std::string& text) : text_(text) {}

    bool done() {
        space();
        return at_ == text_.size();
    }
    void expect(char c) {
        space();
        if (at_ >= text_.size() || text_[at_] != c) {
            throw std::runtime_error(std::string("expected '") + c + "' at " + std::to_string(at_) +
                                     " of " + text_);
        }
        ++at_;
    }
    bool next(char c) {
        space();
        if (at_ < text_.size() && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }
    double number() {
        space();
        size_t used = 0;
        const double value = std::stod(text_.substr(at_), &used);
        at_ += used;
        return value;
    }
    std::string string() {
        expect('"');
        std::string out;
        while (at_ < text_.size() && text_[at_] != '"') {
            const char c = text_[at_++];
            if (static_cast<unsigned char>(c) < 0x20) {
                throw std::runtime_error("a raw control character in a string");
            }
            if (c != '\\') {
                out += c;
                continue;
            }
            const char e = text_.at(at_++);
            switch (e) {
            case 'u': {
                const unsigned code = std::stoul(text_.substr(at_, 4), nullptr, 16);
                at_ += 4;
                if (code >= 0x80) {
                    throw std::runtime_error("the recorder escapes only control characters");
                }
                out += static_cast<char>(code);
                break;
            }
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            default:
                out += e;
                break;
            }
        }
        expect('"');
        return out;
    }

private:
    void space() {
        while (at_ < text_.size() && text_[at_] == ' ') {
            ++at_;
        }
    }
    // A reference, so the string must outlive the parser's use. parseCast reads each new line into
    // the same string, which is fine only because it is done with the previous line's parser by
    // then.
    const std::string& text_;
    size_t at_ = 0;
};

// A size that the header does not give stays 0, which the comparison with 80 by 25 then reports.
struct Recording {
    int width = 0;
    int height = 0;
    std::string term;
    struct Event {
        double time;
        std::string code;
        std::string data;
    };
    std::vector<Event> events;
};

// The first line is the header object, and each line after it is one event array of time, code and
// data. Bad syntax throws, while wrong values are reported as test failures and reading goes on.
Recording parseCast(const std::string& file) {
    Recording r;
    std::istringstream in(file);
    std::string line;
    std::getline(in, line);
    Json header(line);
    header.expect('{');
    int version = 0;
    do {
        const std::string key = header.string();
        header.expect(':');
        // env is the one member whose value is an object, and TERM must be its only entry. Every
        // other member has to be a number, and one that is neither version nor width is stored as
        // the height.
        if (key == "env") {
            header.expect('{');
            EXPECT_EQ(header.string(), "TERM");
            header.expect(':');
            r.term = header.string();
            header.expect('}');
        } else {
            const int value = static_cast<int>(header.number());
            (key == "version" ? version : key == "width" ? r.width : r.height) = value;
        }
    } while (header.next(','));
    header.expect('}');
    EXPECT_TRUE(header.done());
    EXPECT_EQ(version, 2);
    while (std::getline(in, line)) {
        Json event(line);
        event.expect('[');
        Recording::Event e;
        e.time = event.number();
        event.expect(',');
        e.code = event.string();
        event.expect(',');
        e.data = event.string();
        event.expect(']');
        EXPECT_TRUE(event.done()) << line;
        // Times count from the start of the recording, so they may repeat but must not go back.
        EXPECT_TRUE(r.events.empty() || e.time >= r.events.back().time) << line;
        r.events.push_back(e);
    }
    return r;
}

// ANSI palette index of each PC colour 0-7.
constexpr int ansiOfPc[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// The screen of a hex dump against the terminal's cells: characters, and the colours of a
// 256-colour terminal (bright foregrounds as colours 8-15); a blank shows only its background.
void expectTerminalShows(const testing::VtermTerminal& vt, const std::vector<std::string>& hex) {
    for (size_t row = 0; row < hex.size(); ++row) {
        // Each cell is four hex digits and a separator, so cell n starts at character 5n. 80 cells
        // give 80 rounds whether or not the row ends in a separator.
        for (size_t column = 0; column * 5 < hex[row].size(); ++column) {
            // The high byte is the attribute and the low byte the character. For 1E41 that is 'A'
            // with attribute 0x1E: foreground 6 becomes ANSI 3, plus 8 for bright is 11, and
            // background 1 becomes ANSI 4.
            const unsigned cell = std::stoul(hex[row].substr(column * 5, 4), nullptr, 16);
            const unsigned attribute = cell >> 8;
            const testing::DecodedCell got =
                vt.cell(static_cast<int>(row), static_cast<int>(column));
            SCOPED_TRACE("row " + std::to_string(row) + " column " + std::to_string(column));
            const char32_t character = screen::cp437ToUnicode[cell & 0xFF];
            if (character == U' ') {
                // A terminal cell that was erased and never written may report 0 instead of a
                // space. The foreground is not compared, since a blank does not show it.
                EXPECT_TRUE(got.character == U' ' || got.character == 0) << got.character;
            } else {
                ASSERT_EQ(got.character, character);
                ASSERT_EQ(got.foreground,
                          ansiOfPc[attribute & 7] + static_cast<int>(attribute & 8));
            }
            // Only three background bits are compared; the attribute's top bit is left out.
            ASSERT_EQ(got.background, ansiOfPc[(attribute >> 4) & 7]);
        }
    }
}

TEST(Recording, ReplayedThroughATerminalGivesTheLastScreen) {
    // The scripts cover a run without keys, menu and mouse input, waits, and a resize both before
    // and after other keys, since a resize changes the size in mid-recording.
    const char* const scripts[] = {
        "",
        "Down,Enter,PgDn,Up",
        "F1,x,Wait:5",
        "Click:11:35,Esc,Down",
        "Resize:100x30,Down,Down,Enter",
        "Down,Enter,Resize:80x24,Wait:4",
    };
    for (const char* keys : scripts) {
        SCOPED_TRACE(keys);
        TempFile cast;
        // One run writes both the recording and the final dump, so the two describe the same
        // session and can be compared cell by cell.
        const ProcessResult r =
            runPcscreen({"demo", "--keys", keys, "--record", cast.path(), "--dump", "hex"});
        ASSERT_EQ(r.status, 0) << r.err;
        const Recording rec = parseCast(cast.read());
        EXPECT_EQ(rec.width, 80);
        EXPECT_EQ(rec.height, 25);
        EXPECT_EQ(rec.term, "xterm-256color");
        ASSERT_FALSE(rec.events.empty());
        testing::VtermTerminal vt(rec.height, rec.width);
        // Follows the resize events, so that after the last one it holds the height the dump must
        // have.
        int rows = rec.height;
        for (const Recording::Event& e : rec.events) {
            if (e.code == "o") {
                vt.feed(e.data);
            } else {
                ASSERT_EQ(e.code, "r");
                int columns = 0;
                // The data is columns by rows, as in "100x30", while the terminal takes rows
                // first.
                ASSERT_EQ(std::sscanf(e.data.c_str(), "%dx%d", &columns, &rows), 2) << e.data;
                vt.resize(rows, columns);
            }
        }
        const std::vector<std::string> hex = r.outLines();
        // Must hold before the cells are compared, because the comparison asks the terminal for
        // every row in the dump.
        ASSERT_EQ(hex.size(), static_cast<size_t>(rows));
        expectTerminalShows(vt, hex);
    }
}

TEST(Recording, WaitsAreTimedByTheBiosClock) {
    TempFile cast;
    ASSERT_EQ(runPcscreen({"demo", "--keys", "Wait:5,Down", "--record", cast.path()}).status, 0);
    const Recording rec = parseCast(cast.read());
    // With a single event, front and back would be the same one and the two time checks could not
    // both hold.
    ASSERT_GE(rec.events.size(), 2u);
    EXPECT_EQ(rec.events.front().time, 0.0);
    // The clock shows after 3 seconds and moves each second; Down comes after the 5 seconds.
    EXPECT_NEAR(rec.events.back().time, 5.0, 0.2);
}

// A headless recording carries the cursor's shape as a terminal is sent it: a block while a field
// inserts, the underline back when it overwrites, and the terminal's own style at the end.
TEST(Recording, CarriesTheCursorShape) {
    TempFile cast;
    const demo_test::DataDirectory data;
    ASSERT_EQ(runPcscreen({"demo", "--data", data.path(), "--keys", "Enter,Enter,Down,Up,Esc,Esc",
                           "--record", cast.path()})
                  .status,
              0);
    std::string sent;
    for (const Recording::Event& event : parseCast(cast.read()).events) {
        sent += event.data;
    }
    const size_t block = sent.find("\x1B[1 q");
    const size_t underline = sent.find("\x1B[3 q", block);
    ASSERT_NE(block, std::string::npos) << "the address field inserts";
    ASSERT_NE(underline, std::string::npos) << "the reference field overwrites";
    EXPECT_TRUE(sent.ends_with("\x1B[0 q")) << "the terminal's own style at the end";
}

TEST(Recording, JsonStringsEscapeControlsAndKeepUtf8) {
    EXPECT_EQ(api::jsonString("a\x1B[0m\"\\\n\xE2\x96\x91"),
              "\"a\\u001b[0m\\\"\\\\\\u000a\xE2\x96\x91\"");
}

TEST(Recording, AFileThatCannotBeCreatedIsRefused) {
    const ProcessResult r =
        runPcscreen({"demo", "--keys", "Down", "--record", "/nonexistent/dir/x.cast"});
    // The refusal is exit status 2 with a single line on standard error that names the path.
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.errLines().size(), 1u);
    EXPECT_NE(r.err.find("cannot create /nonexistent/dir/x.cast"), std::string::npos) << r.err;
}

// Hours of the demo's clock, so that there is time to stop it half way.
std::string longKeys() {
    std::string keys = "Down,Enter";
    for (int hour = 0; hour < 24; ++hour) {
        keys += ",Wait:3600";
    }
    return keys;
}

TEST(Recording, AWriteErrorIsToldInOneLineWithStatus4AndLeavesTheFileAsItWas) {
    const std::string dir = ::testing::TempDir() + "pcscreen_record_" + std::to_string(getpid());
    std::filesystem::create_directories(dir);
    const std::string fifo = dir + "/fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string old = dir + "/old.cast";
    struct Case {
        const char* name;
        std::string target;
        std::string keys;
        std::function<void()> arrange;
        const char* reason;
        int status = 4;
    };
    // Ten minutes of the demo's clock: some 27 KB of frames.
    const std::string keys = "Down,Enter,Wait:600";
    const Case cases[] = {
        {"a full device", "/dev/full", "Down", [] {}, "No space left on device"},
        // The abort key's exit keeps its status, as after a failed standard output.
        {"a full device, then the abort key", "/dev/full", "Down,Alt-C", [] {},
         "No space left on device", 3},
        {"a file too large for its limit", old, keys,
         [] {
             const rlimit small{4000, 4000};
             setrlimit(RLIMIT_FSIZE, &small);
             signal(SIGXFSZ, SIG_IGN);
         },
         "File too large"},
        {"a FIFO whose reader has gone, SIGPIPE ignored", fifo, keys,
         [] { signal(SIGPIPE, SIG_IGN); }, "Broken pipe"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        { std::ofstream(old) << "old"; }
        // The reader takes a byte and leaves. Its end is open before pcscreen starts, which
        // refuses a FIFO without a reader; it waits in poll, which a FIFO that never had a
        // writer does not wake. The pipe holds one page, so the frames fill it and pcscreen
        // is still writing when the reader leaves.
        std::thread reader;
        if (c.target == fifo) {
            const int fd = open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            ASSERT_GE(fd, 0);
            ASSERT_GE(fcntl(fd, F_SETPIPE_SZ, 4096), 0);
            reader = std::thread([fd] {
                pollfd wait{fd, POLLIN, 0};
                char byte = 0;
                if (poll(&wait, 1, 20000) > 0) {
                    (void)!read(fd, &byte, 1);
                }
                close(fd);
            });
        }
        const ProcessResult r =
            cli_test::runArranged({"demo", "--keys", c.keys, "--record", c.target}, c.arrange);
        if (reader.joinable()) {
            // A reader still waiting for a writer that never came gets its end of file.
            if (const int fd = open(fifo.c_str(), O_WRONLY | O_NONBLOCK); fd >= 0) {
                close(fd);
            }
            reader.join();
        }
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.err, "pcscreen: --record: cannot write " + c.target + ": " + c.reason + "\n");
        {
            std::ifstream in(old);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "old");
        }
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 2)
            << "nothing left beside it";
    }
    std::filesystem::remove_all(dir);
}

// A write that fails brings a fatal signal of its own past the file size limit (SIGXFSZ): the
// cut recording goes with the process, and the old file stays as it was.
TEST(Recording, AFatalSignalAfterAWriteErrorLeavesTheFileAsItWas) {
    const std::string dir =
        ::testing::TempDir() + "pcscreen_record_xfsz_" + std::to_string(getpid());
    std::filesystem::create_directories(dir);
    const std::string old = dir + "/old.cast";
    { std::ofstream(old) << "old"; }
    const ProcessResult r =
        cli_test::runArranged({"demo", "--keys", "Down,Enter,Wait:600", "--record", old}, [] {
            const rlimit small{4000, 4000};
            setrlimit(RLIMIT_FSIZE, &small);
            signal(SIGXFSZ, SIG_DFL);
        });
    EXPECT_EQ(r.status, -1) << "not ended by the signal: " << r.err;
    {
        std::ifstream in(old);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "old");
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1)
        << "nothing left beside it";
    std::filesystem::remove_all(dir);
}

TEST(Recording, ASignalThatEndsTheProcessLeavesTheRecordingWholeToItsLastFrame) {
    for (const int signal : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        TempFile cast;
        const pid_t child = fork();
        if (child == 0) {
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, STDOUT_FILENO);
            execl(PCSCREEN_CLI, PCSCREEN_CLI, "demo", "--keys", longKeys().c_str(), "--record",
                  cast.path().c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        // Until the recording has grown past stdio's first buffer, at least.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        kill(child, signal);
        int wait = 0;
        waitpid(child, &wait, 0);
        ASSERT_TRUE(WIFSIGNALED(wait));
        EXPECT_EQ(WTERMSIG(wait), signal);
        const std::string text = cast.read();
        ASSERT_GT(text.size(), 4096u);
        EXPECT_EQ(text.back(), '\n');
        const Recording rec = parseCast(text);
        EXPECT_GT(rec.events.size(), 2u);
    }
}

}  // namespace
}  // namespace pcscreen
