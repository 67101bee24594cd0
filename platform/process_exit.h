// The process exit that the abort key ends the program through: the one service of the program
// around the library that core code calls. The host run time defines it, and so does the DOS
// start-up of real-mode programs. It never returns.
#pragma once

namespace pcscreen::platform {

[[noreturn]] void processExit();

}  // namespace pcscreen::platform
