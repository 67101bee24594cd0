// pcscreen's native entry points: what a C++ program calls to draw on the PC text screen, read
// keys and watch the mouse. The same header serves every platform the library runs on: a program
// built against the host package runs it on a virtual PC (shown in a terminal or headless, see
// <pcscreen/session.h>, which must exist while these are called); a real-mode DOS program runs
// it on the machine itself.
//
// Freestanding: it needs nothing but <stdint.h>, and the library behind it allocates nothing,
// throws nothing and has no start-up or shut-down call. Each routine finds the screen (adapter,
// geometry, video memory) on first use.
//
// Conventions, throughout:
//   - rows and columns are zero-based; (0, 0) is the top-left cell;
//   - an attribute is the PC's colour byte: bits 0-2 foreground (1 blue, 2 green, 4 red), bit 3
//     intensity, bits 4-6 background, bit 7 blink; a negative one means the standard attribute
//     (see setStandardAttribute), and only its low 8 bits reach the screen;
//   - texts are zero-terminated strings of code page 437 characters;
//   - results that are flags are 1 or 0.
#pragma once

#include <stdint.h>

namespace pcscreen {

// ---- The screen ---------------------------------------------------------------------------

struct ScreenGeometry {
    int16_t rows;     // 25 on a standard colour screen
    int16_t columns;  // 80
    int16_t maxRow;   // rows - 1: the last row's number
    int16_t maxCol;   // columns - 1
};

// The geometry that every screen routine works with. Found once and kept; a host session that
// resizes the screen (the terminal was resized) makes the library find it again, so after its
// resize event read it here again before laying out the next screen.
ScreenGeometry screenGeometry();

// Fills every cell of the active page. A text of one character fills with that character, a
// longer one is laid down repeatedly from the top-left cell, a null or empty one fills with
// spaces. On the one-character fill only -2 stands for the standard attribute; the repeated fill
// takes any negative attribute for it.
void fillScreen(int16_t attribute, const char* text);

// Writes text from (row, column) on. Text runs on past the right edge into the next row and is
// cut only at the end of the screen; a column past the right edge starts in a later row, a
// negative one in an earlier row. A start beyond the end of the screen, or a null text, writes
// nothing.
void writeText(int16_t row, int16_t column, const char* text, int16_t attribute);

// Writes text into a field of width cells from (row, column), cut at the end of the screen as
// writeText is, leaving out its first skip characters (a negative skip counts as 0). When pad is
// non-zero the rest of the field is filled with spaces, and a width below 1 writes nothing; pad 0
// sets no width (65535 cells at most) and fills nothing.
void writeField(int16_t row, int16_t column, const char* text, int16_t attribute, int16_t width,
                int16_t skip, int16_t pad);

// Moves the hardware cursor of the active page; only the low 8 bits of each argument count. A row
// below the last one parks it off the screen (no cursor).
void setCursor(int16_t row, int16_t column);

// Switches the wait for horizontal retrace before each video memory access, which CGA adapters
// need against snow; returns the previous setting. A negative value only reads it, and a
// monochrome adapter (no snow) refuses the switch.
int16_t setSnowCheck(int16_t value);

// ---- Colours ------------------------------------------------------------------------------

// The attribute, 0-255, of a colour string: foreground letters, a slash, background letters, as
// in "W/B" (white on blue), "GR+/R" (yellow on red), "N/BG" (black on cyan), "W*/B" (blinking).
// Letters: N black, B blue, G green, BG cyan, R red, RB magenta, GR brown, W white; "+" bright,
// "*" blink; "U" underline (blue on colour screens), "I" inverse, "X" blank. What follows a
// second slash is ignored. A null or empty string gives 0.
int16_t colourToAttribute(const char* text);

// Sets the standard attribute, used where a call gives a negative one, when value is 0 or more
// (a negative value only reads it; the value is kept whole); returns the one held before.
// Initially 7 (white on black).
int16_t setStandardAttribute(int16_t value);

// ---- Boxes and shadows --------------------------------------------------------------------

// Frame strings: eight border characters clockwise from the top-left corner, then an optional
// fill character (none: the inside is left as it is).
inline constexpr char singleFrame[] = "\xDA\xC4\xBF\xB3\xD9\xC4\xC0\xB3";
inline constexpr char doubleFrame[] = "\xC9\xCD\xBB\xBA\xBC\xCD\xC8\xBA";
inline constexpr char singleFrameFilled[] = "\xDA\xC4\xBF\xB3\xD9\xC4\xC0\xB3 ";
inline constexpr char doubleFrameFilled[] = "\xC9\xCD\xBB\xBA\xBC\xCD\xC8\xBA ";

// Draws a framed box over the rectangle, clamped to the screen and put in order, then its drop
// shadow while shadows are on. A frame string (null keeps the last one) is kept for later boxes,
// as setBoxFrame keeps it; the title set with setBoxTitle goes into the border.
void drawBox(int16_t top, int16_t left, int16_t bottom, int16_t right, const char* frame,
             int16_t attribute);

// A box as drawBox draws it with the frame characters set now and a space fill, its title (null
// or "": none) centred in the top border in titleAttribute (negative: the box's); no setting
// changes, so that a tool can draw its own box without touching the application's frame and
// title.
void drawTitledBox(int16_t top, int16_t left, int16_t bottom, int16_t right, const char* title,
                   int16_t attribute, int16_t titleAttribute = -1);

// Sets the frame that later boxes are drawn with (see drawBox): up to nine characters replace
// the frame's positions from the top-left corner on, and positions past a shorter string stay as
// they were. Null changes nothing.
void setBoxFrame(const char* frame);

// Sets the title of later boxes (up to 130 characters; "" for none), where it goes (1 top
// centred, -1 bottom centred, 0 top and bottom left, 2 top left, -2 bottom left) and its
// attribute (negative: the standard attribute now). A null text changes nothing.
void setBoxTitle(const char* text, int16_t placement, int16_t attribute);

// Shadow directions, laid out like the numeric keypad around the box.
namespace shadow {
constexpr int16_t belowLeft = 1;
constexpr int16_t below = 2;
constexpr int16_t belowRight = 3;
constexpr int16_t left = 4;
constexpr int16_t right = 6;
constexpr int16_t aboveLeft = 7;
constexpr int16_t above = 8;
constexpr int16_t aboveRight = 9;
}  // namespace shadow

// Sets the direction and attribute of shadows (-2 for either: its default, 1 and 08h) and their
// characters: the first three bytes of characters are the character of horizontal strips, of
// vertical strips (FFh: keep the character on the screen) and, when non-zero, shadows two
// columns wide. A null characters resets direction, attribute and characters to their defaults.
void setShadowType(int16_t position, int16_t attribute, const char* characters);
// Shadow characters that keep what the screen shows, in the shadow's attribute.
inline constexpr char keepCharacters[] = "\xFF\xFF";

// Switches shadows on (1) or off (0) for drawBox; -2 only reads, any other value is kept and
// only 1 draws. Returns the previous setting.
int16_t setShadowEnabled(int16_t value);

// Draws a shadow beside the rectangle (clamped to the screen and put in order), as drawBox does,
// while shadows are on.
void drawShadow(int16_t top, int16_t left, int16_t bottom, int16_t right);

// ---- Keys ---------------------------------------------------------------------------------

// Key codes as readKeyPass returns them: a character 1-255 as itself, the keys below by their
// codes, other extended keys as 256 + their scan code.
namespace key {
constexpr int16_t home = 1;
constexpr int16_t ctrlRight = 2;
constexpr int16_t pageDown = 3;
constexpr int16_t right = 4;
constexpr int16_t up = 5;
constexpr int16_t end = 6;
constexpr int16_t del = 7;
constexpr int16_t backspace = 8;
constexpr int16_t tab = 9;
constexpr int16_t enter = 13;
constexpr int16_t pageUp = 18;
constexpr int16_t left = 19;
constexpr int16_t ins = 22;
constexpr int16_t ctrlEnd = 23;
constexpr int16_t down = 24;
constexpr int16_t ctrlLeft = 26;
constexpr int16_t esc = 27;
constexpr int16_t f1 = 28;
constexpr int16_t ctrlHome = 29;
constexpr int16_t ctrlPageDown = 30;
constexpr int16_t ctrlPageUp = 31;
constexpr int16_t f2 = -1;  // F2 to F10 count down: F10 is -9
constexpr int16_t f10 = -9;
constexpr int16_t f11 = -40;
constexpr int16_t f12 = -41;
constexpr int16_t altC = 302;  // the abort key
}  // namespace key

struct KeyPass {
    int16_t key;          // the key, or 0 when none was waiting
    uint16_t shiftState;  // the BIOS shift flags as the pass found them
    int16_t idleRan;      // 1 when the idle handler ran in this pass
};

// One pass of the key reader; it never waits. The key filter sees every key first, hot keys run
// their handlers instead of being returned, and the idle handler runs when no key came for its
// time-out. The abort key (Alt-C) ends the process from in here.
KeyPass readKeyPass();

// Non-zero swallows the key; 0 lets it pass on.
using KeyFilter = int16_t (*)(int16_t key);
// 1 keeps the key of the pass; anything else makes the pass return the replacement key.
using IdleHandler = int16_t (*)();
// Runs inside the key reader in place of returning the key; the result is ignored.
using HotKeyHandler = int16_t (*)(int16_t key);

// Installs the key filter (null removes it); returns the filter installed.
KeyFilter setKeyFilter(KeyFilter filter);

// Installs the idle handler (null removes it): it runs when no key came for timeoutTicks BIOS
// timer ticks (18.2 a second), and again each time-out after; a handler that does not return 1
// makes that pass return replacementKey. An idle period already running keeps its start. Returns
// the handler installed.
IdleHandler setIdleHandler(uint16_t timeoutTicks, IdleHandler handler, int16_t replacementKey);

// Registers handler for a key code, replacing an earlier one (null removes it), up to 32 keys;
// 1 on success, 0 when the key is new and the table is full. The cursor is put back after the
// handler.
int16_t setHotKey(int16_t key, HotKeyHandler handler);

// The BIOS timer tick count since midnight (18.2 a second, 1573040 a day), both halves read at
// the same moment.
uint32_t readBiosTicks();

// ---- Putting keys in the keyboard buffer --------------------------------------------------

// A keystroke as the BIOS keyboard buffer holds it: low byte character, high byte scan code.
using BiosKeyWord = uint16_t;

// Appends a keystroke (the low bytes of character and scan) to the BIOS keyboard buffer, as if
// typed; 1 when stored, 0 when the buffer is full or its head and tail words do not point into it.
int16_t stuffKey(int16_t character, int16_t scan);
int16_t stuffWord(BiosKeyWord word);
// Appends each character (scan code 0) until the text ends or the buffer fills; the count stored.
// A null text stores nothing.
int16_t stuffString(const char* text);
// The keystroke word of a key code (as readKeyPass returns them), to stuff with stuffWord.
BiosKeyWord toBiosWord(int16_t code);

// ---- The mouse ----------------------------------------------------------------------------

// A set of buttons: bit 0 left, bit 1 right, bit 2 middle.
using ButtonMask = uint16_t;
constexpr ButtonMask leftButton = 1;
constexpr ButtonMask rightButton = 2;
constexpr ButtonMask middleButton = 4;

// 1 when a mouse driver is installed. Looks once and keeps the answer.
int16_t mousePresent();

// Show and hide the mouse pointer; 1 with a driver, 0 without. The driver is called only when
// the pointer's state changes, so repeated calls never pile up in its show/hide counter. The
// driver saves the cell under the pointer and puts it back when the pointer moves or hides, so
// draw only while it is hidden (see MousePointerHidden), or what was drawn under it comes back as
// it was.
int16_t showMouseCursor();
int16_t hideMouseCursor();
// 1 while the library has the pointer shown.
int16_t mouseCursorVisible();

// 1 when exactly the buttons of mask are down; records the pointer's cell (mouseRow, mouseCol).
// Without a driver the recorded cell is forgotten.
int16_t testButtons(ButtonMask mask);
// The buttons down now, recording the pointer's cell, or 0; without a driver the cell is
// forgotten.
int16_t anyButtonDown();

// The cell recorded by the last button test: row and column, -1 when none was.
int16_t mouseRow();
int16_t mouseCol();

// Hides the pointer, when it is shown, for the guard's life: draw inside one.
class MousePointerHidden {
public:
    MousePointerHidden() : shown_(mouseCursorVisible() != 0) {
        if (shown_) {
            hideMouseCursor();
        }
    }
    ~MousePointerHidden() {
        if (shown_) {
            showMouseCursor();
        }
    }
    MousePointerHidden(const MousePointerHidden&) = delete;
    MousePointerHidden& operator=(const MousePointerHidden&) = delete;

private:
    bool shown_;
};

}  // namespace pcscreen
