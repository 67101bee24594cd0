// The library's static records as they cross from the DOS player to the host: every record in
// the order of visitStaticRecords, each as the bytes of its fields in the order its description
// lists them, without the handler pointers, whose size differs and which mean nothing on the
// host. The player reports the bytes, the host puts them back into its own records; both walk
// the same description, so a field added to a record crosses with no edit here.
#pragma once

#include <stddef.h>

#include "core/binding/static_records.h"

namespace pcscreen::dos {

// Sink: beginRecord(), field(pointer, size), endRecord().
template <typename Sink>
class FieldBytes : public FlatFieldWalk<FieldBytes<Sink>> {
public:
    explicit FieldBytes(Sink& sink) : sink_(sink) {}

    template <typename Record>
    void staticRecord(const char*, Record& record) {
        sink_.beginRecord();
        visitFields(record, *this);
        sink_.endRecord();
    }
    template <typename Field>
    void field(const char*, Field& field) {
        sink_.field(&field, sizeof field);
    }
    template <typename Pointer>
    void handler(const char*, Pointer&) {}

private:
    Sink& sink_;
};

template <typename Sink>
void visitStaticRecordBytes(Sink& sink) {
    FieldBytes<Sink> bytes(sink);
    visitStaticRecords(bytes);
}

}  // namespace pcscreen::dos
