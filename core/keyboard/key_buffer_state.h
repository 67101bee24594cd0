// What the stuffer knows of the BIOS keyboard buffer: its capacity, found once on first use.
#pragma once

#include <stdint.h>

namespace pcscreen {

struct KeyBufferState {
    int16_t bufferReady = 0;
    uint16_t bufferCapacity = 0;  // keystrokes the ring holds: one slot always stays empty
};

extern KeyBufferState keyBufferState;

// Every field under its own name, in order: the one list that the state dump, the DOS player's
// transfer and the tests walk (the visitor's side is in core/binding/static_records.h).
template <typename Visitor>
void visitFields(KeyBufferState& r, Visitor& v) {
    v.field("bufferReady", r.bufferReady);
    v.field("bufferCapacity", r.bufferCapacity);
}

// Computes the capacity from the buffer's start and end words.
void initKeyBuffer();

inline void ensureKeyBuffer() {
    if (keyBufferState.bufferReady == 0) {
        initKeyBuffer();
    }
}

}  // namespace pcscreen
