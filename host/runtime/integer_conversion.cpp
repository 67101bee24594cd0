#include "host/runtime/integer_conversion.h"

#include <cmath>

namespace pcscreen::runtime {

int16_t toInt16Wide(double number) {
    if (!std::isfinite(number)) {
        return 0;
    }
    // fmod is exact, so even numbers far beyond 64 bits keep their true low 16 bits.
    double low = std::fmod(std::trunc(number), 65536.0);
    if (low < 0) {
        low += 65536.0;
    }
    return static_cast<int16_t>(static_cast<uint16_t>(low));
}

}  // namespace pcscreen::runtime
