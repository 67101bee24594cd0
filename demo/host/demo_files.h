// The demo's data files on the host: its file interface (demo/app/demo_platform.h) answered with
// POSIX calls in a directory.
#pragma once

#include <string>

namespace pcscreen::demo {

// Where the lists' files are: the working directory until this is called.
void setDemoDataDirectory(const std::string& directory);
const std::string& demoDataDirectory();

// Fault injection for the tests of saving: after `calls` more file calls, every one fails as if
// the process had stopped there (the write that fails first writes half of its bytes).
// Negative: none fail.
void stopDemoFilesAfter(long calls);

}  // namespace pcscreen::demo
