/*
 * Tabulates the address and byte size of videoState, with the entry count.
 */
#include "dos/static_records.h"

#include "dos/call_list.h"
#include "video/video_state.h"

namespace pcscreen::dos {

const RecordImage staticRecords[] = {
    {&videoState, sizeof videoState},
};

// Eight bits hold at most 255 entries.
const uint8_t staticRecordCount = sizeof staticRecords / sizeof staticRecords[0];

}  // namespace pcscreen::dos
