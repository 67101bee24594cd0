/*
 * Puts keystrokes into the BIOS keyboard buffer as if they had been typed, and looks at the newest
 * one waiting there. The buffer is a ring of words: keys are taken at the head and added at the
 * tail, and the two are equal when it is empty. stuffKey makes every store, and the other stuffing
 * calls go through it. stuffUnlessNewest first converts a script code with toBiosWord and compares
 * it with newestKeyWord.
 */
#include "core/keyboard/key_stuffing.h"

#include "core/keyboard/key_buffer_state.h"
#include "core/keyboard/key_driver_state.h"
#include "platform/bios_data.h"
#include "platform/platform.h"

namespace pcscreen {
namespace {

using platform::peekWord;
using platform::pokeWord;

constexpr uint16_t extendedBase = 256;

// A slot is a whole word inside [start, end) at an even distance from start.
bool isSlot(uint16_t offset, uint16_t start, uint16_t end) {
    return offset >= start && offset < end && static_cast<uint16_t>(end - offset) >= 2 &&
           ((offset - start) & 1) == 0;
}

// Head and tail words that point elsewhere would send the store outside the ring, or let the
// wrap test miss the end for good.
bool ringIsSound(uint16_t start, uint16_t end, uint16_t head, uint16_t tail) {
    return ((end - start) & 1) == 0 && isSlot(head, start, end) && isSlot(tail, start, end);
}

}  // namespace

KeyBufferState keyBufferState;

void initKeyBuffer() {
    const uint16_t start = platform::peekWord(bios::dataSegment, bios::keyBufferStart);
    const uint16_t end = platform::peekWord(bios::dataSegment, bios::keyBufferEnd);
    keyBufferState.bufferReady = 1;
    // A ring from 1Eh to 3Eh has 32 bytes, so 16 slots, and holds 15 keystrokes.
    keyBufferState.bufferCapacity =
        static_cast<uint16_t>((static_cast<uint16_t>(end - start) >> 1) - 1);
}

int16_t stuffKey(int16_t character, int16_t scan) {
    ensureKeyBuffer();
    const uint16_t word =
        platform::makeWord(static_cast<uint8_t>(scan), static_cast<uint8_t>(character));
    // The keyboard interrupt appends at the same tail: the full test, the store and the tail
    // update must see one ring.
    platform::disableInterrupts();
    const uint16_t start = peekWord(bios::dataSegment, bios::keyBufferStart);
    const uint16_t end = peekWord(bios::dataSegment, bios::keyBufferEnd);
    const uint16_t head = peekWord(bios::dataSegment, bios::keyBufferHead);
    const uint16_t tail = peekWord(bios::dataSegment, bios::keyBufferTail);
    uint16_t next = static_cast<uint16_t>(tail + 2);
    // In that ring a tail of 3Ch moves on to 3Eh, which is the end, and so wraps to 1Eh.
    if (next == end) {
        next = start;
    }
    // If next equals head the ring is full: moving the tail there would make it look empty and
    // lose every waiting key. This exit must turn interrupts on again too.
    if (!ringIsSound(start, end, head, tail) || next == head) {
        platform::enableInterrupts();
        return 0;
    }
    pokeWord(bios::dataSegment, tail, word);
    pokeWord(bios::dataSegment, bios::keyBufferTail, next);
    platform::enableInterrupts();
    return 1;
}

int16_t stuffWord(BiosKeyWord word) {
    return stuffKey(static_cast<uint8_t>(word), static_cast<uint8_t>(word >> 8));
}

int16_t stuffString(const char* text) {
    ensureKeyBuffer();
    if (text == nullptr) {
        return 0;
    }
    const uint16_t limit = keyBufferState.bufferCapacity;
    uint16_t n = 0;
    // Stops at the first character that does not fit, so the result is the number stored. The
    // limit also ends the loop when keys are being taken out meanwhile.
    while (n != limit && text[n] != '\0' && stuffKey(static_cast<uint8_t>(text[n]), 0) != 0) {
        ++n;
    }
    return static_cast<int16_t>(n);
}

BiosKeyWord newestKeyWord() {
    ensureKeyBuffer();
    const uint16_t head = peekWord(bios::dataSegment, bios::keyBufferHead);
    const uint16_t tail = peekWord(bios::dataSegment, bios::keyBufferTail);
    if (head == tail) {
        return 0;
    }
    const uint16_t start = peekWord(bios::dataSegment, bios::keyBufferStart);
    // The newest word lies just below the tail; with the tail at the start of the ring, it is in
    // the last slot, below the end.
    const uint16_t slot = tail == start ? peekWord(bios::dataSegment, bios::keyBufferEnd) : tail;
    return peekWord(bios::dataSegment, static_cast<uint16_t>(slot - 2));
}

BiosKeyWord toBiosWord(int16_t code) {
    const KeyTranslation& table = keyDriverState.KeyTranslationTable;
    const int16_t count = searchedPairs(table);
    int16_t value = code;
    for (int16_t i = 0; i < count; ++i) {
        // Searches the table in reverse, from script code to key code. The first match wins, and a
        // code without a pair is used as it is.
        if (table.pairs[i].scriptCode == code) {
            value = table.pairs[i].keyCode;
            break;
        }
    }
    if (static_cast<uint16_t>(value) < extendedBase) {
        return static_cast<uint16_t>(value);
    }
    // 256 + scan becomes scan x 256: the word of an extended key, character 0.
    const uint16_t w = static_cast<uint16_t>(value - extendedBase);
    // Code 328 leaves 48h and gives the word 4800h.
    return platform::makeWord(static_cast<uint8_t>(w), static_cast<uint8_t>(w >> 8));
}

int16_t stuffUnlessNewest(int16_t code) {
    const BiosKeyWord word = toBiosWord(code);
    const BiosKeyWord newest = newestKeyWord();
    // An empty buffer reports 0, so a code whose word is 0 counts as already there and is not
    // stuffed.
    if (word == newest) {
        return static_cast<int16_t>(newest);
    }
    return stuffWord(word);
}

}  // namespace pcscreen
