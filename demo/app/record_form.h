// A record of a list opened into a form in a popup: changed, or a new one added, once every
// field passes its check; the landlord and property fields pick from their list (F2, or when
// what was typed names none).
#pragma once

#include <stdint.h>

namespace pcscreen::demo {

enum class FormEnd : uint8_t {
    kept,       // the record is in the list (at the index given back)
    leftAlone,  // Esc: nothing changed
    stopped,    // the platform said stop: the form is left on the screen
};

constexpr int16_t newRecord = -1;

// Edits the record at index, or a new one (newRecord); on kept, index is the record's.
FormEnd editRecord(uint8_t list, int16_t& index);

}  // namespace pcscreen::demo
