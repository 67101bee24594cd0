#include "demo/app/demo_popups.h"

#include <pcscreen/toolkit.h>

#include "demo/app/demo_input.h"

namespace pcscreen::demo {

namespace {

constexpr int16_t messageRows = 6;
constexpr int16_t messageColumns = 64;

const char* const helpLines[] = {
    "Menu: Up, Down and Enter or a click open a list.",
    "List: Up, Down, PgUp, PgDn, Home, End move the bar;",
    "letters find a record (a word of its row begins",
    "with them), Backspace takes one back. Enter or a",
    "double click opens the record, Ins adds one, Del",
    "deletes it, Esc goes back.",
    "Record: Enter, Tab and Up move between the fields,",
    "PgDn or Ctrl-W keeps it, Esc leaves it alone; F2",
    "lists the landlords or properties to choose from.",
    "Each change is saved at once. The time shows after",
    "a few seconds without keys; Alt-C abandons all.",
    "",
    "              Press any key to go on",
};
constexpr int16_t helpCount = sizeof helpLines / sizeof helpLines[0];
constexpr int16_t helpWidth = 52;
// The deepest the popups go: a form, a pick list or a message over it, and the help on top.
ScreenCell pool[2800];
uint16_t poolUsed = 0;
bool helpOpen = false;

struct TextSize {
    int16_t lines;
    int16_t width;
};

TextSize sizeOf(const char* text) {
    TextSize size{1, 0};
    int16_t width = 0;
    for (const char* at = text; *at != 0; ++at) {
        if (*at == '\n') {
            ++size.lines;
            width = 0;
        } else if (++width > size.width && width <= messageColumns) {
            size.width = width;
        }
    }
    return size;
}

// A popup of the given inside, centred.
Popup centredPopup(int16_t lines, int16_t width, const char* title, int16_t attribute) {
    const ScreenGeometry screen = screenGeometry();
    Popup popup;
    popup.top = static_cast<int16_t>((screen.rows - lines - 2) / 2);
    popup.left = static_cast<int16_t>((screen.columns - width - 4) / 2);
    popup.bottom = static_cast<int16_t>(popup.top + lines + 1);
    popup.right = static_cast<int16_t>(popup.left + width + 3);
    popup.title = title;
    popup.attribute = attribute;
    return popup;
}

void writeLines(const Popup& popup, const char* text, int16_t attribute) {
    MousePointerHidden hidden;
    int16_t row = static_cast<int16_t>(popup.top + 1);
    char line[messageColumns + 1];
    int16_t n = 0;
    for (const char* at = text;; ++at) {
        if (*at == '\n' || *at == 0) {
            line[n] = 0;
            writeText(row++, static_cast<int16_t>(popup.left + 2), line, attribute);
            n = 0;
            if (*at == 0) {
                break;
            }
        } else if (n < messageColumns) {
            line[n++] = *at;
        }
    }
}

bool inside(const Popup& popup, const Event& input) {
    return input.mouse.row >= popup.top && input.mouse.row <= popup.bottom &&
           input.mouse.column >= popup.left && input.mouse.column <= popup.right;
}

}  // namespace

bool openPooled(Popup& popup) {
    const uint16_t cells = popupCells(popup.top, popup.left, popup.bottom, popup.right);
    if (cells > sizeof pool / sizeof pool[0] - poolUsed) {
        return false;
    }
    popup.buffer = pool + poolUsed;
    popup.bufferCells = cells;
    if (openPopup(popup) == 0) {
        return false;
    }
    poolUsed = static_cast<uint16_t>(poolUsed + cells);
    return true;
}

void closePooled(Popup& popup) {
    closePopup(popup);
    poolUsed = static_cast<uint16_t>(popup.buffer - pool);
}

bool tell(const char* text, const char* title) {
    const TextSize size = sizeOf(text);
    const int16_t attribute = colourToAttribute("N/W");
    Popup popup = centredPopup(size.lines, size.width, title, attribute);
    if (size.lines > messageRows || !openPooled(popup)) {
        return true;
    }
    writeLines(popup, text, attribute);
    Event input;
    const bool going = nextInput(input);
    if (going) {
        closePooled(popup);
    }
    return going;
}

int16_t askYesNo(const char* text, const char* title) {
    const TextSize size = sizeOf(text);
    const int16_t attribute = colourToAttribute("N/W");
    const int16_t selected = colourToAttribute("W+/B");
    const int16_t width = size.width < 16 ? int16_t{16} : size.width;
    Popup popup = centredPopup(static_cast<int16_t>(size.lines + 2), width, title, attribute);
    if (size.lines > messageRows - 2 || !openPooled(popup)) {
        return -1;
    }
    writeLines(popup, text, attribute);
    const int16_t buttonRow = static_cast<int16_t>(popup.bottom - 1);
    const int16_t yesColumn = static_cast<int16_t>((popup.left + popup.right) / 2 - 7);
    const int16_t noColumn = static_cast<int16_t>(yesColumn + 9);
    int16_t choice = 0;
    for (;;) {
        {
            MousePointerHidden hidden;
            writeText(buttonRow, yesColumn, " Yes ", choice == 0 ? selected : attribute);
            writeText(buttonRow, noColumn, " No ", choice == 1 ? selected : attribute);
        }
        Event input;
        if (!nextInput(input)) {
            return questionStopped;
        }
        int16_t chosen = -2;
        switch (input.key) {
        case key::left:
        case key::right:
        case key::tab:
        case key::shiftTab:
            choice = static_cast<int16_t>(1 - choice);
            break;
        case 'y':
        case 'Y':
            chosen = 0;
            break;
        case 'n':
        case 'N':
            chosen = 1;
            break;
        case key::enter:
            chosen = choice;
            break;
        case key::esc:
            chosen = -1;
            break;
        case 0:
            if (input.mouse.row == buttonRow && input.mouse.column >= yesColumn &&
                input.mouse.column < yesColumn + 5) {
                chosen = 0;
            } else if (input.mouse.row == buttonRow && input.mouse.column >= noColumn &&
                       input.mouse.column < noColumn + 4) {
                chosen = 1;
            } else if (!inside(popup, input)) {
                chosen = -1;
            }
            break;
        default:
            break;
        }
        if (chosen != -2) {
            closePooled(popup);
            return chosen;
        }
    }
}

void showHelp() {
    if (helpOpen) {
        return;
    }
    const int16_t attribute = colourToAttribute("N/W");
    Popup popup = centredPopup(static_cast<int16_t>(helpCount + 2), helpWidth, " Help ", attribute);
    if (!openPooled(popup)) {
        return;
    }
    helpOpen = true;
    {
        MousePointerHidden hidden;
        int16_t row = static_cast<int16_t>(popup.top + 2);
        for (const char* line : helpLines) {
            writeText(row++, static_cast<int16_t>(popup.left + 2), line, attribute);
        }
    }
    Event input;
    if (nextInput(input)) {
        closePooled(popup);
    }
    helpOpen = false;
}

}  // namespace pcscreen::demo
