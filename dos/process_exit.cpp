// The abort key ends the player as it ends the application: what was reported stays, a "!"
// record tells the host that the process ended here, and no dump follows.
#include "binding/process_exit.h"

#include "dos/dos_services.h"
#include "dos/report.h"

namespace pcscreen::binding {

void processExit() {
    dos::reportChar('!');
    dos::reportEndOfLine();
    dos::reportFlush();
    dos::exitProcess(3);
}

}  // namespace pcscreen::binding
