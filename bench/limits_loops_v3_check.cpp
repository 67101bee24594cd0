// The -march=x86-64-v3 build of the limit kernels, registered where the processor has that level.
#include "bench/limits_loops_v3.h"

namespace pcscreen::bench {

namespace {

bool hasLevelV3() {
    __builtin_cpu_init();  // at static initialisation the features may not be read yet
    return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi2") &&
           __builtin_cpu_supports("fma") && __builtin_cpu_supports("movbe");
}

const int registered = hasLevelV3() ? registerLoopsV3Limits() : 0;

}  // namespace

}  // namespace pcscreen::bench
