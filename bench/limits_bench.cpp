// Limit kernels, scalar build: the plainest loops that do each job of the screen writers, on a
// buffer of the screen's size in ordinary memory, built without vectorisation. The kernels are
// kept out of line and out of interprocedural optimisation (noipa), so that they see their
// arguments as a library routine does, and the buffer is marked as read afterwards.
#include "bench/limit_kernels.h"
// after the kernels, which its jobs call
#include "bench/limit_jobs.h"

namespace pcscreen::bench {

namespace {

const int registered[] = {
    registerOperation({"limit/fill_2000~scalar", 2000, fill<2000>}),
    registerOperation({"limit/fill_4000~scalar", 4000, fill<4000>}),
    registerOperation({"limit/text_80~scalar", 80, text80}),
    registerOperation({"limit/field_80~scalar", fieldWidth, field80}),
    registerOperation({"limit/shadow_strip_80~scalar", 80, shadowStrip80}),
    registerOperation({"limit/box_border_80x25~scalar", box80x25BorderCells, boxBorder80x25}),
    registerOperation({"limit/box_filled_80x25~scalar", 80 * 25, boxFilled80x25}),
    registerOperation({"limit/box_40x10_shadow~scalar", box40ShadowedCells, box40x10Shadow}),
};

}  // namespace

}  // namespace pcscreen::bench
