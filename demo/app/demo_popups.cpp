#include "demo/app/demo_popups.h"

#include <pcscreen/toolkit.h>

#include "demo/app/demo_input.h"

namespace pcscreen::demo {

ScreenCell popupRoom[popupRoomCells];

namespace {

// A blank line above and below; the last line is as wide as the box's inside.
const char* const helpText =
    "\n"
    "Menu: Up, Down and Enter or a click open a list.\n"
    "List: Up, Down, PgUp, PgDn, Home, End move the bar;\n"
    "letters find a record (a word of its row begins\n"
    "with them), Backspace takes one back. Enter or a\n"
    "double click opens the record, Ins adds one, Del\n"
    "deletes it, Esc goes back.\n"
    "Record: Enter, Tab and Up move between the fields,\n"
    "PgDn or Ctrl-W keeps it, Esc leaves it alone; F2\n"
    "lists the landlords or properties to choose from.\n"
    "Each change is saved at once. The time shows after\n"
    "a few seconds without keys; Alt-C abandons all.\n"
    "\n"
    "              Press any key to go on                \n";
bool helpOpen = false;

const char* const yesNo[] = {"Yes", "No"};

void drawOne(void* message) {
    drawMessage(*static_cast<Message*>(message));
}

StepResult stepOne(void* message, const Event& event) {
    return stepMessage(*static_cast<Message*>(message), event);
}

// The message as a layer until it is finished; on a stop it stays on the screen. Finished with
// Esc and nothing shown when the room is short.
StepResult show(Message& m, ScreenCell* room, uint16_t cells) {
    m.attribute = colourToAttribute("N/W");
    if (openMessage(m, room, cells) == 0) {
        return {StepOutcome::finished, key::esc};
    }
    const StepResult result = run({&m, drawOne, stepOne}, demoInput());
    if (result.outcome != StepOutcome::stopped) {
        closeMessage(m);
    }
    return result;
}

}  // namespace

bool tell(const char* text, const char* title) {
    Message m;
    m.text = text;
    m.title = title;
    return show(m, popupRoom, popupRoomCells).outcome != StepOutcome::stopped;
}

int16_t askYesNo(const char* text, const char* title) {
    Message m;
    m.text = text;
    m.title = title;
    m.buttons = yesNo;
    m.buttonCount = 2;
    m.selectedAttribute = colourToAttribute("W+/B");
    const StepResult result = show(m, popupRoom, popupRoomCells);
    if (result.outcome == StepOutcome::stopped) {
        return questionStopped;
    }
    return result.key == key::esc ? int16_t{-1} : int16_t{m.selected};
}

void showHelp() {
    if (helpOpen) {
        return;
    }
    helpOpen = true;
    Message m;
    m.text = helpText;
    m.title = " Help ";
    show(m, nullptr, 0);  // no room: what it covers is drawn again when it closes
    helpOpen = false;
}

}  // namespace pcscreen::demo
