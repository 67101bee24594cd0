/*
 * Holds the starting records as plain text, numbers and dates included, one row per record and one
 * string per field, together with a fixed list of reports. The tables refer to each other by code:
 * a property ends with its landlord's code, and a letting names its property. Nothing here checks
 * those links, so a code changed in one table has to be changed in the others. The header must
 * stay included, because its extern declarations give these const arrays external linkage.
 */
#include "demo/app/sample_records.h"

namespace pcscreen::demo {

// The last field must be a code from firstLandlords. L003 appears twice and L009 not at all, so
// the data covers a landlord with several properties and one with none. A row given too few
// strings still compiles, its remaining fields becoming null pointers.
const char* const firstProperties[firstRecordCount][7] = {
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
// In order of code, L001 to L012, the codes that firstProperties uses in its last field.
const char* const firstLandlords[firstRecordCount][3] = {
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
// No other table here refers to these codes, so a row can change without touching the rest. The
// last field is written with one decimal, while the amounts in firstProperties have two.
const char* const firstAgencies[firstRecordCount][4] = {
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
// The second field is a code from firstProperties, and each property appears exactly once, though
// not in order of code. The rows follow the dates, written year, month, day, so that comparing
// them as text also puts them in time order: "19940620" comes before "19940701".
const char* const firstLettings[firstRecordCount][5] = {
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

// Twelve rows of fixed text, not the five reports of reportList. The columns exist only as spaces,
// so the header and every row must be padded alike: the code takes three characters, four spaces
// follow, and the name begins at position 7, counted from 0. The dates here are day, month, year,
// unlike those of firstLettings.
const SampleTable reportsTable = {" Reports ",
                                  "No.    Report                              Last run",
                                  {
                                      "R01    Rent roll by property               31/10/1994",
                                      "R02    Rent arrears over 30 days           31/10/1994",
                                      "R03    Lettings ending within 60 days      28/10/1994",
                                      "R04    Vacant properties                   28/10/1994",
                                      "R05    Landlord statements                 30/09/1994",
                                      "R06    Agency commission                   30/09/1994",
                                      "R07    Gas safety certificates due         15/10/1994",
                                      "R08    Deposits held                       30/09/1994",
                                      "R09    Inspections due this month          01/10/1994",
                                      "R10    Tenants' contact list               12/09/1994",
                                      "R11    Repairs outstanding                 25/10/1994",
                                      "R12    Year-end income summary             05/04/1994",
                                  }};

}  // namespace pcscreen::demo
