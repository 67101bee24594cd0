// Script functions of boxes and shadows. Each takes its parameters through extend.h.
#pragma once

extern "C" {

// MAKESHADOW(top, left, bottom, right): the shadow of a rectangle; returns NIL.
void MAKESHADOW();
// SETSHADOW(on): switches shadows; returns whether they were on.
void SETSHADOW();
// SHADOWTYPE(position, attribute, characters): the shadow's look; returns NIL.
void SHADOWTYPE();
// BOX(top, left, bottom, right, [frame], [attribute], [shadowPosition, shadowAttribute],
//     [shadowCharacters]): a framed box; returns NIL. From seven parameters on it draws the
// shadow whatever SETSHADOW said and keeps the shadow settings it was given; a ninth that is
// not a string keeps the shadow characters, a short one gives 0 for the bytes past its end.
void BOX();
// BOXTITLE(text, [placement], [attribute]): the title of later boxes, placement 1 and the
// standard attribute when left out or NIL; without a string it changes nothing. Returns NIL.
void BOXTITLE();
// BOXFRAME(text): the frame characters of later boxes; without a string it changes nothing.
// Returns NIL.
void BOXFRAME();
}
