// The field editor's edits of its text, apart from keys and the screen: positions a template
// lets the cursor stand on, characters it takes, and inserting and removing in place.
#pragma once

#include <stdint.h>

#include "include/pcscreen/field.h"

namespace pcscreen::toolkit {

uint16_t valueLength(const Field& f);
// The characters the value may hold: size - 1, or the template's length.
uint16_t capacity(const Field& f);

// Whether a template position takes typing; every position does without a template.
bool editable(const Field& f, uint16_t position);
// The nearest editable position at or after (forward) or at or before position; position
// itself when there is none that way.
uint16_t editableFrom(const Field& f, uint16_t position, bool forward);

// The character as the template's letter at position takes it, or 0 when it refuses it.
uint8_t accepted(const Field& f, uint16_t position, uint8_t character);

// The last position the cursor may take: the value's end (or the template's last editable
// position).
uint16_t lastPosition(const Field& f);

void insertAt(Field& f, uint16_t position, uint8_t character);
void removeAt(Field& f, uint16_t position);

// The start of the word before, or after, the cursor.
uint16_t wordBefore(const Field& f);
uint16_t wordAfter(const Field& f);

}  // namespace pcscreen::toolkit
