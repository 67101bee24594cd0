/*
 * Collects the report in one 512-byte buffer that reportChar() fills, the other writers all ending
 * there. A full buffer is written out before the next character goes in; the rest waits for
 * reportFlush().
 */
#include "dos/runner/report.h"

#include "pcscreen/dos/program.h"

namespace pcscreen::dos {

namespace {

char buffer[512];
uint16_t used = 0;
uint16_t handle = standardOutput;

constexpr char hexDigits[] = "0123456789ABCDEF";

}  // namespace

void reportTo(uint16_t to) {
    // Text already buffered belongs to the old handle, so it goes out before the switch.
    reportFlush();
    handle = to;
}

void reportFlush() {
    if (used != 0) {
        writeFile(handle, buffer, used);
        used = 0;
    }
}

void reportChar(char c) {
    if (used == sizeof buffer) {
        reportFlush();
    }
    buffer[used++] = c;
}

void reportText(const char* text) {
    while (*text != '\0') {
        reportChar(*text++);
    }
}

void reportDecimal(int16_t value) {
    uint16_t magnitude = static_cast<uint16_t>(value);
    if (value < 0) {
        reportChar('-');
        // Negated as unsigned, so -32768 gives 32768, whose five digits just fit.
        magnitude = static_cast<uint16_t>(-magnitude);
    }
    char digits[5];
    int n = 0;
    // Digits come out lowest first, 305 as 5, 0, 3, and are sent in reverse; zero still gives one
    // digit.
    do {
        digits[n++] = static_cast<char>('0' + magnitude % 10);
        magnitude = static_cast<uint16_t>(magnitude / 10);
    } while (magnitude != 0);
    while (n != 0) {
        reportChar(digits[--n]);
    }
}

void reportHexByte(uint8_t value) {
    reportChar(hexDigits[value >> 4]);
    reportChar(hexDigits[value & 15]);
}

void reportHexWord(uint16_t value) {
    reportHexByte(static_cast<uint8_t>(value >> 8));
    reportHexByte(static_cast<uint8_t>(value));
}

void reportEndOfLine() {
    reportChar('\r');
    reportChar('\n');
}

}  // namespace pcscreen::dos
