// The library's static records, each under the name that the state dump gives it, and the reset
// that puts them all back at their initial values. Freestanding, for the host and the DOS player.
//
// Each record lists its fields once, beside its declaration, as visitFields(record, visitor).
// A visitor of the records has staticRecord(name, record); a visitor of the fields has:
//   field(name, member)     an integer, or a fixed array of integers (a byte buffer, a table)
//   handler(name, member)   a function pointer: it means nothing outside this process
//   record(name, member)    a record of its own, with visitFields of its own
//   table(name, member)     a fixed array of records, each with visitFields
//   columns(member)         the same, its fields standing in the enclosing record
#pragma once

#include <stddef.h>

#include "core/boxes/box_settings.h"
#include "core/boxes/shadow_settings.h"
#include "core/keyboard/key_buffer_state.h"
#include "core/keyboard/key_driver_state.h"
#include "core/mouse/mouse_state.h"
#include "core/video/video_state.h"

namespace pcscreen {

// In the order of the library's layers.
template <typename Visitor>
void visitStaticRecords(Visitor& v) {
    v.staticRecord("VideoState", videoState);
    v.staticRecord("ShadowSettings", shadowSettings);
    v.staticRecord("BoxSettings", boxSettings);
    v.staticRecord("KeyDriverState", keyDriverState);
    v.staticRecord("KeyBufferState", keyBufferState);
    v.staticRecord("MouseState", mouseState);
}

// A walk of one record's fields that takes nested records, tables and columns as fields of the
// record itself: Walk, derived from it, gives field(name, member) and handler(name, member).
template <typename Walk>
class FlatFieldWalk {
public:
    template <typename Record>
    void record(const char*, Record& record) {
        visitFields(record, walk());
    }
    template <typename Record, size_t count>
    void table(const char*, Record (&records)[count]) {
        columns(records);
    }
    template <typename Record, size_t count>
    void columns(Record (&records)[count]) {
        for (Record& record : records) {
            visitFields(record, walk());
        }
    }

private:
    Walk& walk() { return static_cast<Walk&>(*this); }
};

struct RecordReset {
    template <typename Record>
    void staticRecord(const char*, Record& record) {
        record = Record{};
    }
};

// Every record as a fresh process has it.
inline void resetStaticRecords() {
    RecordReset reset;
    visitStaticRecords(reset);
}

}  // namespace pcscreen
