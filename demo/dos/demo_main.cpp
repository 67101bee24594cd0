// DEMO.COM: the lettings-office demo as a DOS program. Run without arguments it is the demo on
// the machine's own screen, keyboard and mouse; given a key steps file (dos/runner/key_steps.h) it
// types those steps in, stops once they are taken, and reports the machine as `pcscreen demo --on
// dosbox` reads it.
#include <pcscreen/dos/program.h>

#include "demo/app/demo_platform.h"
#include "demo/app/lettings_demo.h"
#include "dos/runner/scripted_run.h"

namespace pcscreen::demo {

// The demo's one platform function: on DOS the screen never changes size, and a scripted run's
// end reaches the demo as its input's stop.
DemoSignal demoSignal() {
    return DemoSignal::none;
}

}  // namespace pcscreen::demo

extern "C" int main() {
    using namespace pcscreen;
    const char* stepsFile = dos::commandLine();
    const bool scripted = *stepsFile != '\0';
    if (scripted) {
        dos::beginScriptedRun(stepsFile);
    }
    demo::runLettingsDemo();
    if (scripted) {
        dos::endScriptedRun();
    }
    return 0;
}
