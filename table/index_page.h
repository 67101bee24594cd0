// The bytes of an index file (.NDX). The header page (page 0): the root's page number (0-3), the
// next free page (4-7), the key's length (12-13), keys a page (14-15), the key type (16-17: 0
// text, 1 a double), an entry's size (18-19: key + 8, a multiple of 4), the unique flag (23) and
// the key expression's text from 24. Two fields are this library's, and other tools leave them
// zero: the table's record count at the index's last change (8-11), and the mark of a change
// under way (22). Every other page: its count of keys (0-3), then its entries of the entry
// size each: the child page (0 in a leaf), the record number, the key. An inner page of n keys
// has n + 1 children, the last an entry without a key; each key is the greatest key (and record
// number) below its child, and the last child holds what is greater than them all.
#pragma once

#include <stdint.h>

#include "include/pcscreen/table_index.h"

namespace pcscreen::table::ndx {

constexpr uint16_t headerRoot = 0;
constexpr uint16_t headerNextFree = 4;
constexpr uint16_t headerRecordCount = 8;
constexpr uint16_t headerKeyLength = 12;
constexpr uint16_t headerKeysPerPage = 14;
constexpr uint16_t headerKeyType = 16;
constexpr uint16_t headerEntrySize = 18;
constexpr uint16_t headerChanging = 22;
constexpr uint16_t headerUnique = 23;
constexpr uint16_t headerExpression = 24;
constexpr uint16_t headerFixedSize = 24;

constexpr uint16_t pageEntries = 4;
constexpr uint16_t entryChild = 0;
constexpr uint16_t entryRecord = 4;
constexpr uint16_t entryKey = 8;

inline uint32_t read32(const uint8_t* at) {
    return static_cast<uint32_t>(at[0]) | static_cast<uint32_t>(at[1]) << 8 |
           static_cast<uint32_t>(at[2]) << 16 | static_cast<uint32_t>(at[3]) << 24;
}

inline void write32(uint8_t* at, uint32_t value) {
    for (uint8_t i = 0; i < 4; ++i) {
        at[i] = static_cast<uint8_t>(value >> (8 * i));
    }
}

inline uint16_t read16(const uint8_t* at) {
    return static_cast<uint16_t>(at[0] | at[1] << 8);
}

inline void write16(uint8_t* at, uint16_t value) {
    at[0] = static_cast<uint8_t>(value);
    at[1] = static_cast<uint8_t>(value >> 8);
}

inline void copyBytes(uint8_t* to, const uint8_t* from, uint16_t size) {
    for (uint16_t i = 0; i < size; ++i) {
        to[i] = from[i];
    }
}

inline void clearBytes(uint8_t* to, uint16_t size) {
    for (uint16_t i = 0; i < size; ++i) {
        to[i] = 0;
    }
}

// An entry's size for a key length: the child, the record number and the key, in whole 4 bytes.
inline uint16_t entrySizeFor(uint16_t keyLength) {
    return static_cast<uint16_t>((keyLength + 8 + 3) & ~3u);
}

inline uint16_t keysPerPageFor(uint16_t entrySize) {
    return static_cast<uint16_t>((indexPageSize - pageEntries) / entrySize);
}

}  // namespace pcscreen::table::ndx
