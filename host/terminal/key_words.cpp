#include "host/terminal/key_words.h"

#include <array>

namespace pcscreen::terminal {

namespace {

struct AsciiKey {
    uint8_t scan;
    bool shifted;  // typed with Shift on a US keyboard
};

// Scan codes of the printable characters 20h-7Eh on a US keyboard.
constexpr std::array<AsciiKey, 95> asciiKeys = {{
    {0x39, false}, {0x02, true},  {0x28, true},  {0x04, true},   // space ! " #
    {0x05, true},  {0x06, true},  {0x08, true},  {0x28, false},  // $ % & '
    {0x0A, true},  {0x0B, true},  {0x09, true},  {0x0D, true},   // ( ) * +
    {0x33, false}, {0x0C, false}, {0x34, false}, {0x35, false},  // , - . /
    {0x0B, false}, {0x02, false}, {0x03, false}, {0x04, false},  // 0 1 2 3
    {0x05, false}, {0x06, false}, {0x07, false}, {0x08, false},  // 4 5 6 7
    {0x09, false}, {0x0A, false}, {0x27, true},  {0x27, false},  // 8 9 : ;
    {0x33, true},  {0x0D, false}, {0x34, true},  {0x35, true},   // < = > ?
    {0x03, true},  {0x1E, true},  {0x30, true},  {0x2E, true},   // @ A B C
    {0x20, true},  {0x12, true},  {0x21, true},  {0x22, true},   // D E F G
    {0x23, true},  {0x17, true},  {0x24, true},  {0x25, true},   // H I J K
    {0x26, true},  {0x32, true},  {0x31, true},  {0x18, true},   // L M N O
    {0x19, true},  {0x10, true},  {0x13, true},  {0x1F, true},   // P Q R S
    {0x14, true},  {0x16, true},  {0x2F, true},  {0x11, true},   // T U V W
    {0x2D, true},  {0x15, true},  {0x2C, true},  {0x1A, false},  // X Y Z [
    {0x2B, false}, {0x1B, false}, {0x07, true},  {0x0C, true},   // \ ] ^ _
    {0x29, false}, {0x1E, false}, {0x30, false}, {0x2E, false},  // ` a b c
    {0x20, false}, {0x12, false}, {0x21, false}, {0x22, false},  // d e f g
    {0x23, false}, {0x17, false}, {0x24, false}, {0x25, false},  // h i j k
    {0x26, false}, {0x32, false}, {0x31, false}, {0x18, false},  // l m n o
    {0x19, false}, {0x10, false}, {0x13, false}, {0x1F, false},  // p q r s
    {0x14, false}, {0x16, false}, {0x2F, false}, {0x11, false},  // t u v w
    {0x2D, false}, {0x15, false}, {0x2C, false}, {0x1A, true},   // x y z {
    {0x2B, true},  {0x1B, true},  {0x29, true},                  // | } ~
}};
static_assert(asciiKeys.size() == 0x7F - 0x20);

constexpr uint8_t backspaceScan = 0x0E;
constexpr uint8_t tabScan = 0x0F;
constexpr uint8_t enterScan = 0x1C;
constexpr uint8_t escScan = 0x01;
constexpr uint8_t altTabScan = 0xA5;

constexpr uint16_t word(uint8_t scan, uint8_t character) {
    return static_cast<uint16_t>((scan << 8) | character);
}

// Ctrl with the letter of a control character 01h-1Ah.
uint8_t letterScan(uint8_t controlChar) {
    return asciiKeys['a' + controlChar - 1 - 0x20].scan;
}

// Cursor and editing keys: plain (Shift gives the same), Ctrl, Alt.
struct EditingScans {
    uint8_t plain, ctrl, alt;
};
constexpr std::array<EditingScans, 10> editingScans = {{
    {0x48, 0x8D, 0x98},  // Up
    {0x50, 0x91, 0xA0},  // Down
    {0x4B, 0x73, 0x9B},  // Left
    {0x4D, 0x74, 0x9D},  // Right
    {0x47, 0x77, 0x97},  // Home
    {0x4F, 0x75, 0x9F},  // End
    {0x49, 0x84, 0x99},  // PgUp
    {0x51, 0x76, 0xA1},  // PgDn
    {0x52, 0x92, 0xA2},  // Ins
    {0x53, 0x93, 0xA3},  // Del
}};
static_assert(editingScans.size() == static_cast<size_t>(ExtendedKey::f1));

// Function keys: plain, Shift, Ctrl, Alt.
struct FunctionScans {
    uint8_t plain, shift, ctrl, alt;
};
constexpr std::array<FunctionScans, 12> functionScans = {{
    {0x3B, 0x54, 0x5E, 0x68},
    {0x3C, 0x55, 0x5F, 0x69},
    {0x3D, 0x56, 0x60, 0x6A},  // F1-F3
    {0x3E, 0x57, 0x61, 0x6B},
    {0x3F, 0x58, 0x62, 0x6C},
    {0x40, 0x59, 0x63, 0x6D},  // F4-F6
    {0x41, 0x5A, 0x64, 0x6E},
    {0x42, 0x5B, 0x65, 0x6F},
    {0x43, 0x5C, 0x66, 0x70},  // F7-F9
    {0x44, 0x5D, 0x67, 0x71},
    {0x85, 0x87, 0x89, 0x8B},
    {0x86, 0x88, 0x8A, 0x8C},  // F10-F12
}};

}  // namespace

KeyStroke plainKey(uint8_t byte) {
    if (byte >= 0x20 && byte < 0x7F) {
        const AsciiKey& k = asciiKeys[byte - 0x20];
        return {word(k.scan, byte), k.shifted ? leftShiftFlag : uint8_t{0}};
    }
    switch (byte) {
    case 0x00:  // Ctrl-@: the PC gives Ctrl-2
        return {word(0x03, 0x00), ctrlFlag};
    case 0x08:  // terminals that send ^H for Backspace
    case 0x7F:
        return {word(backspaceScan, 0x08), 0};
    case 0x09:
        return {word(tabScan, 0x09), 0};
    case 0x0A:  // Ctrl-Enter
        return {word(enterScan, 0x0A), ctrlFlag};
    case 0x0D:
        return {word(enterScan, 0x0D), 0};
    case 0x1B:
        return {word(escScan, 0x1B), 0};
    case 0x1C:
        return {word(0x2B, 0x1C), ctrlFlag};
    case 0x1D:
        return {word(0x1B, 0x1D), ctrlFlag};
    case 0x1E:
        return {word(0x07, 0x1E), ctrlFlag};
    case 0x1F:
        return {word(0x0C, 0x1F), ctrlFlag};
    default:
        break;
    }
    if (byte >= 0x01 && byte <= 0x1A) {
        return {word(letterScan(byte), byte), ctrlFlag};
    }
    return characterKey(byte);
}

KeyStroke altKey(uint8_t byte) {
    switch (byte) {
    case 0x08:
    case 0x7F:
        return {word(backspaceScan, 0), altFlag};
    case 0x09:
        return {word(altTabScan, 0), altFlag};
    case 0x0D:
        return {word(enterScan, 0), altFlag};
    case 0x1B:
        return {word(escScan, 0), altFlag};
    case ' ':
        return {word(0x39, ' '), altFlag};
    default:
        break;
    }
    if (byte >= 0x01 && byte <= 0x1A) {
        return {word(letterScan(byte), 0), static_cast<uint8_t>(altFlag | ctrlFlag)};
    }
    if (byte > 0x20 && byte < 0x7F) {
        const AsciiKey& k = asciiKeys[byte - 0x20];
        // The digit row (1 to =) has scan codes of its own with Alt: 78h-83h.
        const uint8_t scan =
            k.scan >= 0x02 && k.scan <= 0x0D ? static_cast<uint8_t>(k.scan + 0x76) : k.scan;
        return {word(scan, 0), static_cast<uint8_t>(altFlag | (k.shifted ? leftShiftFlag : 0))};
    }
    return plainKey(byte);
}

KeyStroke extendedKey(ExtendedKey key, uint8_t modifiers) {
    const bool alt = (modifiers & altFlag) != 0;
    const bool ctrl = (modifiers & ctrlFlag) != 0;
    const bool shift = (modifiers & (leftShiftFlag | 0x01)) != 0;
    const auto index = static_cast<size_t>(key);
    uint8_t scan;
    if (key < ExtendedKey::f1) {
        const EditingScans& s = editingScans[index];
        scan = alt ? s.alt : ctrl ? s.ctrl : s.plain;
    } else {
        const FunctionScans& s = functionScans[index - static_cast<size_t>(ExtendedKey::f1)];
        scan = alt ? s.alt : ctrl ? s.ctrl : shift ? s.shift : s.plain;
    }
    return {word(scan, 0), static_cast<uint8_t>(modifiers & modifierFlags)};
}

KeyStroke characterKey(uint8_t code) {
    return {code, 0};
}

}  // namespace pcscreen::terminal
