/*
 * Installs the key filter and runs it under a busy flag, so that a key read inside the filter is
 * not filtered again.
 */
#include "core/keyboard/key_filter.h"

namespace pcscreen {

KeyFilter setKeyFilter(KeyFilter filter) {
    keyDriverState.keyFilter = filter;
    return filter;
}

int16_t runKeyFilter(int16_t key) {
    KeyDriverState& s = keyDriverState;
    if (key == 0 || s.filterBusy == 1 || s.keyFilter == nullptr) {
        return 0;
    }
    s.filterBusy = 1;
    const int16_t verdict = s.keyFilter(key);
    s.filterBusy = 0;
    return verdict;
}

}  // namespace pcscreen
