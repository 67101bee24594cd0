#include "demo/app/lettings_tables.h"

namespace pcscreen::demo {

namespace {

constexpr FieldSpec propertyFields[] = {
    {"REF", 'C', 5, 0},  {"ADDRESS", 'C', 25, 0}, {"TOWN", 'C', 12, 0},    {"POSTCODE", 'C', 8, 0},
    {"BEDS", 'N', 2, 0}, {"RENT", 'N', 8, 2},     {"LANDLORD", 'C', 4, 0},
};
constexpr FieldSpec landlordFields[] = {
    {"CODE", 'C', 4, 0},
    {"NAME", 'C', 25, 0},
    {"PHONE", 'C', 14, 0},
};
constexpr FieldSpec agencyFields[] = {
    {"CODE", 'C', 3, 0},
    {"NAME", 'C', 25, 0},
    {"TOWN", 'C', 12, 0},
    {"COMMISSION", 'N', 4, 1},
};
constexpr FieldSpec lettingFields[] = {
    {"REF", 'C', 5, 0},   {"PROPERTY", 'C', 5, 0}, {"TENANT", 'C', 21, 0},
    {"START", 'D', 8, 0}, {"MONTHS", 'N', 3, 0},
};

template <int N>
constexpr uint16_t lengthOf(const FieldSpec (&fields)[N]) {
    uint16_t length = 1;
    for (const FieldSpec& field : fields) {
        length = static_cast<uint16_t>(length + field.length);
    }
    return length;
}

uint8_t propertyRecords[recordsPerList * lengthOf(propertyFields)];
uint8_t landlordRecords[recordsPerList * lengthOf(landlordFields)];
uint8_t agencyRecords[recordsPerList * lengthOf(agencyFields)];
uint8_t lettingRecords[recordsPerList * lengthOf(lettingFields)];

const char* const firstProperties[][7] = {
    {"P1001", "14 Alma Road", "Bristol", "BS6 5AB", "2", "950.00", "L001"},
    {"P1002", "3 Chapel Row", "Bath", "BA1 2HN", "1", "780.00", "L003"},
    {"P1003", "27 Mill Lane", "Bristol", "BS3 4QT", "3", "1250.00", "L002"},
    {"P1004", "Flat 2, 9 Quay Street", "Bristol", "BS1 4SB", "1", "820.00", "L003"},
    {"P1005", "The Old Forge", "Keynsham", "BS31 1AX", "4", "1600.00", "L005"},
    {"P1006", "61 Gloucester Road", "Bristol", "BS7 8BG", "2", "1050.00", "L006"},
    {"P1007", "8 Orchard Close", "Portishead", "BS20 7DL", "3", "1150.00", "L008"},
    {"P1008", "5 Bridge Street", "Bath", "BA2 4AT", "2", "1100.00", "L004"},
    {"P1009", "Flat 7, Harbour House", "Bristol", "BS1 5UH", "2", "1300.00", "L011"},
    {"P1010", "42 Station Road", "Yate", "BS37 4AE", "3", "990.00", "L007"},
    {"P1011", "19 Victoria Square", "Clifton", "BS8 4AN", "2", "1400.00", "L010"},
    {"P1012", "2 Church Cottages", "Chew Magna", "BS40 8SL", "3", "1200.00", "L012"},
};
const char* const firstLandlords[][3] = {
    {"L001", "Mrs A. Whitfield", "0117 496 0321"},
    {"L002", "Mr R. Okonkwo", "0117 496 0755"},
    {"L003", "Harbourside Estates Ltd", "0117 496 0102"},
    {"L004", "Ms J. Penrose", "01225 960 418"},
    {"L005", "Mr & Mrs T. Castellano", "01275 960 233"},
    {"L006", "Dr S. Mehta", "0117 496 0890"},
    {"L007", "Mr D. Fairweather", "01454 960 377"},
    {"L008", "Avon Lettings Trust", "0117 496 0544"},
    {"L009", "Miss K. Llewellyn", "01225 960 901"},
    {"L010", "Mr G. Baptiste", "0117 496 0612"},
    {"L011", "Redcliffe Holdings", "0117 496 0188"},
    {"L012", "Mrs E. Thornbury", "01275 960 456"},
};
const char* const firstAgencies[][4] = {
    {"A01", "Severn Property Centre", "Bristol", "10.0"},
    {"A02", "Abbey Lets", "Bath", "9.5"},
    {"A03", "Clifton Homefinders", "Clifton", "11.0"},
    {"A04", "Keynsham & District", "Keynsham", "8.5"},
    {"A05", "Harbour Rentals", "Bristol", "10.5"},
    {"A06", "Mendip Lettings", "Wells", "9.0"},
    {"A07", "Portishead Quay Homes", "Portishead", "9.5"},
    {"A08", "Cotswold Edge Agency", "Yate", "8.0"},
    {"A09", "Student Lets South West", "Bristol", "12.0"},
    {"A10", "Georgian Bath Estates", "Bath", "11.5"},
    {"A11", "Chew Valley Property", "Chew Magna", "8.5"},
    {"A12", "Westbury Park Lettings", "Bristol", "10.0"},
};
const char* const firstLettings[][5] = {
    {"T5001", "P1001", "Mr O. Adeyemi", "19940301", "12"},
    {"T5002", "P1002", "Miss H. Carter", "19940415", "6"},
    {"T5003", "P1004", "Mr & Mrs Lindqvist", "19940501", "12"},
    {"T5004", "P1006", "Ms P. Ramaswamy", "19940601", "24"},
    {"T5005", "P1003", "Mr J. Kowalczyk", "19940620", "12"},
    {"T5006", "P1009", "Dr F. Moreau", "19940701", "12"},
    {"T5007", "P1005", "The Hargreaves family", "19940801", "36"},
    {"T5008", "P1011", "Mr C. Nakamura", "19940815", "6"},
    {"T5009", "P1007", "Mrs L. O'Sullivan", "19940901", "12"},
    {"T5010", "P1010", "Mr B. Achterberg", "19940901", "12"},
    {"T5011", "P1008", "Miss R. Demir", "19941001", "6"},
    {"T5012", "P1012", "Mr & Mrs Fenwick", "19941101", "24"},
};

struct FirstRecords {
    const char* const* values;  // fieldCount values a record
    uint16_t count;
};

const FirstRecords firstRecords[listCount] = {
    {firstProperties[0], sizeof firstProperties / sizeof firstProperties[0]},
    {firstLandlords[0], sizeof firstLandlords / sizeof firstLandlords[0]},
    {firstAgencies[0], sizeof firstAgencies / sizeof firstAgencies[0]},
    {firstLettings[0], sizeof firstLettings / sizeof firstLettings[0]},
};

}  // namespace

const TableSpec listSpecs[listCount] = {
    {"PROPERTY.DBF", "PROPERTY.NEW", propertyFields, 7},
    {"LANDLORD.DBF", "LANDLORD.NEW", landlordFields, 3},
    {"AGENCY.DBF", "AGENCY.NEW", agencyFields, 4},
    {"LETTING.DBF", "LETTING.NEW", lettingFields, 5},
};

Table lists[listCount] = {
    {&listSpecs[properties], propertyRecords, recordsPerList, 0, false},
    {&listSpecs[landlords], landlordRecords, recordsPerList, 0, false},
    {&listSpecs[agencies], agencyRecords, recordsPerList, 0, false},
    {&listSpecs[lettings], lettingRecords, recordsPerList, 0, false},
};

void fillFirstRecords(Table& table, uint8_t list) {
    const FirstRecords& first = firstRecords[list];
    const TableSpec& spec = *table.spec;
    table.count = 0;
    for (uint16_t i = 0; i < first.count && i < table.capacity; ++i) {
        uint8_t* record = recordAt(table, i);
        record[0] = recordPresent;
        for (uint8_t f = 0; f < spec.fieldCount; ++f) {
            putField(spec, record, f, first.values[i * spec.fieldCount + f]);
        }
        ++table.count;
    }
}

}  // namespace pcscreen::demo
