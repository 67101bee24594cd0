/*
 * Prints the requested dumps in the order given, then saves the picture if one was asked for, and
 * returns the exit status.
 */
#include "cli/final_output.h"

#include <iostream>

#include "cli/exit_status.h"
#include "cli/screen_dump.h"
#include "cli/state_dump.h"
#include "platform/png/screenshot.h"

namespace pcscreen::cli {

namespace {

std::string dump(DumpKind kind, const vpc::VirtualPC& pc) {
    switch (kind) {
    case DumpKind::hex:
        return hexDump(pc, libraryScreenGeometry());
    case DumpKind::text:
        return textDump(pc, libraryScreenGeometry());
    // The state dump is made after the switch, so the function returns a string on every path.
    case DumpKind::state:
        break;
    }
    return stateDump(pc);
}

}  // namespace

int printFinalOutput(const std::vector<DumpKind>& dumps, const std::optional<std::string>& png,
                     const vpc::VirtualPC& pc) {
    for (const DumpKind kind : dumps) {
        std::cout << dump(kind, pc);
    }
    // Flushed first, so the dumps are out before the picture is tried and a failure there does not
    // hold them back.
    std::cout.flush();
    if (png) {
        if (const std::string error = png::saveScreenshot(pc, *png); !error.empty()) {
            std::cerr << "pcscreen: --png: " << error << '\n';
            return exitFailure;
        }
    }
    return exitSuccess;
}

}  // namespace pcscreen::cli
