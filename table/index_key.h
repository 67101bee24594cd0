// Keys of an index: the key expression compiled into the parts of a record it takes, and numbers
// and dates turned into the eight bytes of a double that the index file holds, without floating
// point (the real-mode build has no FPU to count on).
#pragma once

#include <stdint.h>

#include "include/pcscreen/table_index.h"

namespace pcscreen::table::ndx {

struct CompiledKey {
    KeyPart parts[indexMaxKeyParts];
    uint8_t partCount;
    KeyType type;
    uint16_t length;
    bool allUpper;  // every byte of the key is upper-cased
};

// Compiles "NAME", "UPPER(NAME)", "TOWN+UPPER(NAME)", "DTOS(DAY)" or a single numeric or date
// field, names in either case.
IndexError compileKey(const char* expression, FindKeyField findField, void* context,
                      CompiledKey* key);

// A decimal number as a field holds it ("  -12.50", blanks for 0) into a little-endian double.
void numberKey(const char* text, uint16_t length, uint8_t* key);
// A date as YYYYMMDD into the double of its Julian day number; blanks or a date that is not one
// give 0.
void dateKey(const char* text, uint8_t* key);
// The double's eight bytes as an unsigned number that orders as the doubles do.
uint64_t orderedNumber(const uint8_t* key);

}  // namespace pcscreen::table::ndx
