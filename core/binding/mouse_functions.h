// Script functions of the mouse.
#pragma once

extern "C" {

void ISMOUSE();    // logical: a mouse driver is installed
void M_CSRON();    // logical: the cursor is shown (false without a driver)
void M_CSROFF();   // logical: the cursor is hidden (false without a driver)
void M_INROW();    // numeric: the row of the last recorded position, -1 when none
void M_INCOL();    // numeric: the column of the last recorded position, -1 when none
void _ISBUTTON();  // logical: the buttons down equal mask 1 (0 when missing)
}
