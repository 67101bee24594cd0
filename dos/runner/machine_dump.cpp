/*
 * Writes the machine's state to the report as hex text: stack depth, BIOS data area, text window,
 * then the static records, closed by an "E" line. Everything goes through the buffered report
 * functions and nothing here flushes, so the caller must.
 */
#include "dos/runner/machine_dump.h"

#include <pcscreen/dos/program.h>

#include "dos/runner/call_list.h"
#include "dos/runner/report.h"
#include "dos/runner/static_records.h"
#include "platform/bios_data.h"
#include "platform/platform.h"

namespace pcscreen::dos {

namespace {

void dumpBytes(uint16_t segment, uint16_t offset, uint16_t size) {
    for (uint16_t i = 0; i < size; ++i) {
        reportHexByte(platform::peekByte(segment, static_cast<uint16_t>(offset + i)));
        // Ends the line after every 64th byte and after the last: 100 bytes give lines of 64 and
        // 36, and a size of 64 leaves no blank line.
        if ((i & 63) == 63 || i + 1 == size) {
            reportEndOfLine();
        }
    }
}

// Each record as an "S index" line and its fields' bytes in hex.
class RecordReporter {
public:
    void beginRecord() {
        reportText("S ");
        reportDecimal(index_++);
        reportEndOfLine();
        column_ = 0;
    }
    // The column runs on from one field to the next, so field boundaries do not show in the hex
    // and the reader needs the same field order and sizes.
    void field(const void* data, uint16_t size) {
        const uint8_t* bytes = static_cast<const uint8_t*>(data);
        for (uint16_t i = 0; i < size; ++i) {
            reportHexByte(bytes[i]);
            if (++column_ == 64) {
                reportEndOfLine();
                column_ = 0;
            }
        }
    }
    void endRecord() {
        if (column_ != 0) {
            reportEndOfLine();
        }
    }

private:
    int16_t index_ = 0;
    uint16_t column_ = 0;
};

}  // namespace

void reportStackDepth() {
    reportText("D ");
    reportHexWord(stackDepth());
    reportEndOfLine();
}

void dumpMachine() {
    reportChar('.');
    reportEndOfLine();
    reportStackDepth();
    reportChar('B');
    reportEndOfLine();
    dumpBytes(bios::dataSegment, 0, 0x100);
    const uint16_t equipment = platform::peekWord(bios::dataSegment, bios::equipmentWord);
    // The equipment word decides which segment holds the text, and the "V" line names it for the
    // host.
    const bool mono = (equipment & bios::equipmentVideoBits) == bios::equipmentMonochrome;
    const uint16_t segment = mono ? bios::monoTextSegment : bios::colourTextSegment;
    reportText("V ");
    reportHexWord(segment);
    reportEndOfLine();
    dumpBytes(segment, 0, bios::textWindowBytes);
    RecordReporter records;
    visitStaticRecordBytes(records);
    reportText("E");
    reportEndOfLine();
}

}  // namespace pcscreen::dos
