#include "host/cli/function_list.h"

namespace pcscreen::cli {

// [name] is optional: left out or NIL, the parameter takes its default.
const char* const functionList =
    R"(CLS([colour], [text]) -> NIL: fills the screen with spaces, one character or a repeated text
PRINT(row, col, text, [colour], [width], [start]) -> NIL: writes text, or a field of width cells
SETSNOW([on]) -> number: waits for retrace before each store when on; returns the old setting
BOX(top, left, bottom, right, [frame], [colour], [shadowPosition, shadowColour], [shadowCharacters]) -> NIL: a framed box
BOXFRAME(frame) -> NIL: sets the frame characters of later boxes
BOXTITLE(text, [placement], [colour]) -> NIL: sets the title of later boxes
MAKESHADOW(top, left, bottom, right) -> NIL: a drop shadow beside a rectangle
SETSHADOW([on]) -> logical: switches shadows on or off; returns the old state
SHADOWTYPE([position], [colour], [characters]) -> NIL: where shadows fall and how they look
STANDARD([colour]) -> number: sets the colour used when a call gives none; returns the old one
ATOATTR(colours) -> number: the attribute of a colour string such as "W/B"
__NSTUFF(key) -> NIL: puts a key code into the BIOS keyboard buffer
NSTUFFSTR(text) -> number: puts the characters of a text into the keyboard buffer; returns how many
KEYPASS() -> number: reads a waiting key without waiting; 0 when none
ISMOUSE() -> logical: whether a mouse driver is installed
M_CSRON() -> logical: shows the mouse cursor
M_CSROFF() -> logical: hides the mouse cursor
_ISBUTTON([buttons]) -> logical: whether exactly these buttons are down (1 left, 2 right, 4 middle)
M_INROW() -> number: the text row of the last mouse position recorded; -1 when none
M_INCOL() -> number: the text column of the last mouse position recorded; -1 when none
)";

}  // namespace pcscreen::cli
