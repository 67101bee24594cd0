// A table's header and field descriptors, read and checked before any record is: a version 03h
// table of the fields dBASE III has (C, N, D, L), whose records, as the header counts them, are
// all in the file. What follows them may be the end mark, or what an append cut short before it
// wrote the header left (at most a record and the end mark, without an end mark first); the
// next append writes over it. Anything else after the records is damage.
#include "table/table_file.h"

namespace pcscreen::table {

namespace {

uint16_t word(const uint8_t* bytes) {
    return static_cast<uint16_t>(bytes[0] | bytes[1] << 8);
}

uint32_t doubleWord(const uint8_t* bytes) {
    return static_cast<uint32_t>(word(bytes)) | static_cast<uint32_t>(word(bytes + 2)) << 16;
}

bool isDbase3Type(char type) {
    return type == 'C' || type == 'N' || type == 'D' || type == 'L';
}

// The field's descriptor into field, or false when its name is malformed.
bool readDescriptor(const uint8_t* bytes, Field& field) {
    uint8_t length = 0;
    while (length < 11 && bytes[length] != 0) {
        field.name[length] = static_cast<char>(bytes[length]);
        ++length;
    }
    if (length == 0 || length > 10) {
        return false;
    }
    field.name[length] = '\0';
    field.type = static_cast<char>(bytes[11]);
    field.length = bytes[16];
    field.decimals = bytes[17];
    return true;
}

TableError checkRecords(Table& table) {
    const platform::FileCount size = platform::fileSize(table.handle);
    if (size.error != platform::FileError::none) {
        return fromFile(size.error);
    }
    if (table.recordCount > (UINT32_MAX - table.headerLength) / table.recordLength) {
        return TableError::damaged;
    }
    const uint32_t end = table.headerLength + table.recordCount * table.recordLength;
    if (size.count < end) {
        return TableError::damaged;
    }
    const uint32_t tail = size.count - end;
    if (tail == 0) {
        return TableError::none;
    }
    if (tail > table.recordLength + 1u) {
        return TableError::damaged;
    }
    uint8_t mark;
    const TableError error = readAll(table, end, &mark, 1);
    if (error != TableError::none) {
        return error;
    }
    return mark == fileEnd && tail > 1 ? TableError::damaged : TableError::none;
}

}  // namespace

bool soundField(const Field& field) {
    switch (field.type) {
    case 'C':
        return field.length > 0 && field.decimals == 0;
    case 'N':
        return field.length > 0 && field.length <= 20 && field.decimals <= 15 &&
               (field.decimals == 0 || field.decimals + 2 <= field.length);
    case 'D':
        return field.length == 8 && field.decimals == 0;
    default:
        return field.length == 1 && field.decimals == 0;
    }
}

TableError readHeader(Table& table) {
    uint8_t bytes[descriptorLength];
    TableError error = readAll(table, 0, bytes, headerStart);
    if (error != TableError::none) {
        return error;
    }
    table.version = bytes[0];
    if (table.version != dbase3) {
        return kindName(table.version)[0] == 'a' ? TableError::otherKind : TableError::damaged;
    }
    table.recordCount = doubleWord(bytes + countOffset);
    table.headerLength = word(bytes + 8);
    table.recordLength = word(bytes + 10);
    table.codePage = bytes[codePageOffset];
    if (table.headerLength < headerStart + descriptorLength + 1 || table.recordLength < 2) {
        return TableError::damaged;
    }
    uint32_t offset = headerStart;
    uint16_t recordLength = 1;
    table.fieldCount = 0;
    for (;;) {
        if (offset + 1 > table.headerLength) {
            return TableError::damaged;
        }
        error = readAll(table, offset, bytes, 1);
        if (error != TableError::none) {
            return error;
        }
        if (bytes[0] == headerEnd) {
            break;
        }
        if (offset + descriptorLength + 1 > table.headerLength) {
            return TableError::damaged;
        }
        error = readAll(table, offset, bytes, descriptorLength);
        if (error != TableError::none) {
            return error;
        }
        Field field = {};
        if (!readDescriptor(bytes, field)) {
            return TableError::damaged;
        }
        if (!isDbase3Type(field.type)) {
            table.otherField = field.type;
            return kindName(table)[0] == 'a' ? TableError::otherKind : TableError::damaged;
        }
        if (!soundField(field)) {
            return TableError::damaged;
        }
        if (table.fieldCount == table.buffers.fieldCapacity || table.fieldCount == maxFields) {
            return TableError::tooWide;
        }
        field.offset = recordLength;
        recordLength = static_cast<uint16_t>(recordLength + field.length);
        table.buffers.fields[table.fieldCount++] = field;
        offset += descriptorLength;
    }
    if (table.fieldCount == 0 || recordLength != table.recordLength) {
        return TableError::damaged;
    }
    if (table.recordLength > table.buffers.recordCapacity) {
        return TableError::tooWide;
    }
    return checkRecords(table);
}

const char* kindName(const Table& table) {
    if (table.version == dbase3 && table.otherField != 0) {
        switch (table.otherField) {
        case 'M':
            return "a table with memo fields";
        case 'F':
            return "a dBASE IV table";
        case 'B':
        case 'G':
        case 'P':
        case 'Y':
        case 'T':
        case 'I':
            return "a FoxPro table";
        default:
            return "not a table file";
        }
    }
    return kindName(table.version);
}

}  // namespace pcscreen::table
