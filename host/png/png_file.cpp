/*
 * Encodes an in-memory image as PNG through libpng and puts the result on disk. writePngFile opens
 * an OutputFile, writeImage hands libpng one row at a time, and the encoded bytes come back
 * through onPngWrite into that file. An error inside libpng leaves by a long jump to writeImage,
 * which returns it as text, and the file is then abandoned instead of committed.
 */
#include "host/png/png_file.h"

#include <png.h>

#include "host/process/output_file.h"

namespace pcscreen::png {

namespace {

// libpng requires that an error handler never returns, so the message is saved in writeImage's
// string before the jump back to its setjmp.
void onPngError(png_structp png, png_const_charp message) {
    auto* error = static_cast<std::string*>(png_get_error_ptr(png));
    *error = message;
    png_longjmp(png, 1);
}

void onPngWarning(png_structp, png_const_charp) {}

void onPngWrite(png_structp png, png_bytep data, png_size_t length) {
    auto* file = static_cast<process::OutputFile*>(png_get_io_ptr(png));
    if (!file->write(data, length)) {
        // Does not return: it goes through onPngError, so the file's reason becomes writeImage's
        // result.
        png_error(png, file->error().c_str());
    }
}

// A null flush function would make libpng treat the OutputFile as a stdio stream.
void onPngFlush(png_structp) {}

// The image as PNG to file; an empty string, or why it failed.
std::string writeImage(process::OutputFile& file, const Image& image) {
    std::string error;
    png_structp png =
        png_create_write_struct(PNG_LIBPNG_VER_STRING, &error, onPngError, onPngWarning);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    if (png == nullptr || info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        return "out of memory";
    }
    // Zero on the first pass; after an error control comes back here with 1, skips the block and
    // reaches the clean-up.
    if (setjmp(png_jmpbuf(png)) == 0) {
        png_set_write_fn(png, &file, onPngWrite, onPngFlush);
        png_set_IHDR(png, info, static_cast<png_uint_32>(image.width),
                     static_cast<png_uint_32>(image.height), 8, PNG_COLOR_TYPE_RGB,
                     PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        static_assert(sizeof(Rgb) == 3);
        for (int y = 0; y < image.height; ++y) {
            png_write_row(png, reinterpret_cast<png_const_bytep>(
                                   &image.pixels[static_cast<size_t>(y) * image.width]));
        }
        png_write_end(png, nullptr);
    }
    png_destroy_write_struct(&png, &info);
    return error;
}

}  // namespace

std::string writePngFile(const std::string& path, const Image& image) {
    const std::string prefix = "cannot write " + path + ": ";
    if (image.width <= 0 || image.height <= 0) {
        return prefix + "the screen is empty";
    }
    // Put in place once whole (output_file.h), so that a failure never leaves a partial
    // picture, nor spoils one that was there.
    process::OutputFile file;
    if (const std::string error = file.open(path, process::OnSignal::drop); !error.empty()) {
        return prefix + error;
    }
    if (const std::string error = writeImage(file, image); !error.empty()) {
        file.abandon();
        return prefix + error;
    }
    // A failed commit removes its own temporary, so abandon is not called here.
    if (const std::string error = file.commit(); !error.empty()) {
        return prefix + error;
    }
    return "";
}

}  // namespace pcscreen::png
