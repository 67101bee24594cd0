// The run time's process exit, the one service of the run time that core code calls: the abort
// key ends the process through it. It never returns.
#pragma once

namespace pcscreen::binding {

[[noreturn]] void processExit();

}  // namespace pcscreen::binding
