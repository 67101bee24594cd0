// The README's picture and recording of the demo are what the commands it states produce.
#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "cli_process.h"
#include "demo_data_dir.h"

namespace pcscreen {
namespace {

// Runs the commands that the README states for the demo's picture and recording, and compares the
// results with the committed files. Each test takes the options from the README's text, adds an
// output path of its own in place of the README's, runs the program and reads back what it wrote.
// The picture is compared by size and decoded pixels, the recording byte for byte.
std::vector<uint8_t> pixels(const std::string& path, png_uint_32& width, png_uint_32& height) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    std::vector<uint8_t> rgb;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        ADD_FAILURE() << "cannot decode " << path << ": " << image.message;
        return rgb;
    }
    // PNG_IMAGE_SIZE and the finishing read both go by the format, so it is set after the header
    // is read and before either. RGB takes three bytes a pixel: a 640x400 picture needs 768000.
    image.format = PNG_FORMAT_RGB;
    rgb.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) {
        ADD_FAILURE() << "cannot decode " << path << ": " << image.message;
    }
    width = image.width;
    height = image.height;
    return rgb;
}

// The options of the `pcscreen demo ...` command that the README states with this ending (empty
// when it states none), split into words.
std::vector<std::string> readmeCommand(const std::string& tail, std::string& stated) {
    std::ifstream readme(PCSCREEN_SOURCE_DIR "/README.md");
    const std::string text{std::istreambuf_iterator<char>(readme), {}};
    const size_t end = text.find(tail);
    // Searching backwards from the tail picks the nearest command before it, not an earlier one in
    // the README.
    const size_t start = text.rfind("`pcscreen demo ", end);
    if (end == std::string::npos || start == std::string::npos) {
        return {};
    }
    // 15 is the length of the opening text, backtick and trailing space included, so what is kept
    // is the options alone, without the output option.
    stated = text.substr(start + 15, end - start - 15);
    std::vector<std::string> arguments{"demo"};
    std::istringstream words(stated);
    for (std::string word; words >> word;) {
        arguments.push_back(word);
    }
    return arguments;
}

TEST(DemoPicture, TheReadmesCommandMakesTheCommittedPicture) {
    std::string stated;
    std::vector<std::string> arguments = readmeCommand(" --png docs/demo.png`", stated);
    ASSERT_FALSE(arguments.empty()) << "the README states no command for it";
    // The process id in the name keeps test processes running at once from writing over each
    // other's picture.
    const std::string made = (std::filesystem::temp_directory_path() /
                              ("pcscreen_demo_" + std::to_string(::getpid()) + ".png"))
                                 .string();
    arguments.insert(arguments.end(), {"--png", made});
    const cli_test::ProcessResult r = cli_test::runPcscreen(arguments);
    ASSERT_EQ(r.status, 0) << r.err;
    png_uint_32 width = 0, height = 0, committedWidth = 0, committedHeight = 0;
    const std::vector<uint8_t> fresh = pixels(made, width, height);
    const std::vector<uint8_t> committed =
        pixels(PCSCREEN_SOURCE_DIR "/docs/demo.png", committedWidth, committedHeight);
    std::filesystem::remove(made);
    // Sizes are checked apart from the bytes, since 2x3 and 3x2 pixels both fill 18 bytes.
    EXPECT_EQ(width, committedWidth);
    EXPECT_EQ(height, committedHeight);
    EXPECT_TRUE(fresh == committed)
        << "docs/demo.png is not what `pcscreen demo " << stated << " --png` makes now";
}

// The recording is made in a data directory of its own, as the command would make it in a fresh
// working directory: PgDn in the form keeps the record.
TEST(DemoPicture, TheReadmesCommandMakesTheCommittedRecording) {
    std::string stated;
    std::vector<std::string> arguments = readmeCommand(" --record docs/demo.cast`", stated);
    ASSERT_FALSE(arguments.empty()) << "the README states no command for it";
    const demo_test::DataDirectory data;
    arguments.insert(arguments.end(), {"--data", data.path(), "--record", data.file("demo.cast")});
    const cli_test::ProcessResult r = cli_test::runPcscreen(arguments);
    ASSERT_EQ(r.status, 0) << r.err;
    std::ifstream committed(PCSCREEN_SOURCE_DIR "/docs/demo.cast", std::ios::binary);
    // A missing committed file reads as an empty string, so it fails here against a recording with
    // content.
    EXPECT_TRUE(data.read("demo.cast") ==
                std::string(std::istreambuf_iterator<char>(committed), {}))
        << "docs/demo.cast is not what `pcscreen demo " << stated
        << " --record docs/demo.cast` makes now: make it again with that command";
}

}  // namespace
}  // namespace pcscreen
