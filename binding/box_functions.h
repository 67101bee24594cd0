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
//     [shadowCharacters]): a framed box; returns NIL.
void BOX();
// BOXTITLE(text, [placement], [attribute]): the title of later boxes; returns NIL.
void BOXTITLE();
// BOXFRAME(text): the frame characters of later boxes; returns NIL.
void BOXFRAME();

}
