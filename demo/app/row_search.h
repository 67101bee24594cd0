// The browse's search by typing: a row matches when one of its words begins with what was typed,
// in either case, so "whit" finds "Mrs A. Whitfield" and "bs1" a postcode.
#pragma once

#include <stdint.h>

namespace pcscreen::demo {

bool rowMatches(const char* row, const char* typed);

}  // namespace pcscreen::demo
