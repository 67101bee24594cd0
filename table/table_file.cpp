/*
 * Puts the platform's file calls into steps that answer a TableError, so that callers can chain
 * them and stop at the first failure. The lock steps share table.oneUser: once a lock request
 * finds that there is no sharing, both do nothing for as long as that flag stays set. readCount
 * and writeUpdate agree on the same four count bytes in the header, low byte first. The text and
 * byte helpers touch no table.
 */
#include "table/table_file.h"

namespace pcscreen::table {

TableError fromFile(platform::FileError error) {
    switch (error) {
    case platform::FileError::none:
        return TableError::none;
    case platform::FileError::missing:
        return TableError::missing;
    case platform::FileError::exists:
        return TableError::exists;
    case platform::FileError::denied:
        return TableError::denied;
    case platform::FileError::locked:
        return TableError::locked;
    case platform::FileError::special:
        return TableError::special;
    case platform::FileError::full:
        return TableError::full;
    // lock catches noSharing itself before it calls fromFile, so here it counts as a plain
    // failure.
    case platform::FileError::noSharing:
    case platform::FileError::failed:
        return TableError::failed;
    }
    return TableError::failed;
}

TableError lock(Table& table, uint32_t offset, uint32_t length) {
    if (table.oneUser) {
        return TableError::none;
    }
    const platform::FileError error = platform::lockRange(table.handle, offset, length);
    if (error == platform::FileError::noSharing) {
        table.oneUser = true;
        return TableError::none;
    }
    return fromFile(error);
}

void unlock(Table& table, uint32_t offset, uint32_t length) {
    if (!table.oneUser) {
        // A lock that will not go is dropped with the handle at the latest.
        platform::unlockRange(table.handle, offset, length);
    }
}

TableError readAll(const Table& table, uint32_t offset, void* buffer, uint16_t size) {
    const platform::FileCount got = platform::readFile(table.handle, offset, buffer, size);
    if (got.error != platform::FileError::none) {
        return fromFile(got.error);
    }
    return got.count == size ? TableError::none : TableError::damaged;
}

TableError writeAll(const Table& table, uint32_t offset, const void* data, uint16_t size) {
    return fromFile(platform::writeFile(table.handle, offset, data, size));
}

TableError writeUpdate(const Table& table, const uint32_t* count) {
    const platform::FileDate date = platform::today();
    // The year is one byte counted from 1900, so 2024 is stored as 124; years outside 1900 to 2155
    // are held at 0 or 255.
    const uint8_t year = date.year < 1900 ? 0 : date.year > 2155 ? 255 : date.year - 1900;
    uint8_t bytes[7] = {year, date.month, date.day};
    if (count != nullptr) {
        for (uint8_t i = 0; i < 4; ++i) {
            // Low byte first: a count of 1000 becomes E8 03 00 00.
            bytes[3 + i] = static_cast<uint8_t>(*count >> (8 * i));
        }
    }
    // Without a count only the three date bytes at offsets 1 to 3 are written. saveRecord and
    // writeFlag hold just a record's lock, so writing the count as well could undo the one an
    // append is writing.
    return writeAll(table, 1, bytes, count != nullptr ? 7 : 3);
}

TableError readCount(Table& table) {
    uint8_t bytes[4];
    const TableError error = readAll(table, countOffset, bytes, 4);
    if (error == TableError::none) {
        table.recordCount = static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
                            static_cast<uint32_t>(bytes[2]) << 16 |
                            static_cast<uint32_t>(bytes[3]) << 24;
    }
    return error;
}

bool newFileName(const char* name, char* out, uint16_t size) {
    uint16_t length = textLength(name);
    uint16_t stem = length;
    for (uint16_t i = length; i > 0; --i) {
        const char c = name[i - 1];
        // A dot before the last separator belongs to a directory: DATA.V1/STOCK becomes
        // DATA.V1/STOCK.NEW, while STOCK.DBF becomes STOCK.NEW.
        if (c == '/' || c == '\\' || c == ':') {
            break;
        }
        if (c == '.') {
            stem = static_cast<uint16_t>(i - 1);
            break;
        }
    }
    // The 5 is .NEW and its closing zero, so STOCK needs 10 bytes. out is left untouched when it
    // is too small.
    if (stem + 5u > size) {
        return false;
    }
    copyBytes(out, name, stem);
    copyBytes(out + stem, ".NEW", 5);
    return true;
}

uint16_t textLength(const char* text) {
    uint16_t length = 0;
    while (text[length] != '\0') {
        ++length;
    }
    return length;
}

namespace {

char upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

bool sameIgnoringCase(const char* a, const char* b) {
    // If b ends first, its zero differs from a's character and stops the loop, so neither text is
    // read past its end.
    while (*a != '\0' && upper(*a) == upper(*b)) {
        ++a;
        ++b;
    }
    return *a == '\0' && *b == '\0';
}

void copyBytes(void* to, const void* from, uint16_t size) {
    auto* out = static_cast<uint8_t*>(to);
    const auto* in = static_cast<const uint8_t*>(from);
    for (uint16_t i = 0; i < size; ++i) {
        out[i] = in[i];
    }
}

bool sameBytes(const void* a, const void* b, uint16_t size) {
    const auto* x = static_cast<const uint8_t*>(a);
    const auto* y = static_cast<const uint8_t*>(b);
    for (uint16_t i = 0; i < size; ++i) {
        if (x[i] != y[i]) {
            return false;
        }
    }
    return true;
}

TableError watchBegin(const Table& table) {
    return table.watch != nullptr ? table.watch->begin(table.watch->context) : TableError::none;
}

TableError watchEnd(const Table& table) {
    return table.watch != nullptr ? table.watch->end(table.watch->context) : TableError::none;
}

}  // namespace pcscreen::table
