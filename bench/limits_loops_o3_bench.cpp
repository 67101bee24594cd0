// Limit kernels, the plain loops (limit_kernels.h) built -O3 for the default target, where the
// compiler vectorises what it can with the instructions every x86-64 has.
#include "bench/limit_kernels.h"
// after the kernels, which its jobs call
#include "bench/limit_jobs.h"

namespace pcscreen::bench {

namespace {

const int registered[] = {registerStoringJobs("o3"), registerCellJobs("o3")};

}  // namespace

}  // namespace pcscreen::bench
