/*
 * Builds one JSON object with a nested object for each record in a fixed table, so the table's
 * order is the output's order. Each row pairs a name with the function that fills in its fields.
 */
#include "cli/state_dump.h"

#include "cli/record_dumps.h"

namespace pcscreen::cli {

namespace {

struct DumpedRecord {
    const char* name;
    RecordDump dump;
};

// In the order of the library's layers, the BIOS last.
constexpr DumpedRecord dumpedRecords[] = {
    {"VideoState", dumpVideoState},
    {"ShadowSettings", dumpShadowSettings},
    {"BoxSettings", dumpBoxSettings},
    {"KeyDriverState", dumpKeyDriverState},
    {"KeyBufferState", dumpKeyBufferState},
    {"MouseState", dumpMouseState},
    {"bios", dumpBios},
};

}  // namespace

std::string stateDump(const vpc::VirtualPC& pc) {
    std::string out;
    JsonObject top(out, 0);
    for (const DumpedRecord& record : dumpedRecords) {
        JsonObject fields = top.object(record.name);
        record.dump(fields, pc);
        // Closed before the next record opens, and top after the last, so the nesting stays
        // balanced.
        fields.close();
    }
    top.close();
    out += '\n';
    return out;
}

}  // namespace pcscreen::cli
