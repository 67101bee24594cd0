#include "core/binding/box_functions.h"

#include "core/binding/extend.h"
#include "core/boxes/box.h"
#include "core/boxes/box_settings.h"
#include "core/boxes/shadow_settings.h"
#include "core/video/video_state.h"

using namespace pcscreen;

namespace {

// What _parinfo(n) answers for a parameter that is NIL or was not passed.
constexpr int16_t parameterAbsent = 0;

int16_t numberOr(int16_t n, int16_t absent) {
    return _parinfo(n) != parameterAbsent ? _parni(n) : absent;
}

}  // namespace

extern "C" {

void BOX() {
    const int16_t count = _parinfo(0);
    ShadowSettings& shadow = shadowSettings;
    const int16_t wasEnabled = shadow.shadowEnabled;
    if (count >= 7) {
        shadow.shadowEnabled = 1;
        shadow.shadowPosition = static_cast<uint16_t>(_parni(7));
        shadow.shadowAttribute = static_cast<uint16_t>(_parni(8));
    }
    // A ninth parameter that is not a string keeps the shadow characters.
    if (count >= 9) {
        if (const char* characters = _parc(9)) {
            copyShadowCharacters(characters);
        }
    }
    const int16_t attribute = count >= 6 ? _parni(6) : videoState.standardAttribute;
    const char* frame = count >= 5 ? _parc(5) : nullptr;
    drawBox(_parni(1), _parni(2), _parni(3), _parni(4), frame, attribute);
    shadow.shadowEnabled = wasEnabled;
}

void BOXTITLE() {
    setBoxTitle(_parc(1), numberOr(2, 1), numberOr(3, -1));
}

void BOXFRAME() {
    setBoxFrame(_parc(1));
}

}  // extern "C"
