// Where the host side finds a DOS program of this build (PLAYER.COM, DEMO.COM): the file that
// the environment variable names, else the copy installed with the pcscreen executable
// (PREFIX/share/pcscreen/dos), else the one in the build tree. Empty when there is none.
#pragma once

#include <string>

namespace pcscreen::dosbox {

std::string dosProgramPath(const char* environmentVariable, const std::string& fileName,
                           const std::string& built);

}  // namespace pcscreen::dosbox
