// The message box and the question: a popup laid out around its text and buttons, centred.
#include "include/pcscreen/key_codes.h"
#include "include/pcscreen/pcscreen.h"
#include "include/pcscreen/popups.h"
#include "include/pcscreen/text.h"

namespace pcscreen {

namespace {

constexpr uint16_t lineSize = 256;
constexpr int16_t buttonGap = 2;

struct Layout {
    int16_t top;
    int16_t left;
    int16_t bottom;
    int16_t right;
    int16_t buttonsRow;   // the row of the buttons
    int16_t buttonsLeft;  // the column of the first
};

// A button shows as its text with a space either side.
int16_t buttonWidth(const char* button) {
    return static_cast<int16_t>(textLength(button) + 2);
}

int16_t buttonsWidth(const char* const* buttons, uint8_t count) {
    int16_t width = 0;
    for (uint8_t i = 0; i < count; ++i) {
        width = static_cast<int16_t>(width + buttonWidth(buttons[i]) + (i > 0 ? buttonGap : 0));
    }
    return width;
}

Layout layOut(const char* text, const char* title, const char* const* buttons, uint8_t count) {
    int16_t lines = 1;
    int16_t widest = 0;
    int16_t length = 0;
    for (const char* p = text != nullptr ? text : ""; *p != 0; ++p) {
        if (*p == '\n') {
            ++lines;
            length = 0;
        } else if (++length > widest) {
            widest = length;
        }
    }
    const int16_t buttonRow = buttonsWidth(buttons, count);
    const int16_t titled = static_cast<int16_t>(textLength(title) + 2);
    int16_t inner = widest > buttonRow ? widest : buttonRow;
    inner = inner > titled ? inner : titled;
    const int16_t width = static_cast<int16_t>(inner + 4);
    const int16_t height = static_cast<int16_t>(lines + 2 + (count > 0 ? 2 : 0));
    const ScreenGeometry g = screenGeometry();
    Layout l;
    l.top = static_cast<int16_t>((g.rows - height) / 2);
    l.left = static_cast<int16_t>((g.columns - width) / 2);
    l.bottom = static_cast<int16_t>(l.top + height - 1);
    l.right = static_cast<int16_t>(l.left + width - 1);
    l.buttonsRow = static_cast<int16_t>(l.bottom - 1);
    l.buttonsLeft = static_cast<int16_t>(l.left + 2 + (inner - buttonRow) / 2);
    return l;
}

void drawText(const Layout& l, const char* text, int16_t attribute) {
    char line[lineSize];
    int16_t row = static_cast<int16_t>(l.top + 1);
    const char* p = text != nullptr ? text : "";
    for (;;) {
        uint16_t n = 0;
        while (p[n] != 0 && p[n] != '\n' && n + 1 < lineSize) {
            line[n] = p[n];
            ++n;
        }
        line[n] = 0;
        writeField(row++, static_cast<int16_t>(l.left + 2), line, attribute,
                   static_cast<int16_t>(l.right - l.left - 3), 0, 1);
        p += n;
        if (*p != '\n') {
            return;
        }
        ++p;
    }
}

void drawButtons(const Layout& l, const char* const* buttons, uint8_t count, uint8_t selected,
                 int16_t attribute, int16_t selectedAttribute) {
    const MousePointerHidden hidden;
    int16_t column = l.buttonsLeft;
    for (uint8_t i = 0; i < count; ++i) {
        const int16_t a = i == selected ? selectedAttribute : attribute;
        writeText(l.buttonsRow, column, " ", a);
        writeText(l.buttonsRow, static_cast<int16_t>(column + 1), buttons[i], a);
        writeText(l.buttonsRow, static_cast<int16_t>(column + buttonWidth(buttons[i]) - 1), " ", a);
        column = static_cast<int16_t>(column + buttonWidth(buttons[i]) + buttonGap);
    }
}

// The button a click falls on, or count.
uint8_t buttonAt(const Layout& l, const char* const* buttons, uint8_t count, const MouseEvent& e) {
    int16_t column = l.buttonsLeft;
    for (uint8_t i = 0; i < count; ++i) {
        if (e.row == l.buttonsRow && e.column >= column &&
            e.column < column + buttonWidth(buttons[i])) {
            return i;
        }
        column = static_cast<int16_t>(column + buttonWidth(buttons[i]) + buttonGap);
    }
    return count;
}

uint8_t lowerCase(uint8_t c) {
    return c >= 'A' && c <= 'Z' ? static_cast<uint8_t>(c - 'A' + 'a') : c;
}

Popup popupFor(const Layout& l, const char* title, int16_t attribute, ScreenCell* buffer,
               uint16_t cells) {
    Popup p;
    p.top = l.top;
    p.left = l.left;
    p.bottom = l.bottom;
    p.right = l.right;
    p.title = title;
    p.attribute = attribute;
    p.buffer = buffer;
    p.bufferCells = cells;
    return p;
}

bool isClick(const MouseEvent& e) {
    return e.kind == MouseEventKind::click || e.kind == MouseEventKind::doubleClick;
}

}  // namespace

uint16_t messageCells(const char* text, const char* title, const char* const* buttons,
                      uint8_t buttonCount) {
    const Layout l = layOut(text, title, buttons, buttonCount);
    return popupCells(l.top, l.left, l.bottom, l.right);
}

int16_t messageBox(const char* text, const char* title, int16_t attribute, ScreenCell* buffer,
                   uint16_t bufferCells, MouseTracker& mouse) {
    const Layout l = layOut(text, title, nullptr, 0);
    Popup p = popupFor(l, title, attribute, buffer, bufferCells);
    if (openPopup(p) == 0) {
        return -1;
    }
    {
        const MousePointerHidden hidden;
        drawText(l, text, attribute);
    }
    int16_t key = 0;
    for (;;) {
        const ToolInput input = readToolInput(mouse);
        if (input.key != 0 || isClick(input.mouse)) {
            key = input.key;
            break;
        }
    }
    closePopup(p);
    return key;
}

int16_t askQuestion(const char* text, const char* title, const char* const* buttons,
                    uint8_t buttonCount, int16_t attribute, int16_t selectedAttribute,
                    ScreenCell* buffer, uint16_t bufferCells, MouseTracker& mouse) {
    const Layout l = layOut(text, title, buttons, buttonCount);
    Popup p = popupFor(l, title, attribute, buffer, bufferCells);
    if (buttonCount == 0 || openPopup(p) == 0) {
        return -1;
    }
    {
        const MousePointerHidden hidden;
        drawText(l, text, attribute);
    }
    uint8_t selected = 0;
    int16_t chosen = -2;
    while (chosen == -2) {
        drawButtons(l, buttons, buttonCount, selected, attribute, selectedAttribute);
        const ToolInput input = readToolInput(mouse);
        if (input.key == 0) {
            const uint8_t at =
                isClick(input.mouse) ? buttonAt(l, buttons, buttonCount, input.mouse) : buttonCount;
            chosen = at < buttonCount ? at : -2;
            continue;
        }
        switch (input.key) {
        case key::esc:
            chosen = -1;
            break;
        case key::enter:
            chosen = selected;
            break;
        case key::left:
        case key::shiftTab:
            selected = static_cast<uint8_t>(selected == 0 ? buttonCount - 1 : selected - 1);
            break;
        case key::right:
        case key::tab:
            selected = static_cast<uint8_t>(selected + 1 == buttonCount ? 0 : selected + 1);
            break;
        default:
            for (uint8_t i = 0; i < buttonCount; ++i) {
                if (input.key > ' ' && input.key <= 255 &&
                    lowerCase(static_cast<uint8_t>(buttons[i][0])) ==
                        lowerCase(static_cast<uint8_t>(input.key))) {
                    chosen = i;
                    break;
                }
            }
        }
    }
    closePopup(p);
    return chosen;
}

}  // namespace pcscreen
