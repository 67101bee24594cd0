// Limit kernels, the plain loops (limit_kernels.h) built -O3 -march=x86-64-v3, where the
// compiler has 32-byte vectors and the other instructions of that level.
#include "bench/limit_kernels.h"
// after the kernels, which its jobs call
#include "bench/limit_jobs.h"

namespace pcscreen::bench {

namespace {

// Only where the processor has them.
const int registered = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi2") &&
                               __builtin_cpu_supports("fma") && __builtin_cpu_supports("movbe")
                           ? registerStoringJobs("o3_v3") + registerCellJobs("o3_v3")
                           : 0;

}  // namespace

}  // namespace pcscreen::bench
