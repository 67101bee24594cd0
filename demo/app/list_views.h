// How each list shows: its browse's title, headings and columns (fields laid into a row of text),
// and its form's fields (labels, templates and checks), in the order of the main menu.
#pragma once

#include <stdint.h>

#include "demo/app/lettings_tables.h"

namespace pcscreen::demo {

enum class Shown : uint8_t {
    left,        // the field's text
    right,       // right-aligned in the column
    pounds,      // a pound sign before it, right-aligned
    percent,     // a per cent sign after it, right-aligned
    date,        // DD/MM/YYYY
    properties,  // a landlord's: how many properties name it, right-aligned
};

struct ColumnView {
    uint8_t field;
    uint8_t at;  // the first cell in the row
    uint8_t width;
    Shown shown;
};

enum class Check : uint8_t {
    none,
    required,  // not blank
    code,      // not blank, and no other record of the list has it
    postcode,
    beds,        // 0 to 20
    rent,        // pounds and pence
    commission,  // 0 to 99.9
    date,
    months,    // 1 to 999
    landlord,  // a landlord's code; F2 picks one from the list
    property,  // a property's reference; F2 picks one
};

struct FormFieldView {
    const char* label;
    uint8_t field;
    const char* picture;  // null: free text of `width`
    uint8_t width;
    Check check;
};

struct ListView {
    const char* title;    // the browse's
    const char* noun;     // "property": the form's title and the delete question
    const char* heading;  // laid out like the rows
    const ColumnView* columns;
    uint8_t columnCount;
    const FormFieldView* form;
    uint8_t formCount;
};

extern const ListView listViews[listCount];

// The browse's row of a list's record, zero-terminated in size bytes.
void rowText(uint8_t list, uint16_t record, char* row, uint16_t size);

// The list that a reference field's records come from.
uint8_t referredList(Check check);

}  // namespace pcscreen::demo
