// The README's DOS program is examples/dos_hello/hello.cpp, which the kit test builds against
// the installed package and runs under DOSBox.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "readme_code_block.h"

namespace {

using pcscreen::testing::fileText;
using pcscreen::testing::readmeCodeBlock;

TEST(Readme, TheDosProgramIsTheOneTheKitTestBuilds) {
    const std::optional<std::string> code =
        readmeCodeBlock("this is\n`examples/dos_hello/hello.cpp`:\n\n```cpp\n");
    ASSERT_TRUE(code.has_value());
    EXPECT_EQ(*code, fileText(PCSCREEN_SOURCE_DIR "/examples/dos_hello/hello.cpp"));
}

}  // namespace
