/*
 * Converts between a TableLayout and the bytes of a dBASE III table: its header and the fields of
 * its records. encodeHeader and checkHeader are the two sides of one format and must change
 * together, as must putField and getField. They all take their positions from headerLength,
 * recordLength and fieldOffset, and work in buffers the caller provides, without checking their
 * size.
 */
#include "demo/app/table_format.h"

#include <pcscreen/text.h>

namespace pcscreen::demo {

namespace {

// Low byte first, whatever the machine's own order: 0x1234 is stored as 34 12.
void putWord(uint8_t* at, uint16_t value) {
    at[0] = static_cast<uint8_t>(value & 0xFF);
    at[1] = static_cast<uint8_t>(value >> 8);
}

uint16_t wordAt(const uint8_t* at) {
    return static_cast<uint16_t>(at[0] | at[1] << 8);
}

uint32_t longAt(const uint8_t* at) {
    return static_cast<uint32_t>(wordAt(at)) | static_cast<uint32_t>(wordAt(at + 2)) << 16;
}

}  // namespace

// The extra byte is the end mark. With dBASE III's 32 bytes before the fields and 32 for each,
// seven fields make 257.
uint16_t headerLength(const TableLayout& layout) {
    return static_cast<uint16_t>(tableHeaderStart + fieldDescriptorLength * layout.fieldCount + 1);
}

uint16_t recordLength(const TableLayout& layout) {
    // The offset just past the last field is the length of the record.
    return fieldOffset(layout, layout.fieldCount);
}

uint16_t fieldOffset(const TableLayout& layout, uint8_t field) {
    // Byte 0 of a record is its deletion mark. Fields of 5 and 24 bytes thus lie at 1 and 6, and
    // the record is 30 long.
    uint16_t offset = 1;
    for (uint8_t i = 0; i < field; ++i) {
        offset = static_cast<uint16_t>(offset + layout.fields[i].length);
    }
    return offset;
}

void encodeHeader(const TableLayout& layout, uint32_t recordCount, const TableDate& updated,
                  uint8_t* out) {
    const uint16_t length = headerLength(layout);
    // Clearing everything first pads the names with the zeros that checkHeader compares, and
    // leaves the unused bytes zero.
    for (uint16_t i = 0; i < length; ++i) {
        out[i] = 0;
    }
    out[0] = tableVersion;
    // One byte counted from 1900, so 1994 is stored as 94.
    out[1] = static_cast<uint8_t>(updated.year - 1900);
    out[2] = updated.month;
    out[3] = updated.day;
    putWord(out + 4, static_cast<uint16_t>(recordCount & 0xFFFF));
    putWord(out + 6, static_cast<uint16_t>(recordCount >> 16));
    putWord(out + 8, length);
    putWord(out + 10, recordLength(layout));
    for (uint8_t f = 0; f < layout.fieldCount; ++f) {
        uint8_t* descriptor = out + tableHeaderStart + fieldDescriptorLength * f;
        const FieldLayout& field = layout.fields[f];
        // At most 10 characters, so that the 11th byte stays zero and ends the name.
        for (uint16_t i = 0; field.name[i] != 0 && i < 10; ++i) {
            descriptor[i] = static_cast<uint8_t>(field.name[i]);
        }
        descriptor[11] = static_cast<uint8_t>(field.type);
        descriptor[16] = field.length;
        descriptor[17] = field.decimals;
    }
    out[length - 1] = headerEnd;
}

// The first tests read only the fixed start of the header; the bytes after it are read once the
// declared length equals the layout's. recordCount is set only when the answer is fine.
HeaderCheck checkHeader(const TableLayout& layout, const uint8_t* header, uint32_t& recordCount) {
    const uint16_t length = headerLength(layout);
    // dBASE III's own files and those of the tools of its day: versions 03h, and 83h with memos.
    if ((header[0] & 0x7F) != tableVersion || header[2] < 1 || header[2] > 12 || header[3] < 1 ||
        header[3] > 31) {
        return HeaderCheck::notATable;
    }
    const uint16_t declaredHeader = wordAt(header + 8);
    // What is left after the start and the end mark must be whole descriptors: 257 leaves 224,
    // which is seven of 32.
    if (declaredHeader < tableHeaderStart + 1 ||
        (declaredHeader - tableHeaderStart - 1) % fieldDescriptorLength != 0) {
        return HeaderCheck::notATable;
    }
    // A table with memos passes the version test above but is refused here as another table.
    if (header[0] != tableVersion || declaredHeader != length ||
        wordAt(header + 10) != recordLength(layout)) {
        return HeaderCheck::otherTable;
    }
    if (header[length - 1] != headerEnd) {
        return HeaderCheck::notATable;
    }
    for (uint8_t f = 0; f < layout.fieldCount; ++f) {
        const uint8_t* descriptor = header + tableHeaderStart + fieldDescriptorLength * f;
        const FieldLayout& field = layout.fields[f];
        const uint16_t nameLength = textLength(field.name);
        for (uint16_t i = 0; i < 11; ++i) {
            const uint8_t expected = i < nameLength ? static_cast<uint8_t>(field.name[i]) : 0;
            if (descriptor[i] != expected) {
                return HeaderCheck::otherTable;
            }
        }
        if (descriptor[11] != static_cast<uint8_t>(field.type) || descriptor[16] != field.length ||
            descriptor[17] != field.decimals) {
            return HeaderCheck::otherTable;
        }
    }
    recordCount = longAt(header + 4);
    return HeaderCheck::fine;
}

// Text longer than the field loses its end. Numbers are set to the right, everything else to the
// left: "950.00" in an N field of 8 gets two spaces before it.
void putField(const TableLayout& layout, uint8_t* record, uint8_t field, const char* text) {
    const FieldLayout& f = layout.fields[field];
    uint8_t* at = record + fieldOffset(layout, field);
    uint16_t n = textLength(text);
    if (n > f.length) {
        n = f.length;
    }
    const uint16_t pad = f.type == 'N' ? static_cast<uint16_t>(f.length - n) : 0;
    for (uint16_t i = 0; i < f.length; ++i) {
        at[i] = ' ';
    }
    for (uint16_t i = 0; i < n; ++i) {
        at[pad + i] = static_cast<uint8_t>(text[i]);
    }
}

// Strips the spaces on both sides, so either alignment reads back the same, and a blank field
// gives an empty string. size must be at least 1, as the zero is written in any case.
void getField(const TableLayout& layout, const uint8_t* record, uint8_t field, char* text,
              uint16_t size) {
    const FieldLayout& f = layout.fields[field];
    const uint8_t* at = record + fieldOffset(layout, field);
    uint16_t first = 0;
    uint16_t end = f.length;
    while (first < end && at[first] == ' ') {
        ++first;
    }
    while (end > first && at[end - 1] == ' ') {
        --end;
    }
    uint16_t n = 0;
    while (first + n < end && n + 1 < size) {
        text[n] = static_cast<char>(at[first + n]);
        ++n;
    }
    text[n] = 0;
}

}  // namespace pcscreen::demo
