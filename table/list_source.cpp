// A table's view as a list's relative source: the list's moves are the view's, its texts the
// current record's fields, and its scroll bar the current key's place in the index.
#include "include/pcscreen/table_list.h"

namespace pcscreen::table {

namespace {

TableSource& sourceOf(void* context) {
    return *static_cast<TableSource*>(context);
}

// Keeps an error for the program to see; noRecord is an end, not a fault.
void note(TableSource& source, TableError error) {
    if (error != TableError::none && error != TableError::noRecord) {
        source.error = error;
    }
}

int16_t toFirst(void* context) {
    TableSource& source = sourceOf(context);
    const TableError error = firstRecord(*source.view);
    note(source, error);
    return error == TableError::none ? 1 : 0;
}

int16_t toLast(void* context) {
    TableSource& source = sourceOf(context);
    const TableError error = lastRecord(*source.view);
    note(source, error);
    return error == TableError::none ? 1 : 0;
}

int32_t skip(void* context, int32_t n) {
    TableSource& source = sourceOf(context);
    const Moved moved = skipRecords(*source.view, n);
    note(source, moved.error);
    return moved.records;
}

void text(void* context, uint8_t column, char* buffer, uint16_t size) {
    const TableSource& source = sourceOf(context);
    const Table& table = *source.view->table;
    if (size == 0) {
        return;
    }
    buffer[0] = '\0';
    const uint8_t field = source.fields == nullptr     ? column
                          : column < source.fieldCount ? source.fields[column]
                                                       : table.fieldCount;
    char value[256];
    if (table.current == 0 || field >= table.fieldCount ||
        getField(table, field, value, sizeof value) != TableError::none) {
        return;
    }
    uint16_t i = 0;
    for (; value[i] != '\0' && i + 1 < size; ++i) {
        buffer[i] = value[i];
    }
    buffer[i] = '\0';
}

// A number's or a date's double (little-endian) in fixed point, 16 bits after the point, offset
// by 2^63 so that it orders unsigned as the values do: the thumb then moves with the value, not
// with its exponent. Values beyond 2^47 are held at the ends.
uint64_t fixedPoint(const uint8_t* key) {
    uint64_t bits = 0;
    for (uint8_t i = 0; i < 8; ++i) {
        bits |= static_cast<uint64_t>(key[i]) << (8 * i);
    }
    const int16_t exponent = static_cast<int16_t>((bits >> 52) & 0x7FF);
    const uint64_t mantissa = (bits & ((uint64_t{1} << 52) - 1)) | uint64_t{1} << 52;
    const int16_t shift = static_cast<int16_t>(exponent - 1075 + 16);
    uint64_t value = 0;
    if (exponent == 0 || shift <= -53) {
        value = 0;
    } else if (shift >= 10) {
        value = (uint64_t{1} << 63) - 1;
    } else {
        value = shift >= 0 ? mantissa << shift : mantissa >> -shift;
    }
    const uint64_t offset = uint64_t{1} << 63;
    return (bits >> 63) != 0 ? offset - value : offset + value;
}

// A key as bytes that order as the keys do: a number's or a date's in fixed point, most
// significant byte first.
void orderedKey(const IndexOrder& index, const uint8_t* key, uint8_t* out) {
    if (index.keyType() == KeyType::character) {
        for (uint16_t i = 0; i < index.keyLength(); ++i) {
            out[i] = key[i];
        }
        return;
    }
    const uint64_t value = fixedPoint(key);
    for (uint8_t i = 0; i < 8; ++i) {
        out[i] = static_cast<uint8_t>(value >> (56 - 8 * i));
    }
}

// Whether the view has no record past the current one in that direction; the view is left on
// the record it was on.
bool atEnd(TableSource& source, bool forwards) {
    const int32_t step = forwards ? 1 : -1;
    const Moved moved = skipRecords(*source.view, step);
    note(source, moved.error);
    if (moved.records == 0) {
        return true;
    }
    note(source, skipRecords(*source.view, -step).error);
    return false;
}

uint16_t byNumber(const Table& table) {
    uint32_t at = table.current - 1;
    uint32_t span = table.recordCount > 1 ? table.recordCount - 1 : 1;
    while (span > 0xFFFFu) {
        span >>= 1;
        at >>= 1;
    }
    return static_cast<uint16_t>((at > span ? span : at) * 0xFFFFu / span);
}

uint16_t byKey(TableSource& source) {
    IndexOrder& index = *source.index;
    const Table& table = *source.view->table;
    uint8_t key[indexMaxKeyLength];
    uint8_t low[indexMaxKeyLength];
    uint8_t high[indexMaxKeyLength];
    index.makeKey(table.buffers.asRead, key);
    orderedKey(index, key, key);
    if (!index.first()) {
        return 0x8000;
    }
    orderedKey(index, index.key(), low);
    if (!index.last()) {
        return 0x8000;
    }
    orderedKey(index, index.key(), high);
    const uint16_t length = index.keyType() == KeyType::character ? index.keyLength() : 8;
    return keyPosition(low, key, high, length);
}

// Neither end shows the thumb at an end: the records between keep it off them.
uint16_t within(uint16_t where) {
    return where == 0 ? 1 : where == 0xFFFFu ? 0xFFFEu : where;
}

uint16_t where(void* context) {
    TableSource& source = sourceOf(context);
    if (source.view->table->current == 0 || atEnd(source, false)) {
        return 0;
    }
    if (atEnd(source, true)) {
        return 0xFFFFu;
    }
    return within(source.index != nullptr ? byKey(source) : byNumber(*source.view->table));
}

}  // namespace

uint16_t keyPosition(const uint8_t* low, const uint8_t* key, const uint8_t* high, uint16_t length) {
    uint16_t from = 0;
    while (from < length && low[from] == high[from]) {
        ++from;
    }
    if (from == length) {
        return 0x8000;
    }
    // Four bytes from the first that tells the ends apart place any key finely enough for a bar.
    uint32_t l = 0;
    uint32_t k = 0;
    uint32_t h = 0;
    for (uint16_t i = from; i < from + 4; ++i) {
        const bool inside = i < length;
        l = l << 8 | (inside ? low[i] : 0u);
        k = k << 8 | (inside ? key[i] : 0u);
        h = h << 8 | (inside ? high[i] : 0u);
    }
    uint32_t at = k < l ? 0 : k > h ? h - l : k - l;
    uint32_t span = h - l;
    while (span > 0xFFFFu) {
        span >>= 1;
        at >>= 1;
    }
    return static_cast<uint16_t>(at * 0xFFFFu / span);
}

ListSource tableListSource(TableSource& source) {
    ListSource list;
    list.context = &source;
    list.first = toFirst;
    list.last = toLast;
    list.skip = skip;
    list.text = text;
    list.where = where;
    return list;
}

}  // namespace pcscreen::table
