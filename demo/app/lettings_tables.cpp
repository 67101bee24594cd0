/*
 * Defines the storage behind the four lists: the field layouts, one fixed record buffer for each
 * list, and the Table that joins the two. listLayouts, lists and firstRecords are all indexed by
 * ListIndex, so their entries must stay in its order. fillFirstRecords overwrites a table in
 * memory with the sample values; it writes no file.
 */
#include "demo/app/lettings_tables.h"

#include "demo/app/sample_records.h"

namespace pcscreen::demo {

namespace {

constexpr FieldLayout propertyFields[] = {
    {"REF", 'C', 5, 0},  {"ADDRESS", 'C', 25, 0}, {"TOWN", 'C', 12, 0},    {"POSTCODE", 'C', 8, 0},
    {"BEDS", 'N', 2, 0}, {"RENT", 'N', 8, 2},     {"LANDLORD", 'C', 4, 0},
};
constexpr FieldLayout landlordFields[] = {
    {"CODE", 'C', 4, 0},
    {"NAME", 'C', 25, 0},
    {"PHONE", 'C', 14, 0},
};
constexpr FieldLayout agencyFields[] = {
    {"CODE", 'C', 3, 0},
    {"NAME", 'C', 25, 0},
    {"TOWN", 'C', 12, 0},
    {"COMMISSION", 'N', 4, 1},
};
constexpr FieldLayout lettingFields[] = {
    {"REF", 'C', 5, 0},   {"PROPERTY", 'C', 5, 0}, {"TENANT", 'C', 21, 0},
    {"START", 'D', 8, 0}, {"MONTHS", 'N', 3, 0},
};

template <int N>
constexpr uint16_t lengthOf(const FieldLayout (&fields)[N]) {
    // Starts at 1 for the mark byte that heads each record: a property takes 1 + 5 + 25 + 12 + 8 +
    // 2 + 8 + 4 = 65 bytes, and its buffer 20 * 65 = 1300.
    uint16_t length = 1;
    for (const FieldLayout& field : fields) {
        length = static_cast<uint16_t>(length + field.length);
    }
    return length;
}

uint8_t propertyRecords[recordsPerList * lengthOf(propertyFields)];
uint8_t landlordRecords[recordsPerList * lengthOf(landlordFields)];
uint8_t agencyRecords[recordsPerList * lengthOf(agencyFields)];
uint8_t lettingRecords[recordsPerList * lengthOf(lettingFields)];

struct FirstRecords {
    const char* const* values;  // fieldCount values a record
    uint16_t count;
};

const FirstRecords firstRecords[listCount] = {
    {firstProperties[0], firstRecordCount},
    {firstLandlords[0], firstRecordCount},
    {firstAgencies[0], firstRecordCount},
    {firstLettings[0], firstRecordCount},
};

}  // namespace

// The field counts are written out here, so a field added to a layout above needs its count raised
// too; the buffers follow by themselves through lengthOf.
const TableLayout listLayouts[listCount] = {
    {"PROPERTY.DBF", "PROPERTY.NEW", propertyFields, 7},
    {"LANDLORD.DBF", "LANDLORD.NEW", landlordFields, 3},
    {"AGENCY.DBF", "AGENCY.NEW", agencyFields, 4},
    {"LETTING.DBF", "LETTING.NEW", lettingFields, 5},
};

Table lists[listCount] = {
    {&listLayouts[properties], propertyRecords, recordsPerList, 0, false},
    {&listLayouts[landlords], landlordRecords, recordsPerList, 0, false},
    {&listLayouts[agencies], agencyRecords, recordsPerList, 0, false},
    {&listLayouts[lettings], lettingRecords, recordsPerList, 0, false},
};

void fillFirstRecords(Table& table, uint8_t list) {
    const FirstRecords& first = firstRecords[list];
    const TableLayout& layout = *table.layout;
    table.count = 0;
    for (uint16_t i = 0; i < first.count && i < table.capacity; ++i) {
        uint8_t* record = recordAt(table, i);
        record[0] = recordPresent;
        for (uint8_t f = 0; f < layout.fieldCount; ++f) {
            // The values lie flat, record after record: for landlords, with three fields, the name
            // (field 1) of record 2 is value 2 * 3 + 1 = 7.
            putField(layout, record, f, first.values[i * layout.fieldCount + f]);
        }
        ++table.count;
    }
}

}  // namespace pcscreen::demo
