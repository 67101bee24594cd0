// A field's check: its kind's, then its validator's.
#include "include/pcscreen/field.h"

namespace pcscreen {

const char* checkField(Field& f) {
    if (f.text == nullptr) {
        return nullptr;
    }
    const char* refusal = f.kind != nullptr ? f.kind->check(f) : nullptr;
    if (refusal == nullptr && f.validator != nullptr) {
        refusal = f.validator(f.text, f.context);
    }
    return refusal;
}

}  // namespace pcscreen
