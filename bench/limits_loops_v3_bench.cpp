// Limit kernels, the plain loops (limit_kernels.h) built -O3 -march=x86-64-v3, where the
// compiler has 32-byte vectors and the other instructions of that level.
#include "bench/limits_loops_v3.h"

#include "bench/limit_kernels.h"
// after the kernels, which its jobs call
#include "bench/limit_jobs.h"

namespace pcscreen::bench {

int registerLoopsV3Limits() {
    return registerStoringJobs("o3_v3") + registerCellJobs("o3_v3");
}

}  // namespace pcscreen::bench
