// The machine as a program left it, for the host: the BIOS data area, the text video window and
// the library's static records, written to the report in the format of call_list.h (from the
// "." record on). The host loads them into a virtual PC and prints its dumps from there.
#pragma once

namespace pcscreen::dos {

void dumpMachine();

// The "D" record: the deepest the program's stack has gone so far.
void reportStackDepth();

}  // namespace pcscreen::dos
