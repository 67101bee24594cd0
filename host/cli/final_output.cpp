/*
 * Prints the dumps and saves the pictures of a stopped machine, and gives the exit status. Dump
 * text goes to standard output, while notes and errors go to standard error, so redirected output
 * holds the dumps alone. The dumps take their screen area from the library and the pictures take
 * theirs from the BIOS data, so each path makes its own noteCut call.
 */
#include "host/cli/final_output.h"

#include <iostream>

#include "host/api/screen_dumps.h"
#include "host/cli/exit_status.h"
#include "host/cli/shown_text.h"
#include "host/cli/state_dump.h"
#include "host/png/screenshot.h"
#include "host/screen/screen_snapshot.h"
#include "host/screen/text_window.h"

namespace pcscreen::cli {

namespace {

std::string sizeText(const screen::ScreenSize& size) {
    return std::to_string(size.rows) + (size.rows == 1 ? " row of " : " rows of ") +
           std::to_string(size.columns) + " columns";
}

// A note when the BIOS data describe a screen larger than text video memory: what is shown.
void noteCut(const char* option, const screen::ScreenSize& described,
             const screen::ScreenSize& shown, std::ostream& notes) {
    if (described != shown) {
        notes << "pcscreen: " << option << ": the BIOS data describe " << sizeText(described)
              << ", more than text video memory holds: showing " << sizeText(shown) << '\n';
    }
}

}  // namespace

// save gives an empty string on success. A failure does not stop the loop: if the second of three
// paths fails, the first and third are still tried and the status is exitFailure.
int savePictures(const std::vector<std::string>& paths,
                 const std::function<std::string(const std::string&)>& save) {
    int status = exitSuccess;
    for (const std::string& path : paths) {
        if (const std::string error = save(path); !error.empty()) {
            std::cerr << "pcscreen: --png: " << shownText(error) << '\n';
            status = exitFailure;
        }
    }
    return status;
}

std::string dumpOutput(DumpKind kind, const vpc::VirtualPC& pc, std::ostream& notes) {
    // The state dump has no screen area to cut, so it returns before the note.
    if (kind == DumpKind::state) {
        return stateDump(pc);
    }
    const api::ScreenArea screen = api::libraryScreenArea();
    noteCut("--dump", screen.size, screen::shownSize(screen.size), notes);
    return kind == DumpKind::hex ? api::hexDump(pc, screen) : api::textDump(pc, screen);
}

int printFinalOutput(const std::vector<DumpKind>& dumps, const std::vector<std::string>& pngs,
                     const vpc::VirtualPC& pc) {
    for (const DumpKind kind : dumps) {
        // dumpOutput returns the whole text before any of it is written, so a note about a cut
        // screen comes ahead of its dump.
        std::cout << dumpOutput(kind, pc, std::cerr);
    }
    // Pushes the buffered dumps out before picture work begins.
    std::cout.flush();
    if (pngs.empty()) {
        return exitSuccess;
    }
    const screen::ScreenSize described = screen::biosScreenSize(pc);
    noteCut("--png", described, screen::shownSize(described), std::cerr);
    return savePictures(pngs,
                        [&pc](const std::string& path) { return png::saveScreenshot(pc, path); });
}

}  // namespace pcscreen::cli
