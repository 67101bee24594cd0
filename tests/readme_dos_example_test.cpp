// The README's DOS program is examples/dos_hello/hello.cpp, which the kit test builds against
// the installed package and runs under DOSBox.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

std::string fileText(const std::string& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(Readme, TheDosProgramIsTheOneTheKitTestBuilds) {
    const std::string readme = fileText(PCSCREEN_SOURCE_DIR "/README.md");
    const std::string intro = "this is\n`examples/dos_hello/hello.cpp`:\n\n```cpp\n";
    const size_t start = readme.find(intro);
    ASSERT_NE(start, std::string::npos);
    const size_t code = start + intro.size();
    const size_t end = readme.find("```\n", code);
    ASSERT_NE(end, std::string::npos);
    EXPECT_EQ(readme.substr(code, end - code),
              fileText(PCSCREEN_SOURCE_DIR "/examples/dos_hello/hello.cpp"));
}

}  // namespace
