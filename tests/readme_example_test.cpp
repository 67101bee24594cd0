// The README's minimal program is examples/hello/main.cpp, which the install test builds
// against the installed package and runs.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "readme_code_block.h"

namespace {

using pcscreen::testing::fileText;
using pcscreen::testing::readmeCodeBlock;

TEST(Readme, TheMinimalProgramIsTheOneTheTestsBuild) {
    const std::optional<std::string> code =
        readmeCodeBlock("This is `examples/hello/main.cpp`:\n\n```cpp\n");
    ASSERT_TRUE(code.has_value());
    EXPECT_EQ(*code, fileText(PCSCREEN_SOURCE_DIR "/examples/hello/main.cpp"));
}

}  // namespace
