#include "core/binding/screen_functions.h"

#include "core/binding/extend.h"
#include "core/video/fill_screen.h"
#include "core/video/snow_check.h"
#include "core/video/text_writers.h"
#include "core/video/video_state.h"

using namespace pcscreen;

extern "C" void CLS() {
    const int16_t n = _parinfo(0);
    const char* text = n >= 2 ? _parc(2) : nullptr;
    const int16_t colour = n >= 1 ? _parni(1) : -2;
    fillScreen(colour, text);
}

extern "C" void PRINT() {
    const int16_t n = _parinfo(0);
    if (n < 3 || n > 6) {
        return;
    }
    const int16_t row = _parni(1);
    const int16_t column = _parni(2);
    const char* text = _parc(3);
    int16_t colour = n >= 4 ? _parni(4) : videoState.standardAttribute;
    if (colour < 0) {
        colour = videoState.standardAttribute;
    }
    // A text that is not a string writes nothing, not even a field of spaces.
    if (text == nullptr) {
        return;
    }
    if (n <= 4) {
        writeText(row, column, text, colour);
        return;
    }
    const int16_t width = _parni(5);
    // Start is 1-based; 0 and 1 both mean the first character.
    const int16_t skip = n == 6 ? static_cast<int16_t>(_parni(6) - 1) : 0;
    writeField(row, column, text, colour, width, skip, 1);
}

extern "C" void SETSNOW() {
    // No parameter, or a NIL one, only reads the setting.
    const bool query = _parinfo(0) == 0 || _parinfo(1) == 0;
    _retni(setSnowCheck(query ? -1 : _parni(1)));
}
