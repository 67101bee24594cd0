// The compact call list that the host compiles from a script and the DOS player runs, and the
// record tags of the report that the player writes back. Shared by both sides, so freestanding.
//
// Call list: the bytes "PCL1", then set-up steps, then calls, each opened by a Step byte, ended
// by Step::end. Words are little-endian. A call is: function index (byte, into scriptSymbols),
// argument count (byte), then each argument as an Argument byte and its payload:
//   nil, logicalFalse, logicalTrue  nothing
//   number                          the word that _parni gives
//   string                          length word, the bytes, then a zero byte
//   result                          word: the number of an earlier call whose result is passed
//
// Report (text, one record a line, CR LF): "=" and the result of each call as it returns
// ("=U" NIL, "=N value", "=L 0|1"); "!" when the abort key ended the process; "W" when a
// scripted run stopped a program that polled for keys after its last one; after the last
// call "." followed by the dumps: "D depth", the deepest the stack went in bytes (hex, also
// before "!"), "B" and the BIOS data area in hex, "V segment" and the text
// video window in hex (lines of 64 bytes), "S index" and each static record's bytes in hex, in
// the order and form of static_records.h.
#pragma once

#include <stdint.h>

namespace pcscreen::dos {

constexpr char callListMagic[4] = {'P', 'C', 'L', '1'};

enum class Step : uint8_t {
    end = 0,
    setMode,           // byte: INT 10h AH=00h
    scanLines350,      // INT 10h AX=1201h BL=30h, before the mode set, for 43 rows on a VGA
    font8x8,           // INT 10h AX=1112h BL=00h: 43 rows on an EGA, 50 on a VGA
    selectPage,        // byte: INT 10h AH=05h
    resetKeyBuffer,    // empty ring at 001Eh-003Eh, as at power-on
    typeKey,           // word: appended at the tail, as the keyboard interrupt does
    mouseVectorNull,   // INT 33h vector 0000:0000
    mouseVectorIret,   // INT 33h vector at an IRET
    mousePosition,     // words x, y: INT 33h function 4
    ticks,             // words low, high: 0040:006C
    pokeByte,          // words segment, offset, then the byte
    pokeWord,          // words segment, offset, value
    call,              // a call, as above
    detectAdapter,     // reports detectAdapter() as a call result ("=N code")
    enhancedKeyboard,  // the key reader reads through INT 16h 10h/11h instead of DOS
};

enum class Argument : uint8_t {
    nil = 0,
    logicalFalse,
    logicalTrue,
    number,
    string,
    result,
};

// What the player holds at most; the host refuses larger scripts with a message.
constexpr uint16_t maxCallListBytes = 12288;
constexpr uint16_t maxCalls = 1024;
constexpr uint8_t maxArguments = 16;

}  // namespace pcscreen::dos
