// `pcscreen run --functions`: every script function with its parameters, one line each.
// docs/functions.md describes each one in full.
#pragma once

namespace pcscreen::cli {

extern const char* const functionList;

}  // namespace pcscreen::cli
