// A double click is a click too: a button, a part or a list item takes either.
#pragma once

#include "include/pcscreen/mouse_events.h"

namespace pcscreen::toolkit {

inline bool isClick(const MouseEvent& e) {
    return e.kind == MouseEventKind::click || e.kind == MouseEventKind::doubleClick;
}

}  // namespace pcscreen::toolkit
