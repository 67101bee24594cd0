// Stands in for the run time's process exit until the run time is linked in.
#include <cstdlib>

#include "binding/process_exit.h"

namespace pcscreen::binding {

void processExit() {
    std::exit(0);
}

}  // namespace pcscreen::binding
