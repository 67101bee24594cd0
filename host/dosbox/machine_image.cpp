/*
 * Copies the reported memory into the virtual PC, then lets a visitor walk the host's static
 * records and fill each from the reported record at the same index. The first mismatch in count or
 * size is kept as the error and stops further copying. What was copied before it stays, so a
 * failed load leaves the PC and the records partly changed.
 */
#include "host/dosbox/machine_image.h"

#include <cstring>

#include "dos/runner/static_records.h"
#include "platform/bios_data.h"

namespace pcscreen::dosbox {

namespace {

// Fills the host's records from the player's, field by field in the order both sides share;
// a record whose size differs stops with a reason.
class RecordLoader {
public:
    explicit RecordLoader(const std::vector<std::vector<uint8_t>>& records) : records_(records) {}

    void beginRecord() {
        used_ = 0;
        // The error also keeps field() and endRecord() from indexing records_ past its end.
        if (index_ >= records_.size() && error_.empty()) {
            error_ = "the DOS player reported " + std::to_string(records_.size()) +
                     " static records, fewer than the host has";
        }
    }
    void field(void* data, size_t size) {
        if (!error_.empty()) {
            return;
        }
        const std::vector<uint8_t>& bytes = records_[index_];
        // Checked before the copy: with 6 of 8 bytes used, a field of 4 is refused rather than
        // read beyond the record.
        if (used_ + size > bytes.size()) {
            error_ = "static record " + std::to_string(index_) + " is shorter in real mode";
            return;
        }
        std::memcpy(data, bytes.data() + used_, size);
        used_ += size;
    }
    void endRecord() {
        if (error_.empty() && used_ != records_[index_].size()) {
            error_ = "static record " + std::to_string(index_) + " is longer in real mode";
        }
        ++index_;
    }
    std::string finish() {
        // Too few records were caught in beginRecord(), so only a surplus is left to find here.
        if (error_.empty() && index_ != records_.size()) {
            error_ = "the DOS player reported more static records than the host has";
        }
        return error_;
    }

private:
    const std::vector<std::vector<uint8_t>>& records_;
    size_t index_ = 0;
    size_t used_ = 0;
    std::string error_;
};

}  // namespace

std::string loadMachineImage(const PlayerReport& report, vpc::VirtualPC& pc) {
    for (uint16_t i = 0; i < report.biosData.size(); ++i) {
        pc.setByte(bios::dataSegment, i, report.biosData[i]);
    }
    for (uint16_t i = 0; i < report.textWindow.size(); ++i) {
        pc.setByte(report.textSegment, i, report.textWindow[i]);
    }
    RecordLoader loader(report.records);
    dos::visitStaticRecordBytes(loader);
    return loader.finish();
}

}  // namespace pcscreen::dosbox
