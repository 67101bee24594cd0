// The limit kernels' loops built -O3 -march=x86-64-v3 (limits_loops_v3_bench.cpp), registered
// from a file of the default target, which asks the processor first: no instruction of that
// level may run before the answer.
#pragma once

namespace pcscreen::bench {

int registerLoopsV3Limits();

}  // namespace pcscreen::bench
