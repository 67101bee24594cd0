// The files that a command's output options name: no two may be one file, or the later one
// would silently replace the earlier.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace pcscreen::cli {

// Empty, or a one-line reason naming the first two of the outputs (each --png, then --record)
// that name one file (the same path written twice, or two paths to one file through links).
std::string sameFileTwice(const std::vector<std::string>& pngs,
                          const std::optional<std::string>& record = std::nullopt);

}  // namespace pcscreen::cli
