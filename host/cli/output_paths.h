// The files that a command's output options name: no two may be one file, or the later one
// would silently replace the earlier.
#pragma once

#include <string>
#include <vector>

namespace pcscreen::cli {

struct OutputPath {
    const char* option;  // "--png", "--record"
    std::string path;
};

// Empty, or a one-line reason naming the first two options that name one file (the same path
// written twice, or two paths to one file through links).
std::string sameFileTwice(const std::vector<OutputPath>& outputs);

}  // namespace pcscreen::cli
