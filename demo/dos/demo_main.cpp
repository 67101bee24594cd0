// DEMO.COM: the lettings-office demo as a DOS program. Run without arguments it is the demo on
// the machine's own screen, keyboard and mouse; given a key steps file (dos/runner/key_steps.h) it
// types those steps in, stops once they are taken, and reports the machine as `pcscreen demo --on
// dosbox` reads it.
#include <pcscreen/dos/program.h>

#include "demo/app/demo_platform.h"
#include "demo/app/lettings_demo.h"
#include "dos/runner/scripted_run.h"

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
