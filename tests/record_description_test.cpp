// Each static record's description (visitFields beside the record) against the record itself:
// every byte of the record lies in a described field or is the padding before one, so a field
// added to a record but not to its description fails here; and the walks built on it (the
// reset, the DOS transfer) reach every described field.
#include <gtest/gtest.h>

#include <stddef.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "core/binding/static_records.h"
#include "dos/runner/static_records.h"

namespace pcscreen {
namespace {

struct Extent {
    std::string name;
    size_t offset;
    size_t size;
    size_t alignment;
};

// The place of every described field, handlers included, inside the record at base.
class Extents : public FlatFieldWalk<Extents> {
public:
    explicit Extents(const void* base) : base_(static_cast<const char*>(base)) {}

    template <typename Field>
    void field(const char* name, Field& field) {
        add(name, field, alignof(std::remove_all_extents_t<Field>));
    }
    template <typename Pointer>
    void handler(const char* name, Pointer& pointer) {
        add(name, pointer, alignof(Pointer));
    }
    std::vector<Extent> extents;

private:
    template <typename Field>
    void add(const char* name, Field& field, size_t alignment) {
        const size_t offset = static_cast<size_t>(reinterpret_cast<const char*>(&field) - base_);
        extents.push_back({name, offset, sizeof field, alignment});
    }

    const char* base_;
};

struct CoverageCheck {
    template <typename Record>
    void staticRecord(const char* name, Record& record) {
        SCOPED_TRACE(name);
        Extents walk(&record);
        visitFields(record, walk);
        std::vector<Extent> fields = walk.extents;
        std::stable_sort(fields.begin(), fields.end(),
                         [](const Extent& a, const Extent& b) { return a.offset < b.offset; });
        size_t end = 0;
        for (const Extent& f : fields) {
            EXPECT_GE(f.offset, end) << f.name << " overlaps the field before it";
            EXPECT_LT(f.offset - std::min(f.offset, end), f.alignment)
                << "bytes before " << f.name << " that no field describes";
            end = std::max(end, f.offset + f.size);
        }
        EXPECT_LT(sizeof(Record) - end, alignof(Record))
            << "bytes at the end that no field describes";
    }
};

TEST(RecordDescription, EveryByteOfEveryRecordIsDescribed) {
    CoverageCheck check;
    visitStaticRecords(check);
}

struct NameList {
    template <typename Record>
    void staticRecord(const char* name, Record&) {
        names.push_back(name);
    }
    std::vector<std::string> names;
};

TEST(RecordDescription, SixRecordsInTheOrderOfTheLayers) {
    NameList list;
    visitStaticRecords(list);
    EXPECT_EQ(list.names,
              (std::vector<std::string>{"VideoState", "ShadowSettings", "BoxSettings",
                                        "KeyDriverState", "KeyBufferState", "MouseState"}));
}

// Every byte of every described field, record by record, as the DOS player reports them.
struct ByteImage {
    void beginRecord() { records.emplace_back(); }
    void field(const void* data, size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        records.back().insert(records.back().end(), bytes, bytes + size);
    }
    void endRecord() {}
    std::vector<std::vector<unsigned char>> records;
};

// Writes the bytes of a ByteImage back, as the host does with the player's report.
struct ByteLoader {
    void beginRecord() { used = 0; }
    void field(void* data, size_t size) {
        std::memcpy(data, image.records[index].data() + used, size);
        used += size;
    }
    void endRecord() { ++index; }
    const ByteImage& image;
    size_t index = 0;
    size_t used = 0;
};

ByteImage imageOfRecords() {
    ByteImage image;
    dos::visitStaticRecordBytes(image);
    return image;
}

// Every byte of every record's fields changed to a pattern.
void scribbleOverRecords() {
    ByteImage image = imageOfRecords();
    for (std::vector<unsigned char>& record : image.records) {
        for (size_t i = 0; i < record.size(); ++i) {
            record[i] = static_cast<unsigned char>(0xA5 ^ i);
        }
    }
    ByteLoader loader{image};
    dos::visitStaticRecordBytes(loader);
}

TEST(RecordDescription, ResetPutsBackEveryField) {
    resetStaticRecords();
    const ByteImage initial = imageOfRecords();
    scribbleOverRecords();
    ASSERT_NE(imageOfRecords().records, initial.records);
    resetStaticRecords();
    EXPECT_EQ(imageOfRecords().records, initial.records);
}

TEST(RecordDescription, TransferCarriesEveryFieldWithoutTheHandlers) {
    scribbleOverRecords();
    const ByteImage changed = imageOfRecords();
    resetStaticRecords();
    ByteLoader loader{changed};
    dos::visitStaticRecordBytes(loader);
    EXPECT_EQ(imageOfRecords().records, changed.records);
    resetStaticRecords();
}

}  // namespace
}  // namespace pcscreen
