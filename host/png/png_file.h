// Writes an image as an 8-bit RGB PNG file with libpng.
#pragma once

#include <string>

#include "host/png/screen_image.h"

namespace pcscreen::png {

// An empty string on success, else a one-line reason naming the file.
std::string writePngFile(const std::string& path, const Image& image);

}  // namespace pcscreen::png
