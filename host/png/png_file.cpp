#include "host/png/png_file.h"

#include <png.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace pcscreen::png {

namespace {

void onPngError(png_structp png, png_const_charp message) {
    auto* error = static_cast<std::string*>(png_get_error_ptr(png));
    *error = message;
    png_longjmp(png, 1);
}

void onPngWarning(png_structp, png_const_charp) {}

// The image as PNG to file; an empty string, or why it failed.
std::string writeImage(FILE* file, const Image& image) {
    std::string error;
    png_structp png =
        png_create_write_struct(PNG_LIBPNG_VER_STRING, &error, onPngError, onPngWarning);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    if (png == nullptr || info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        return "out of memory";
    }
    if (setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, file);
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
    if (std::fflush(file) != 0 && error.empty()) {
        error = std::strerror(errno);
    }
    return error;
}

// The mode a new file gets: read and write for all, less the umask.
mode_t newFileMode() {
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

}  // namespace

std::string writePngFile(const std::string& path, const Image& image) {
    const std::string prefix = "cannot write " + path + ": ";
    if (image.width <= 0 || image.height <= 0) {
        return prefix + "the screen is empty";
    }
    // Written beside its place under a name of its own and renamed once whole, so that a
    // failure never leaves a partial picture, nor spoils one that was there.
    std::string temporary = path + ".XXXXXX";
    const int fd = mkstemp(temporary.data());
    if (fd < 0) {
        return prefix + std::strerror(errno);
    }
    FILE* file = fdopen(fd, "wb");
    if (file == nullptr) {
        const std::string reason = std::strerror(errno);
        close(fd);
        unlink(temporary.c_str());
        return prefix + reason;
    }
    std::string error = writeImage(file, image);
    if (error.empty() && fchmod(fd, newFileMode()) != 0) {
        error = std::strerror(errno);
    }
    if (std::fclose(file) != 0 && error.empty()) {
        error = std::strerror(errno);
    }
    if (error.empty() && std::rename(temporary.c_str(), path.c_str()) != 0) {
        error = std::strerror(errno);
    }
    if (!error.empty()) {
        unlink(temporary.c_str());
        return prefix + error;
    }
    return "";
}

}  // namespace pcscreen::png
