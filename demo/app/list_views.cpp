/*
 * Describes how the four lists look and turns a stored record into a row of browse text. listViews
 * ties each list's columns and form to its headings and is indexed together with lists, so both
 * keep the order of ListIndex. rowText walks a list's columns, reads each field from the table,
 * converts it as the column's Shown value asks and places it at its cell; a landlord's row also
 * counts over the properties table.
 */
#include "demo/app/list_views.h"

#include <pcscreen/text.h>

#include "demo/app/record_checks.h"

namespace pcscreen::demo {

namespace {

constexpr ColumnView propertyColumns[] = {
    {0, 0, 5, Shown::left},   {1, 7, 25, Shown::left},    {2, 33, 12, Shown::left},
    {4, 47, 4, Shown::right}, {5, 53, 10, Shown::pounds},
};
// Field 0 comes twice: once as the code itself, and once as the key by which rowText counts the
// landlord's properties.
constexpr ColumnView landlordColumns[] = {
    {0, 0, 4, Shown::left},
    {1, 7, 25, Shown::left},
    {2, 33, 14, Shown::left},
    {0, 49, 10, Shown::properties},
};
constexpr ColumnView agencyColumns[] = {
    {0, 0, 3, Shown::left},
    {1, 7, 25, Shown::left},
    {2, 33, 12, Shown::left},
    {3, 47, 10, Shown::percent},
};
constexpr ColumnView lettingColumns[] = {
    {0, 0, 5, Shown::left},   {1, 7, 5, Shown::left},   {2, 17, 21, Shown::left},
    {3, 39, 10, Shown::date}, {4, 51, 6, Shown::right},
};

// \x9C is the pound sign in the PC's code page 437; the slash after it ends the hex escape, which
// a letter from A to F would extend.
constexpr FormFieldView propertyForm[] = {
    {"Reference", 0, "!9999", 5, Check::code},   {"Address", 1, nullptr, 25, Check::required},
    {"Town", 2, nullptr, 12, Check::required},   {"Postcode", 3, "!!!!!!!!", 8, Check::postcode},
    {"Bedrooms", 4, "99", 2, Check::beds},       {"Rent \x9C/month", 5, nullptr, 9, Check::rent},
    {"Landlord", 6, "!999", 4, Check::landlord},
};
constexpr FormFieldView landlordForm[] = {
    {"Code", 0, "!999", 4, Check::code},
    {"Name", 1, nullptr, 25, Check::required},
    {"Telephone", 2, nullptr, 14, Check::none},
};
constexpr FormFieldView agencyForm[] = {
    {"Code", 0, "!99", 3, Check::code},
    {"Agency", 1, nullptr, 25, Check::required},
    {"Town", 2, nullptr, 12, Check::required},
    {"Commission", 3, nullptr, 4, Check::commission},
};
constexpr FormFieldView lettingForm[] = {
    {"Reference", 0, "!9999", 5, Check::code},   {"Property", 1, "!9999", 5, Check::property},
    {"Tenant", 2, nullptr, 21, Check::required}, {"Start", 3, "99/99/9999", 10, Check::date},
    {"Months", 4, "999", 3, Check::months},
};

template <typename T, int N>
constexpr uint8_t countOf(const T (&)[N]) {
    return N;
}

// How many properties name the landlord's code.
uint16_t propertiesOf(const char* code) {
    const Table& all = lists[properties];
    uint16_t n = 0;
    char landlord[8];
    for (uint16_t i = 0; i < all.count; ++i) {
        // Field 6 is LANDLORD in propertyFields, so this number must follow a change in that
        // layout.
        getField(*all.layout, recordAt(all, i), 6, landlord, sizeof landlord);
        n = static_cast<uint16_t>(n + (compareText(landlord, code) == 0 ? 1 : 0));
    }
    return n;
}

}  // namespace

// Each heading is spaced by hand to the columns' `at` values: Town starts in cell 33 both in the
// heading and in propertyColumns.
const ListView listViews[listCount] = {
    {" Properties ", "property", "Ref    Address                   Town          Beds  Rent/month",
     propertyColumns, countOf(propertyColumns), propertyForm, countOf(propertyForm)},
    {" Landlords ", "landlord", "Code   Name                      Telephone       Properties",
     landlordColumns, countOf(landlordColumns), landlordForm, countOf(landlordForm)},
    {" Agencies ", "agency", "Code   Agency                    Town          Commission",
     agencyColumns, countOf(agencyColumns), agencyForm, countOf(agencyForm)},
    {" Lettings ", "letting", "Ref    Property  Tenant                Start       Months",
     lettingColumns, countOf(lettingColumns), lettingForm, countOf(lettingForm)},
};

// Columns must stand in ascending order of `at`, because the row only grows to the right: blanks
// fill the gap up to a column, and text already written is not moved.
void rowText(uint8_t list, uint16_t record, char* row, uint16_t size) {
    const ListView& view = listViews[list];
    const Table& table = lists[list];
    const uint8_t* bytes = recordAt(table, record);
    uint16_t end = 0;
    for (uint8_t c = 0; c < view.columnCount; ++c) {
        const ColumnView& column = view.columns[c];
        char value[40];
        char shown[40];
        getField(*table.layout, bytes, column.field, value, sizeof value);
        switch (column.shown) {
        case Shown::pounds:
            shown[0] = '\x9C';
            copyText(shown + 1, sizeof shown - 1, value);
            break;
        case Shown::percent: {
            // A limit one byte below the buffer's size leaves room for the per cent sign before
            // the terminator.
            const uint16_t n = copyText(shown, sizeof shown - 1, value);
            shown[n] = '%';
            shown[n + 1] = 0;
            break;
        }
        case Shown::date:
            dateFromRecord(value, shown);
            break;
        case Shown::properties:
            numberToText(propertiesOf(value), shown, sizeof shown);
            break;
        default:
            copyText(shown, sizeof shown, value);
            break;
        }
        const uint16_t length = textLength(shown);
        const bool right = column.shown != Shown::left && column.shown != Shown::date;
        uint16_t at = column.at;
        // A text of five characters such as 12.5% in the commission column (cell 47, width 10)
        // starts at 47 + 10 - 5 = 52.
        if (right && length < column.width) {
            at = static_cast<uint16_t>(at + column.width - length);
        }
        while (end < at && end + 1 < size) {
            row[end++] = ' ';
        }
        for (uint16_t i = 0; i < length && i < column.width && end + 1 < size; ++i) {
            row[end++] = shown[i];
        }
    }
    row[end] = 0;
}

// Answers properties for any check but landlord, so callers first make sure that the check is a
// reference.
uint8_t referredList(Check check) {
    return check == Check::landlord ? landlords : properties;
}

}  // namespace pcscreen::demo
