/*
 * Maps a Value to its type code by variant index, so the cases depend on the order of Value's
 * alternatives.
 */
#include "host/runtime/parameter_type.h"

namespace pcscreen::runtime {

int16_t parameterType(const Value& value) {
    switch (value.index()) {
    case 1:
        return parameterNumeric;
    case 2:
        return parameterCharacter;
    case 3:
        return parameterLogical;
    default:
        return parameterNil;
    }
}

}  // namespace pcscreen::runtime
