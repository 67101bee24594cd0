// Limit kernels, vectorised build: the same loops as the scalar build (limit_kernels.h), built
// -O3 so that the compiler stores several cells an instruction where it can.
#include "bench/limit_kernels.h"
// after the kernels, which its jobs call
#include "bench/limit_jobs.h"

namespace pcscreen::bench {

namespace {

const int registered[] = {
    registerOperation({"limit/fill_2000~vector", 2000, fill<2000>}),
    registerOperation({"limit/fill_4000~vector", 4000, fill<4000>}),
    registerOperation({"limit/text_80~vector", 80, text80}),
    registerOperation({"limit/field_80~vector", fieldWidth, field80}),
    registerOperation({"limit/shadow_strip_80~vector", 80, shadowStrip80}),
    registerOperation({"limit/box_border_80x25~vector", box80x25BorderCells, boxBorder80x25}),
    registerOperation({"limit/box_filled_80x25~vector", 80 * 25, boxFilled80x25}),
    registerOperation({"limit/box_40x10_shadow~vector", box40ShadowedCells, box40x10Shadow}),
};

}  // namespace

}  // namespace pcscreen::bench
