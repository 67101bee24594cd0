// Host flags stay out of real mode: a build configured with a sanitizer and coverage in
// CMAKE_CXX_FLAGS builds PLAYER.COM and DEMO.COM byte for byte as this build does.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// Reads the whole file in binary mode, so no byte is translated. A file that cannot be opened
// gives an empty string rather than an error, so callers have to tell a missing file from a match
// themselves.
std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(DosHostFlags, RealModeProgramsAreTheSameWhateverTheHostFlags) {
    char pattern[] = "/tmp/pcscreen-flags-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string work = pattern;
    // The single quotes keep the two flags, which have a space between them, as one CMake
    // argument. The && skips the build when configuring fails, and both steps write to one log,
    // which is shown if the status is not 0.
    const std::string command = "cmake -S " PCSCREEN_SOURCE_DIR " -B " + work +
                                " -G Ninja -DPCSCREEN_BUILD_TESTS=OFF -DPCSCREEN_BUILD_BENCH=OFF"
                                " '-DCMAKE_CXX_FLAGS=-fsanitize=address,undefined --coverage' > " +
                                work + "/log 2>&1 && cmake --build " + work +
                                " --target pcscreen_dos_player pcscreen_dos_demo >> " + work +
                                "/log 2>&1";
    const int status = std::system(command.c_str());
    EXPECT_EQ(status, 0) << fileBytes(work + "/log");
    for (const char* program : {"/dos/PLAYER.COM", "/dos/DEMO.COM"}) {
        const std::string built = fileBytes(PCSCREEN_BUILD_DIR + std::string(program));
        // Without this check, two missing programs would both read as empty and compare equal.
        ASSERT_FALSE(built.empty()) << program << ": the -m16 build did not run";
        EXPECT_TRUE(fileBytes(work + program) == built) << program << " differs";
    }
    std::error_code ignored;
    std::filesystem::remove_all(work, ignored);
}

}  // namespace
