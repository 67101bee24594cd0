/*
 * Loads a PSF1 console font into a ScreenFont. readAll unpacks the whole file into memory, then
 * loadScreenFont checks the four-byte header, copies the glyph rows and, if the mode byte
 * announces one, reads the Unicode table behind them. The caller's font is replaced only after the
 * header and size checks pass, so a rejected file leaves it as it was.
 */
#include "host/png/screen_font.h"

#include <zlib.h>

#include <cerrno>
#include <cstring>

namespace pcscreen::png {

namespace {

constexpr uint8_t psf1Magic0 = 0x36;
constexpr uint8_t psf1Magic1 = 0x04;
constexpr uint8_t psf1Mode512 = 0x01;
constexpr uint8_t psf1ModeHasTable = 0x02;
constexpr uint16_t psf1Separator = 0xFFFF;  // ends a glyph's entries in the Unicode table
constexpr uint16_t psf1SequenceStart = 0xFFFE;
constexpr size_t maxFontBytes = 1 << 20;

// The whole file, unpacked when it is gzip-compressed (zlib reads plain files as they are).
std::string readAll(const std::string& path, std::vector<uint8_t>& bytes) {
    gzFile file = gzopen(path.c_str(), "rb");
    if (file == nullptr) {
        return std::strerror(errno != 0 ? errno : ENOENT);
    }
    uint8_t buffer[8192];
    int n;
    while ((n = gzread(file, buffer, sizeof buffer)) > 0) {
        bytes.insert(bytes.end(), buffer, buffer + n);
        // Checked after each chunk of unpacked bytes, so a small archive that expands enormously
        // is stopped early.
        if (bytes.size() > maxFontBytes) {
            gzclose(file);
            return "too large for a console font";
        }
    }
    int code = Z_OK;
    // The text belongs to the gzFile, so it is copied into a string before gzclose.
    const char* message = n < 0 ? gzerror(file, &code) : nullptr;
    const std::string error = message != nullptr ? message : "";
    gzclose(file);
    return n < 0 ? "cannot unpack it: " + error : "";
}

}  // namespace

std::string loadScreenFont(const std::string& path, ScreenFont& font) {
    const std::string prefix = "cannot read the screen font " + path + ": ";
    std::vector<uint8_t> bytes;
    if (const std::string error = readAll(path, bytes); !error.empty()) {
        return prefix + error + " (Debian's console-data package provides it)";
    }
    if (bytes.size() < 4 || bytes[0] != psf1Magic0 || bytes[1] != psf1Magic1) {
        return prefix + "not a PSF1 font";
    }
    const uint8_t mode = bytes[2];
    const int height = bytes[3];
    const size_t count = (mode & psf1Mode512) != 0 ? 512 : 256;
    // Height zero is refused because drawing divides by it. With 256 glyphs of 16 lines the file
    // needs at least 4 + 4096 = 4100 bytes.
    if (height == 0 || bytes.size() < 4 + count * height) {
        return prefix + "the file is cut short";
    }
    font = ScreenFont{};
    font.height = height;
    // A cell's character code is one byte, so only the first 256 glyphs are kept, even from a
    // 512-glyph font.
    font.glyphs.assign(bytes.begin() + 4, bytes.begin() + 4 + 256 * height);
    if ((mode & psf1ModeHasTable) == 0) {
        return "";
    }
    // Unicode table: per glyph, little-endian UCS-2 values up to FFFFh; FFFEh starts sequences
    // of several code points, which a single cell cannot show and which are skipped.
    font.unicode.resize(256);
    // The table follows all the glyphs in the file, not just those kept: at 8196 for 512 glyphs of
    // 16 lines.
    size_t at = 4 + count * height;
    // A table that ends early is accepted; the glyphs it does not reach keep empty lists.
    for (size_t glyph = 0; glyph < count && at + 1 < bytes.size(); ++glyph) {
        bool inSequence = false;
        for (; at + 1 < bytes.size(); at += 2) {
            const uint16_t value = static_cast<uint16_t>(bytes[at] | (bytes[at + 1] << 8));
            if (value == psf1Separator) {
                // break skips the loop's own step, so the separator is passed here, ready for the
                // next glyph.
                at += 2;
                break;
            }
            if (value == psf1SequenceStart) {
                inSequence = true;
            } else if (!inSequence && glyph < 256) {
                font.unicode[glyph].push_back(value);
            }
        }
    }
    return "";
}

}  // namespace pcscreen::png
