// Screenshots: the console font, the picture a VGA would show, and the PNG file.
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "cli_process.h"
#include "host/png/screen_font.h"
#include "host/png/screen_image.h"
#include "host/png/screenshot.h"
#include "host/screen/cp437.h"
#include "platform/virtual_pc/virtual_pc.h"

namespace pcscreen {
namespace {

using png::Rgb;

// A decoded picture held as three bytes a pixel, red, green, blue, with the rows from the top down
// and no padding between them.
struct DecodedPng {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb;

    // No bounds are checked, so x and y must lie inside the picture. In a picture of 720 by 400,
    // at(719, 399) starts at byte (399 * 720 + 719) * 3 = 863997 and reads the last three of
    // 864000.
    Rgb at(int x, int y) const {
        const size_t i = (static_cast<size_t>(y) * width + x) * 3;
        return {rgb[i], rgb[i + 1], rgb[i + 2]};
    }
};

// Throws with libpng's message when either step of the read fails, so a bad file ends the test
// there instead of giving an empty picture to the pixel checks.
DecodedPng readPng(const std::string& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        throw std::runtime_error("cannot decode " + path + ": " + image.message);
    }
    // Has to be set between the two reads: libpng converts to this format whatever the file
    // stores, and PNG_IMAGE_SIZE computes the buffer's size from it.
    image.format = PNG_FORMAT_RGB;
    DecodedPng decoded;
    decoded.width = static_cast<int>(image.width);
    decoded.height = static_cast<int>(image.height);
    decoded.rgb.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, decoded.rgb.data(), 0, nullptr)) {
        throw std::runtime_error("cannot decode " + path + ": " + image.message);
    }
    return decoded;
}

// The process id keeps test processes that run side by side off each other's files. Nothing is
// created here, and the caller removes what it writes.
std::string tempPath(const char* name) {
    return (std::filesystem::temp_directory_path() /
            (std::string("pcscreen_") + std::to_string(::getpid()) + "_" + name))
        .string();
}

// Assumes 80 columns and two bytes a cell: row 24, column 79 lands at offset (24 * 80 + 79) * 2 =
// 3998, or 0F9Eh. The attribute is the word's high byte.
void put(vpc::VirtualPC& pc, int row, int column, uint8_t character, uint8_t attribute) {
    pc.setWord(pc.textSegment(), static_cast<uint16_t>((row * 80 + column) * 2),
               static_cast<uint16_t>((attribute << 8) | character));
}

constexpr Rgb black{0x00, 0x00, 0x00};
constexpr Rgb blue{0x00, 0x00, 0xAA};
constexpr Rgb red{0xAA, 0x00, 0x00};
constexpr Rgb brown{0xAA, 0x55, 0x00};
constexpr Rgb grey{0xAA, 0xAA, 0xAA};
constexpr Rgb yellow{0xFF, 0xFF, 0x55};
constexpr Rgb white{0xFF, 0xFF, 0xFF};

TEST(ScreenFont, DebianConsoleFontHasEveryGlyphOfCodePage437) {
    png::ScreenFont font;
    ASSERT_EQ(png::loadScreenFont(png::defaultFontPath, font), "");
    EXPECT_EQ(font.height, 16);
    ASSERT_EQ(font.glyphs.size(), 256u * 16);
    ASSERT_EQ(font.unicode.size(), 256u);
    // The font's own table names the glyph of each code: it must agree with ours.
    for (int code = 1; code < 256; ++code) {
        // A glyph may stand for several code points, so ours has only to be among those listed.
        const char32_t ours = screen::cp437ToUnicode[code];
        const std::vector<char32_t>& listed = font.unicode[code];
        EXPECT_NE(std::find(listed.begin(), listed.end(), ours), listed.end())
            << "code " << std::hex << code << " shown as U+" << static_cast<uint32_t>(ours);
    }
    EXPECT_EQ(font.row(0xDB, 0), 0xFF);  // full block
    EXPECT_EQ(font.row(' ', 8), 0x00);
}

TEST(ScreenFont, MissingOrBrokenFontIsAClearError) {
    png::ScreenFont font;
    const std::string missing = png::loadScreenFont("/nonexistent/font.psf.gz", font);
    EXPECT_NE(missing.find("/nonexistent/font.psf.gz"), std::string::npos) << missing;
    EXPECT_NE(missing.find("console-data"), std::string::npos) << missing;

    const std::string path = tempPath("notafont.psf");
    std::FILE* f = std::fopen(path.c_str(), "wb");
    std::fputs("hello", f);
    std::fclose(f);
    EXPECT_NE(png::loadScreenFont(path, font).find("not a PSF1 font"), std::string::npos);
    std::filesystem::remove(path);

    vpc::VirtualPC pc;
    const std::string png = tempPath("never.png");
    // The font's error comes back as the screenshot's own, and no picture file may be left behind.
    EXPECT_NE(png::saveScreenshot(pc, png, "/nonexistent/font.psf.gz").find("/nonexistent"),
              std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(png));
}

TEST(Screenshot, PngShowsTheScreenInVgaCellsAndColours) {
    vpc::VirtualPC pc;
    // An attribute holds the background in its high digit and the foreground in its low one: 1Eh
    // is colour 14 on colour 1.
    put(pc, 0, 0, 0xDB, 0x1E);  // full block, yellow on blue
    put(pc, 0, 1, 'A', 0x1E);
    put(pc, 0, 2, 0xC4, 0x4F);   // horizontal line: its ninth column is drawn
    put(pc, 0, 3, 0xB1, 0x4F);   // a shade: its ninth column is not
    put(pc, 24, 79, ' ', 0x60);  // brown background, bottom right
    put(pc, 1, 0, 0xDB, 0x8F);   // blinking white block: drawn in its visible phase
    const std::string path = tempPath("screen.png");
    ASSERT_EQ(png::saveScreenshot(pc, path), "");
    const DecodedPng image = readPng(path);
    // Removed before the checks, so that a failing one leaves no file behind.
    std::filesystem::remove(path);

    // 80 cells of 9 pixels across, 25 cells of 16 down.
    EXPECT_EQ(image.width, 720);
    EXPECT_EQ(image.height, 400);
    EXPECT_EQ(image.at(0, 0), yellow);
    EXPECT_EQ(image.at(7, 15), yellow);
    EXPECT_EQ(image.at(8, 8), yellow);         // DBh is a block graphic: nine columns wide
    EXPECT_EQ(image.at(9, 0), blue);           // top of 'A'
    EXPECT_EQ(image.at(9 + 8, 8), blue);       // letters leave the ninth column blank
    EXPECT_EQ(image.at(2 * 9 + 8, 7), white);  // C4h runs into its ninth column...
    EXPECT_EQ(image.at(2 * 9 + 7, 7), white);
    EXPECT_EQ(image.at(3 * 9 + 8, 7), red);  // ...B1h does not
    // The last pixel of the last cell: 79 * 9 + 8 = 719 and 24 * 16 + 15 = 399.
    EXPECT_EQ(image.at(719, 399), brown);
    EXPECT_EQ(image.at(3, 16 + 4), white);
    EXPECT_EQ(image.at(100, 200), black);  // blank cells: 0720h
}

TEST(Screenshot, MonochromeScreenUsesTheMdaLooks) {
    vpc::Config config;
    config.adapter = vpc::Adapter::mda;
    vpc::VirtualPC pc(config);
    put(pc, 0, 0, ' ', 0x70);   // reverse
    put(pc, 0, 1, ' ', 0x01);   // underline
    put(pc, 0, 2, 0xDB, 0x00);  // not shown
    put(pc, 0, 3, 0xDB, 0x0F);  // intense
    put(pc, 0, 4, 0xDB, 0x17);  // any other attribute: normal text
    png::ScreenFont font;
    ASSERT_EQ(png::loadScreenFont(png::defaultFontPath, font), "");
    const png::Image image = png::drawScreen(screen::takeSnapshot(pc), font);
    EXPECT_EQ(image.at(4, 4), grey);
    // The cell holds a space, so only the underline can light row 14; row 4 of the same cell stays
    // black.
    EXPECT_EQ(image.at(9 + 4, 14), grey);
    EXPECT_EQ(image.at(9 + 4, 4), black);
    // A full block would fill the cell, so black here shows that attribute 00h hides the
    // character.
    EXPECT_EQ(image.at(18 + 4, 4), black);
    EXPECT_EQ(image.at(27 + 4, 4), white);
    EXPECT_EQ(image.at(36 + 4, 4), grey);
}

TEST(Screenshot, RunWritesThePngAfterTheScript) {
    const std::string path = tempPath("run.png");
    // The first word puts a full block in the top left cell; the second, at 0F9Eh, puts a space on
    // red in the bottom right one, where pixel (715, 395) falls.
    const cli_test::ProcessResult run = cli_test::runScript(
        "? 1\n", {"--pokew", "0xB800:0=0x1EDB", "--pokew", "B800:0F9E=0x4020", "--png", path});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "1\n");
    const DecodedPng image = readPng(path);
    std::filesystem::remove(path);
    EXPECT_EQ(image.width, 720);
    EXPECT_EQ(image.height, 400);
    EXPECT_EQ(image.at(4, 4), yellow);
    EXPECT_EQ(image.at(715, 395), red);

    const cli_test::ProcessResult unwritable =
        cli_test::runScript("", {"--png", "/nonexistent/dir/screen.png"});
    EXPECT_EQ(unwritable.status, 2);
    EXPECT_NE(unwritable.err.find("/nonexistent/dir/screen.png"), std::string::npos)
        << unwritable.err;
}

}  // namespace
}  // namespace pcscreen
