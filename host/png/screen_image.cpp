/*
 * Renders a snapshot of the text screen into an RGB image, cell by cell and line by line. For each
 * cell drawScreen splits the 16-bit value into character and attribute, has coloursOf turn the
 * attribute into palette indices, and paints the font's bits. Underline changes the bits before
 * they are painted, while the cursor is laid over the finished pixels, so that order matters.
 */
#include "host/png/screen_image.h"

#include "host/screen/attributes.h"

namespace pcscreen::png {

namespace {

constexpr uint8_t lineGraphicsFirst = 0xC0;
constexpr uint8_t lineGraphicsLast = 0xDF;

struct CellColours {
    uint8_t foreground;
    uint8_t background;
    bool underline;
    bool blank;
};

CellColours coloursOf(uint8_t attribute, bool monochrome) {
    if (!monochrome) {
        return {screen::foregroundOf(attribute), screen::backgroundOf(attribute), false, false};
    }
    const screen::MonoLook look = screen::monoLook(attribute);
    if (look.invisible) {
        return {0, 0, false, true};
    }
    if (look.reverse) {
        return {0, 7, false, false};
    }
    // Normal text is light grey (7) and intense text white (15), both on black.
    return {static_cast<uint8_t>(look.intense ? 15 : 7), 0, look.underline, false};
}

// Whether a pixel line of a cell lies under the hardware cursor, in the cell's foreground
// colour across its first eight columns as a VGA draws it.
bool cursorCovers(const screen::ScreenSnapshot& screen, int row, int column, int line, int height) {
    if (!screen.cursorShown || row != screen.cursorRow || column != screen.cursorCol) {
        return false;
    }
    const int scaled = line * 16 / height;
    return scaled >= screen.cursorTop && scaled <= screen.cursorBottom;
}

}  // namespace

Image drawScreen(const screen::ScreenSnapshot& screen, const ScreenFont& font) {
    Image image;
    // An 80 by 25 screen with a 16-line font gives 720 by 400 pixels.
    image.width = screen.columns * cellWidth;
    image.height = screen.rows * font.height;
    image.pixels.resize(static_cast<size_t>(image.width) * image.height);
    const int underlineLine = font.height - 2;
    for (int r = 0; r < screen.rows; ++r) {
        for (int c = 0; c < screen.columns; ++c) {
            const uint16_t cell = screen.cell(static_cast<uint16_t>(r), static_cast<uint16_t>(c));
            // The low byte is the character and the high byte the attribute: 1F41h is character
            // 41h with attribute 1Fh.
            const auto code = static_cast<uint8_t>(cell);
            const CellColours colours =
                coloursOf(static_cast<uint8_t>(cell >> 8), screen.monochrome);
            const Rgb fg = vgaPalette[colours.foreground];
            const Rgb bg = vgaPalette[colours.background];
            const bool wide = code >= lineGraphicsFirst && code <= lineGraphicsLast;
            for (int line = 0; line < font.height; ++line) {
                uint8_t bits = colours.blank ? 0 : font.row(code, line);
                if (colours.underline && line == underlineLine) {
                    bits = 0xFF;
                }
                // Widened to size_t before the multiplication, so the pixel index is not computed
                // in int.
                Rgb* out = &image.pixels[static_cast<size_t>(r * font.height + line) * image.width +
                                         static_cast<size_t>(c) * cellWidth];
                for (int x = 0; x < 8; ++x) {
                    out[x] = (bits & (0x80 >> x)) != 0 ? fg : bg;
                }
                // The underline also fills the ninth column, so it runs unbroken from one cell to
                // the next.
                const bool ninth =
                    (wide || (colours.underline && line == underlineLine)) && (bits & 0x01) != 0;
                out[8] = ninth ? fg : bg;
                // Only eight columns are overwritten; the ninth keeps what was just painted.
                if (cursorCovers(screen, r, c, line, font.height)) {
                    for (int x = 0; x < 8; ++x) {
                        out[x] = fg;
                    }
                }
            }
        }
    }
    return image;
}

}  // namespace pcscreen::png
