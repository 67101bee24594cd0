// Tables for the tests: files made byte by byte, the buffers a table is opened with, and the
// records of a file read back by their bytes.
#pragma once

#include <gtest/gtest.h>
#include <pcscreen/table.h>

#include <string>
#include <vector>

#include "tests/demo_data_dir.h"

namespace pcscreen::table_test {

using table::Field;
using table::FieldSpec;
using table::Table;
using table::TableError;

struct Storage {
    Field fields[32];
    uint8_t record[512];
    uint8_t asRead[512];
    table::TableBuffers buffers() { return {fields, 32, record, asRead, 512}; }
};

// A table open on its storage, closed at the end.
struct OpenTable {
    Storage storage;
    Table table;
    ~OpenTable() { table::closeTable(table); }
    TableError open(const std::string& name,
                    table::TableAccess access = table::TableAccess::readWrite) {
        return table::openTable(table, name.c_str(), access, storage.buffers());
    }
    TableError create(const std::string& name, const std::vector<FieldSpec>& fields) {
        return table::createTable(table, name.c_str(), fields.data(),
                                  static_cast<uint8_t>(fields.size()), storage.buffers());
    }
    std::string field(const char* name) const { return fieldOf(table, name); }
    static std::string fieldOf(const Table& table, const char* name) {
        char text[256];
        EXPECT_EQ(table::getField(table, name, text, sizeof text), TableError::none) << name;
        return text;
    }
};

// The people table of most tests: NAME C 10, TOWN C 8, RENT N 8.2, BORN D 8, KEPT L 1.
inline const std::vector<FieldSpec>& peopleFields() {
    static const std::vector<FieldSpec> fields = {
        {"NAME", 'C', 10, 0}, {"TOWN", 'C', 8, 0}, {"RENT", 'N', 8, 2},
        {"BORN", 'D', 8, 0},  {"KEPT", 'L', 1, 0},
    };
    return fields;
}

// A table file's bytes: the header (its date 1 January 2000), the descriptors, 0Dh, the records
// (each its flag and its fields' text, given whole) and, when `endMark`, 1Ah.
inline std::string tableBytes(uint8_t version, const std::vector<FieldSpec>& fields,
                              const std::vector<std::string>& records, bool endMark = true,
                              uint8_t codePage = 0) {
    uint16_t recordLength = 1;
    for (const FieldSpec& field : fields) {
        recordLength = static_cast<uint16_t>(recordLength + field.length);
    }
    const uint16_t headerLength = static_cast<uint16_t>(32 + 32 * fields.size() + 1);
    std::string bytes(32, '\0');
    bytes[0] = static_cast<char>(version);
    bytes[1] = 100;
    bytes[2] = 1;
    bytes[3] = 1;
    for (int i = 0; i < 4; ++i) {
        bytes[4 + i] = static_cast<char>(records.size() >> (8 * i));
    }
    bytes[8] = static_cast<char>(headerLength);
    bytes[9] = static_cast<char>(headerLength >> 8);
    bytes[10] = static_cast<char>(recordLength);
    bytes[11] = static_cast<char>(recordLength >> 8);
    bytes[29] = static_cast<char>(codePage);
    for (const FieldSpec& field : fields) {
        std::string descriptor(32, '\0');
        descriptor.replace(0, std::string(field.name).size(), field.name);
        descriptor[11] = field.type;
        descriptor[16] = static_cast<char>(field.length);
        descriptor[17] = static_cast<char>(field.decimals);
        bytes += descriptor;
    }
    bytes += '\x0D';
    for (const std::string& record : records) {
        bytes += record;
    }
    if (endMark) {
        bytes += '\x1A';
    }
    return bytes;
}

// A people record's bytes: flag, then the fields padded as the table writes them.
inline std::string person(const std::string& name, const std::string& town, const std::string& rent,
                          char flag = ' ') {
    std::string record(1, flag);
    record += (name + std::string(10, ' ')).substr(0, 10);
    record += (town + std::string(8, ' ')).substr(0, 8);
    record += std::string(8 - rent.size(), ' ') + rent;
    record += "20000101T";
    return record;
}

// Appends a people record of name, town and rent; the test fails when it is refused.
inline void appendPerson(Table& table, const char* name, const char* town, const char* rent) {
    table::blankRecord(table);
    ASSERT_EQ(table::setField(table, "NAME", name), TableError::none);
    ASSERT_EQ(table::setField(table, "TOWN", town), TableError::none);
    ASSERT_EQ(table::setField(table, "RENT", rent), TableError::none);
    ASSERT_EQ(table::setField(table, "BORN", "20000101"), TableError::none);
    ASSERT_EQ(table::setField(table, "KEPT", "T"), TableError::none);
    ASSERT_EQ(table::appendRecord(table), TableError::none);
}

// The NAME of every record of the file, in order, "*" before a deleted one's; "!" and the error
// when the table will not open.
inline std::string names(const std::string& path) {
    OpenTable t;
    const TableError opened = t.open(path, table::TableAccess::read);
    if (opened != TableError::none) {
        return std::string("!") + table::errorText(opened);
    }
    std::string out;
    for (uint32_t n = 1; n <= t.table.recordCount; ++n) {
        if (table::goTo(t.table, n) != TableError::none) {
            return out + "!unreadable";
        }
        // A piece at a time: GCC 12 warns falsely (-Wrestrict) of a string put in front of a
        // temporary one.
        if (!out.empty()) {
            out += ',';
        }
        if (table::isDeleted(t.table)) {
            out += '*';
        }
        out += t.field("NAME");
    }
    return out;
}

}  // namespace pcscreen::table_test
