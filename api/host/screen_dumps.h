// The screen as text: the active page of the segment that the equipment word selects, as many
// rows and columns as the library's own geometry finds on the machine.
#pragma once

#include <string>

namespace pcscreen::vpc {
class VirtualPC;
}

namespace pcscreen::host {

// One line a row, each cell as four upper-case hex digits (attribute, then character), cells
// separated by one space.
std::string hexDump(const vpc::VirtualPC& pc);
// One line a row, the characters as UTF-8.
std::string textDump(const vpc::VirtualPC& pc);

}  // namespace pcscreen::host
