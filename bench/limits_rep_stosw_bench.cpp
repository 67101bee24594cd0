// Limit kernels through the string instruction: runs of one cell value as rep stosw, which the
// processor carries out in blocks of its own choosing.
#include <stddef.h>
#include <stdint.h>

namespace pcscreen::bench {

namespace {

__attribute__((noipa)) void fillCells(uint16_t* first, size_t count, uint16_t cell) {
    asm volatile("rep stosw" : "+D"(first), "+c"(count) : "a"(cell) : "memory");
}

}  // namespace

}  // namespace pcscreen::bench

// after fillCells, which the other kernels call
#include "bench/limit_run_kernels.h"
// after the kernels, which its jobs call
#include "bench/limit_jobs.h"

namespace pcscreen::bench {

namespace {

const int registered = registerStoringJobs("rep_stosw");

}  // namespace

}  // namespace pcscreen::bench
