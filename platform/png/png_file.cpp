/*
 * Encodes an image as an 8-bit RGB PNG through libpng and reports the outcome as text: empty on
 * success, otherwise a message naming the path. A libpng error jumps back into the writer, which
 * then releases everything in one place.
 */
#include "platform/png/png_file.h"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace pcscreen::png {

namespace {

void onPngError(png_structp png, png_const_charp message) {
    auto* error = static_cast<std::string*>(png_get_error_ptr(png));
    *error = message;
    // libpng forbids an error handler to return; the 1 becomes setjmp's second result.
    png_longjmp(png, 1);
}

void onPngWarning(png_structp, png_const_charp) {}

}  // namespace

std::string writePngFile(const std::string& path, const Image& image) {
    const std::string prefix = "cannot write " + path + ": ";
    if (image.width <= 0 || image.height <= 0) {
        return prefix + "the screen is empty";
    }
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        return prefix + std::strerror(errno);
    }
    std::string error;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &error, onPngError,
                                              onPngWarning);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    if (png == nullptr || info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        std::fclose(file);
        return prefix + "out of memory";
    }
    // Zero on the direct call; after an error the nonzero result skips the encoding and falls
    // through to the cleanup.
    if (setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, file);
        png_set_IHDR(png, info, static_cast<png_uint_32>(image.width),
                     static_cast<png_uint_32>(image.height), 8, PNG_COLOR_TYPE_RGB,
                     PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        static_assert(sizeof(Rgb) == 3);
        for (int y = 0; y < image.height; ++y) {
            // Rows lie end to end without padding: at width 640, row 2 starts at pixel 1280.
            png_write_row(png, reinterpret_cast<png_const_bytep>(
                                   &image.pixels[static_cast<size_t>(y) * image.width]));
        }
        png_write_end(png, nullptr);
    }
    png_destroy_write_struct(&png, &info);
    // Closing flushes buffered bytes, so a write may fail only here; an earlier libpng message
    // takes precedence.
    if (std::fclose(file) != 0 && error.empty()) {
        error = std::strerror(errno);
    }
    return error.empty() ? "" : prefix + error;
}

}  // namespace pcscreen::png
