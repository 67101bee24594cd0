// The message box and the question: a popup laid out around its text and buttons, centred.
#include "include/pcscreen/key_codes.h"
#include "include/pcscreen/layers.h"
#include "include/pcscreen/pcscreen.h"
#include "include/pcscreen/popups.h"
#include "include/pcscreen/text.h"
#include "toolkit/mouse/clicks.h"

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

// The message's layer: its box with the room a shadow may take.
void placeLayer(Message& m, const Layout& l) {
    m.layer.top = static_cast<int16_t>(l.top - 1);
    m.layer.left = static_cast<int16_t>(l.left - 2);
    m.layer.bottom = static_cast<int16_t>(l.bottom + 1);
    m.layer.right = static_cast<int16_t>(l.right + 2);
}

void drawLayer(void* message) {
    drawMessage(*static_cast<Message*>(message));
}

StepResult stepOne(void* message, const Event& event) {
    return stepMessage(*static_cast<Message*>(message), event);
}

StepResult choose(uint8_t index, int16_t key, Message& m) {
    m.selected = index;
    return {StepOutcome::finished, key};
}

StepResult stepButtons(Message& m, const Event& e) {
    const uint8_t count = m.buttonCount;
    if (e.kind == EventKind::mouse) {
        const Layout l = layOut(m.text, m.title, m.buttons, count);
        const uint8_t at =
            toolkit::isClick(e.mouse) ? buttonAt(l, m.buttons, count, e.mouse) : count;
        return at < count ? choose(at, 0, m) : StepResult{StepOutcome::ignored, 0};
    }
    switch (e.key) {
    case key::esc:
        return {StepOutcome::finished, e.key};
    case key::enter:
        return choose(m.selected, e.key, m);
    case key::left:
    case key::shiftTab:
        m.selected = static_cast<uint8_t>(m.selected == 0 ? count - 1 : m.selected - 1);
        return {StepOutcome::taken, e.key};
    case key::right:
    case key::tab:
        m.selected = static_cast<uint8_t>(m.selected + 1 >= count ? 0 : m.selected + 1);
        return {StepOutcome::taken, e.key};
    default:
        break;
    }
    for (uint8_t i = 0; i < count; ++i) {
        if (e.key > ' ' && e.key <= 255 &&
            lowerCase(static_cast<uint8_t>(m.buttons[i][0])) ==
                lowerCase(static_cast<uint8_t>(e.key))) {
            return choose(i, e.key, m);
        }
    }
    return {StepOutcome::ignored, e.key};
}

}  // namespace

void drawMessage(Message& m) {
    const Layout l = layOut(m.text, m.title, m.buttons, m.buttonCount);
    placeLayer(m, l);
    const MousePointerHidden hidden;
    drawTitledBox(l.top, l.left, l.bottom, l.right, m.title, m.attribute);
    drawText(l, m.text, m.attribute);
    if (m.buttonCount > 0) {
        drawButtons(l, m.buttons, m.buttonCount, m.selected, m.attribute, m.selectedAttribute);
    }
}

StepResult stepMessage(Message& m, const Event& e) {
    if (e.kind != EventKind::key && e.kind != EventKind::mouse) {
        return {StepOutcome::ignored, 0};
    }
    if (m.buttonCount > 0) {
        if (m.selected >= m.buttonCount) {
            m.selected = 0;
        }
        return stepButtons(m, e);
    }
    if (e.kind == EventKind::key || toolkit::isClick(e.mouse)) {
        return {StepOutcome::finished, e.kind == EventKind::key ? e.key : int16_t{0}};
    }
    return {StepOutcome::ignored, 0};
}

uint16_t messageCells(const Message& m) {
    const Layout l = layOut(m.text, m.title, m.buttons, m.buttonCount);
    return popupCells(l.top, l.left, l.bottom, l.right);
}

int16_t openMessage(Message& m, ScreenCell* buffer, uint16_t bufferCells) {
    placeLayer(m, layOut(m.text, m.title, m.buttons, m.buttonCount));
    m.layer.draw = drawLayer;
    m.layer.context = &m;
    m.layer.buffer = buffer;
    m.layer.bufferCells = bufferCells;
    return pushLayer(m.layer);
}

void closeMessage(Message& m) {
    popLayer(m.layer);
}

StepResult showMessage(Message& m, const InputSource& input, ScreenCell* buffer,
                       uint16_t bufferCells) {
    if (openMessage(m, buffer, bufferCells) == 0) {
        return {StepOutcome::refused, 0};
    }
    const StepResult result = run({&m, drawLayer, stepOne}, input);
    closeMessage(m);
    return result;
}

uint16_t messageCells(const char* text, const char* title, const char* const* buttons,
                      uint8_t buttonCount) {
    const Layout l = layOut(text, title, buttons, buttonCount);
    return popupCells(l.top, l.left, l.bottom, l.right);
}

int16_t messageBox(const char* text, const char* title, int16_t attribute, ScreenCell* buffer,
                   uint16_t bufferCells, const InputSource& input) {
    Message m;
    m.text = text;
    m.title = title;
    m.attribute = attribute;
    const StepResult result = showMessage(m, input, buffer, bufferCells);
    return result.outcome == StepOutcome::finished ? result.key : -1;
}

int16_t askQuestion(const char* text, const char* title, const char* const* buttons,
                    uint8_t buttonCount, int16_t attribute, int16_t selectedAttribute,
                    ScreenCell* buffer, uint16_t bufferCells, const InputSource& input) {
    if (buttonCount == 0) {
        return -1;
    }
    Message m;
    m.text = text;
    m.title = title;
    m.attribute = attribute;
    m.buttons = buttons;
    m.buttonCount = buttonCount;
    m.selectedAttribute = selectedAttribute;
    const StepResult result = showMessage(m, input, buffer, bufferCells);
    if (result.outcome != StepOutcome::finished || result.key == key::esc) {
        return -1;
    }
    return m.selected;
}

}  // namespace pcscreen
