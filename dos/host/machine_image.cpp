#include "dos/host/machine_image.h"

#include <cstring>

#include "dos/call_list.h"
#include "platform/bios_data.h"
#include "video/video_state.h"

namespace pcscreen::dosbox {

namespace {

// A record whose fields are all integers and integer arrays has the same layout in real mode
// and on the host: its bytes copy over as they are.
struct PlainRecord {
    void* data;
    size_t size;
    const char* name;
};

// In the order of dos::RecordIndex.
const PlainRecord plainRecords[] = {
    {&videoState, sizeof videoState, "VideoState"},
};

}  // namespace

std::string loadMachineImage(const PlayerReport& report, vpc::VirtualPC& pc) {
    for (uint16_t i = 0; i < report.biosData.size(); ++i) {
        pc.setByte(bios::dataSegment, i, report.biosData[i]);
    }
    for (uint16_t i = 0; i < report.textWindow.size(); ++i) {
        pc.setByte(report.textSegment, i, report.textWindow[i]);
    }
    constexpr size_t recordCount = sizeof plainRecords / sizeof plainRecords[0];
    if (report.records.size() != recordCount) {
        return "the DOS player reported " + std::to_string(report.records.size()) +
               " static records, the host has " + std::to_string(recordCount);
    }
    for (size_t i = 0; i < recordCount; ++i) {
        const PlainRecord& r = plainRecords[i];
        if (report.records[i].size() != r.size) {
            return std::string(r.name) + " has " + std::to_string(report.records[i].size()) +
                   " bytes in real mode, " + std::to_string(r.size) + " on the host";
        }
        std::memcpy(r.data, report.records[i].data(), r.size);
    }
    return "";
}

}  // namespace pcscreen::dosbox
