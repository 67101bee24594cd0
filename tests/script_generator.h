// A seeded generator of random call scripts with the machine options they run under, kept to
// what `pcscreen run --on dosbox` honours: every script function, parameters of every type
// (numbers across and beyond 16 bits, fractions, strings of any bytes, logicals, NIL, missing
// ones, results of other calls), keys waiting in the ring, the mouse, pages and geometries of the
// machine. The same seed gives the same run.
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

#include "platform/virtual_pc/virtual_pc.h"

namespace pcscreen::testing {

struct GeneratedRun {
    vpc::Config machine;               // what the options set up
    std::vector<std::string> options;  // for `pcscreen run`, without --adapter or --on
    std::string script;
};

GeneratedRun generateRun(vpc::Adapter adapter, uint32_t seed);

}  // namespace pcscreen::testing
