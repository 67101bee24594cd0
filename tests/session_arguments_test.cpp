// A session from a program's command line: the standard options taken, bad ones refused with one
// line, and the screen dumped when the session ends.
#include <gtest/gtest.h>
#include <pcscreen/session.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/binding/static_records.h"
#include "host/api/session_arguments.h"

namespace pcscreen {
namespace {

// Puts a program name in front, as in a real argv. The vector is taken by value so that this does
// not change the caller's list.
api::SessionArguments parse(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "program");
    return api::parseSessionArguments(static_cast<int>(arguments.size()), arguments.data(), {});
}

TEST(SessionArguments, TakeTheStandardOptions) {
    // Mixes the two spellings, "--dump=hex" and "--keys a,b", so both are covered in one call.
    const api::SessionArguments a = parse(
        {"--keys", "a,b", "--dump=hex", "--png", "p.png", "--record=r.cast", "--size", "100x30"});
    ASSERT_EQ(a.error, "");
    EXPECT_TRUE(a.headless);
    EXPECT_EQ(a.options.keys, "a,b");
    EXPECT_EQ(a.dump, api::DumpKind::hex);
    EXPECT_EQ(a.png, "p.png");
    EXPECT_EQ(a.options.record, "r.cast");
    EXPECT_EQ(a.options.columns, 100);
    EXPECT_EQ(a.options.rows, 30);
    // Recording alone does not make a session headless.
    EXPECT_FALSE(parse({"--record", "r.cast"}).headless);
    EXPECT_EQ(parse({"--keys", ""}).error, "") << "an empty script is a script";
}

TEST(SessionArguments, RefuseBadOnesWithOneLine) {
    // A link to a file that neither output has made yet is the same file.
    const std::string target =
        ::testing::TempDir() + "pcscreen_session_target_" + std::to_string(getpid());
    const std::string link = target + "_link";
    // A link left by an earlier run would make create_symlink throw. The target is never created,
    // so the link points to nothing.
    std::filesystem::remove(link);
    std::filesystem::create_symlink(target, link);
    struct Case {
        // Borrowed pointers: two of them point into target and link, which must outlive the table.
        std::vector<const char*> arguments;
        // The start of the expected message, not always the whole of it.
        const char* error;
    };
    // Rows that test --dump, --png or a malformed --size also pass --keys, so the missing script
    // is not a second fault in them.
    const Case cases[] = {
        {{"--colour"}, "unknown option '--colour'"},
        {{"x"}, "unknown option 'x'"},
        {{"--keys"}, "--keys needs a value"},
        {{"--keys", "a", "--keys", "b"}, "--keys given twice"},
        {{"--keys", "a", "--dump", "png"}, "--dump takes hex or text, not 'png'"},
        {{"--keys", "a", "--png="}, "--png needs a file name"},
        {{"--keys", "a", "--png", "f", "--record", "f"}, "--png and --record name the same file"},
        {{"--keys", "a", "--png", target.c_str(), "--record", link.c_str()},
         "--png and --record name the same file"},
        {{"--keys", "a", "--size", "100"}, "--size takes COLSxROWS (80x25), not '100'"},
        {{"--keys", "a", "--size", "x25"}, "--size takes COLSxROWS"},
        {{"--keys", "a", "--size", "80x25x"}, "--size takes COLSxROWS"},
        {{"--keys", "a", "--size", "99999x25"}, "--size takes COLSxROWS"},
        {{"--dump", "text"}, "--size, --dump and --png need --keys"},
        {{"--size", "80x25"}, "--size, --dump and --png need --keys"},
    };
    for (const Case& c : cases) {
        const std::string error = parse(c.arguments).error;
        SCOPED_TRACE(c.error);
        // rfind with position 0 matches just at the start of the message, so 0 means that the
        // error begins with the expected words.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos);
    }
    std::filesystem::remove(link);
}

TEST(SessionArguments, TheSessionDumpsItsScreenAtTheEnd) {
    resetStaticRecords();
    const char* argv[] = {"program", "--keys", "a", "--size", "40x12", "--dump", "text"};
    std::string error;
    auto session = Session::fromArguments(7, argv, {}, error);
    ASSERT_TRUE(session) << error;
    // Needs the session, which gives the writer a screen to write on.
    writeText(0, 0, "top left", 0x07);
    // Capturing starts right before finish() and stops right after it, so the dump holds just what
    // the end of the session prints.
    testing::internal::CaptureStdout();
    EXPECT_EQ(session->finish(), "");
    const std::string dump = testing::internal::GetCapturedStdout();
    // The session goes first and the static records are reset after it, leaving nothing behind for
    // the next test.
    session.reset();
    resetStaticRecords();
    EXPECT_EQ(dump.rfind("top left", 0), 0u) << dump;
    // One line for each of the 12 rows.
    EXPECT_EQ(std::count(dump.begin(), dump.end(), '\n'), 12);

    // Well formed as COLSxROWS but with 0 columns: no session is made, and error says why.
    const char* tooSmall[] = {"program", "--keys", "a", "--size", "0x12"};
    EXPECT_FALSE(Session::fromArguments(5, tooSmall, {}, error));
    EXPECT_NE(error, "");
}

}  // namespace
}  // namespace pcscreen
