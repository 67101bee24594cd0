// Host back end of the platform primitives: the memory and devices of the virtual PC.
// Kept freestanding, because the core modules include it.
//
// Memory is 1 MiB + 64 KiB so that every segment:offset pair, FFFF:FFFF included, lands inside
// it. An observer, when installed, sees every access before it happens: the virtual PC uses it
// for its store log, its guard and its keyboard interrupt injection. Without one, a store is a
// plain store.
#pragma once

#include <stdint.h>

namespace pcscreen::platform {

enum class Access : uint8_t {
    readByte,
    readWord,
    writeByte,
    writeWord,
    portIn,
    portOut,
    interrupt,
    disableInterrupts,
    enableInterrupts,
};

namespace host {

constexpr uint32_t memorySize = 0x110000;
extern uint8_t memory[memorySize];

class Observer {
public:
    // address: segment:offset for memory, the port for port accesses, the interrupt number
    // (in offset) for service calls; value: what a write stores.
    virtual void access(Access kind, uint16_t segment, uint16_t offset, uint16_t value) = 0;
    // A block store of count words of one value, from offset on and wrapping inside the
    // segment: the observer stores them, seeing each word as access would; by default one
    // access and one store a word.
    virtual void storeWords(uint16_t segment, uint16_t offset, uint16_t value, uint16_t count);

protected:
    ~Observer() = default;
};

extern Observer* observer;
extern bool interruptFlag;

uint8_t portIn(uint16_t port);
void portOut(uint16_t port, uint8_t value);
void interruptService(uint8_t number, Registers& registers);

inline uint32_t linear(uint16_t segment, uint16_t offset) {
    return (static_cast<uint32_t>(segment) << 4) + offset;
}

// The byte at segment:offset. The segment's base is formed apart from the offset, so that a
// loop over one segment keeps the base in a register and adds only the offset per access.
inline uint8_t* byteAt(uint16_t segment, uint16_t offset) {
    return &memory[static_cast<uint32_t>(segment) << 4] + offset;
}

// Out of line, so that the writers' loops keep only a test of the observer pointer and not
// the registers of a call.
[[gnu::noinline, gnu::cold]] void notifyObserver(Access kind, uint16_t segment, uint16_t offset,
                                                 uint16_t value);

// Word and block stores seen by the observer: each word notified first, then stored. Out of
// line, so that a lone store without an observer (a box's edge cell) keeps no registers for
// the call. Byte stores keep the inline test: their loops come out shorter that way.
[[gnu::noinline, gnu::cold]] void pokeWordObserved(uint16_t segment, uint16_t offset,
                                                   uint16_t value);
[[gnu::noinline, gnu::cold]] void storeWordsObserved(uint16_t segment, uint16_t offset,
                                                     uint16_t value, uint16_t count);

inline void notify(Access kind, uint16_t segment, uint16_t offset, uint16_t value = 0) {
    if (__builtin_expect(observer != nullptr, 0)) {
        notifyObserver(kind, segment, offset, value);
    }
}

// A word at offset FFFFh takes its high byte from offset 0 of the same segment. Any other word
// is one little-endian access, as on the PC.
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the host back end stores words as the PC does");
inline uint16_t loadWord(uint16_t segment, uint16_t offset) {
    if (offset != 0xFFFF) {
        uint16_t word;
        __builtin_memcpy(&word, byteAt(segment, offset), 2);
        return word;
    }
    return makeWord(*byteAt(segment, 0), *byteAt(segment, offset));
}

inline void storeWord(uint16_t segment, uint16_t offset, uint16_t value) {
    if (offset != 0xFFFF) {
        __builtin_memcpy(byteAt(segment, offset), &value, 2);
        return;
    }
    *byteAt(segment, offset) = static_cast<uint8_t>(value);
    *byteAt(segment, 0) = static_cast<uint8_t>(value >> 8);
}

inline void Observer::storeWords(uint16_t segment, uint16_t offset, uint16_t value,
                                 uint16_t count) {
    for (; count != 0; --count, offset = static_cast<uint16_t>(offset + 2)) {
        access(Access::writeWord, segment, offset, value);
        storeWord(segment, offset, value);
    }
}

}  // namespace host

inline uint8_t peekByte(uint16_t segment, uint16_t offset) {
    host::notify(Access::readByte, segment, offset);
    return *host::byteAt(segment, offset);
}

inline uint16_t peekWord(uint16_t segment, uint16_t offset) {
    host::notify(Access::readWord, segment, offset);
    return host::loadWord(segment, offset);
}

inline void pokeByte(uint16_t segment, uint16_t offset, uint8_t value) {
    host::notify(Access::writeByte, segment, offset, value);
    *host::byteAt(segment, offset) = value;
}

inline void pokeWord(uint16_t segment, uint16_t offset, uint16_t value) {
    if (__builtin_expect(host::observer != nullptr, 0)) {
        host::pokeWordObserved(segment, offset, value);
        return;
    }
    host::storeWord(segment, offset, value);
}

inline void storeWords(uint16_t segment, uint16_t offset, uint16_t value, uint16_t count) {
    if (__builtin_expect(host::observer != nullptr, 0)) {
        host::storeWordsObserved(segment, offset, value, count);
        return;
    }
    if (static_cast<uint32_t>(offset) + 2u * count <= 0x10000u) {
        // No wrap inside the segment: one straight run, stored 16 bytes at a time as a string
        // store would; the last 16 bytes may overlap the ones before, as every cell is the same.
        using EightCells = uint16_t __attribute__((vector_size(16)));
        const EightCells eight = EightCells{} + value;
        uint8_t* cell = host::byteAt(segment, offset);
        uint8_t* const end = cell + 2u * count;
        if (count >= 8) {
            // Leaves 1 to 32 bytes for the last two stores.
            for (uint32_t blocks = (2u * count - 1) / 32; blocks != 0; --blocks, cell += 32) {
                __builtin_memcpy(cell, &eight, 16);
                __builtin_memcpy(cell + 16, &eight, 16);
            }
            if (end - cell > 16) {
                __builtin_memcpy(cell, &eight, 16);
            }
            __builtin_memcpy(end - 16, &eight, 16);
            return;
        }
        for (; cell != end; cell += 2) {
            __builtin_memcpy(cell, &value, 2);
        }
        return;
    }
    for (; count != 0; --count, offset = static_cast<uint16_t>(offset + 2)) {
        host::storeWord(segment, offset, value);
    }
}

inline uint8_t inPort(Port port) {
    host::notify(Access::portIn, 0, port);
    return host::portIn(port);
}

inline void outPort(Port port, uint8_t value) {
    host::notify(Access::portOut, 0, port, value);
    host::portOut(port, value);
}

inline void callInterrupt(uint8_t number, Registers& registers) {
    host::notify(Access::interrupt, 0, number, registers.ax);
    host::interruptService(number, registers);
}

inline void disableInterrupts() {
    host::notify(Access::disableInterrupts, 0, 0);
    host::interruptFlag = false;
}

inline void enableInterrupts() {
    host::notify(Access::enableInterrupts, 0, 0);
    host::interruptFlag = true;
}

}  // namespace pcscreen::platform
