// Whether two outputs' paths reach one file, so that a command can refuse to write one over the
// other.
#pragma once

#include <string>

namespace pcscreen::process {

// One file by its device and inode when both exist, else by the path that writing each reaches:
// symbolic links followed, a link to a file not made yet too.
bool sameFile(const std::string& a, const std::string& b);

}  // namespace pcscreen::process
