// Script functions of the screen: CLS, PRINT and SETSNOW. Each takes its parameters through
// the parameter interface of extend.h.
#pragma once

extern "C" {

// CLS([colour], [text]): fills the screen; returns NIL.
void CLS();
// PRINT(row, col, text, [colour], [width], [start]): writes text or a field; returns NIL.
void PRINT();
// SETSNOW([n]): switches the retrace wait; returns the previous setting.
void SETSNOW();
}
