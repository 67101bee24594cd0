/*
 * Owns at most one virtual PC, rebuilt on each start, and copies the text screen of whichever
 * machine is current into a vector of cells.
 */
#include "bench/machine_fixture.h"

#include <memory>

#include "core/binding/static_records.h"
#include "core/video/video_state.h"
#include "platform/bios_data.h"
#include "platform/virtual_pc/virtual_pc.h"

namespace pcscreen::bench {

namespace {

std::unique_ptr<vpc::VirtualPC> machine;

}  // namespace

void startMachine(uint16_t rows) {
    // The old machine is destroyed first; assignment alone would build the new one while the old
    // still lived.
    machine.reset();
    vpc::Config config;
    config.rows = rows;
    machine = std::make_unique<vpc::VirtualPC>(config);
    machine->setObserved(false);
    resetStaticRecords();
    initVideoState();
}

void stopMachine() {
    machine.reset();
}

void startMachine25() {
    startMachine(25);
}

void startMachine50() {
    startMachine(50);
}

Cells currentScreen() {
    const vpc::VirtualPC& pc = *vpc::VirtualPC::current();
    // The BIOS byte holds the last row's index: 24 gives 25 rows, so 2000 cells at 80 columns.
    const unsigned rows = pc.byteAt(bios::dataSegment, bios::screenRowsMinusOne) + 1u;
    const unsigned columns = pc.wordAt(bios::dataSegment, bios::screenColumns);
    Cells cells(rows * columns);
    pc.readWords(pc.textSegment(), 0, cells.data(), cells.size());
    return cells;
}

}  // namespace pcscreen::bench
