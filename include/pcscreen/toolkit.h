// The screen tools an application is made of, all in one include: events and their standard
// source, the run loop, the layer stack, regions, the cursor's shape, mouse events, key codes by
// name, the abort key and leaving, texts and numbers, values (numbers with decimals, money,
// dates), the field editor and its kinds, the form, dialogs of parts, the pick list and browse,
// menus and the menu bar, the status line, the text viewer, and popups with the message box and
// question. Freestanding, as <pcscreen/pcscreen.h> is, and the same in a host program and a DOS
// program.
#pragma once

#include "pcscreen/cursor_shape.h"
#include "pcscreen/dialog.h"
#include "pcscreen/events.h"
#include "pcscreen/field.h"
#include "pcscreen/form.h"
#include "pcscreen/key_codes.h"
#include "pcscreen/layers.h"
#include "pcscreen/leaving.h"
#include "pcscreen/lists.h"
#include "pcscreen/menus.h"
#include "pcscreen/mouse_events.h"
#include "pcscreen/pcscreen.h"
#include "pcscreen/popups.h"
#include "pcscreen/progress.h"
#include "pcscreen/regions.h"
#include "pcscreen/run.h"
#include "pcscreen/status_line.h"
#include "pcscreen/text.h"
#include "pcscreen/text_viewer.h"
#include "pcscreen/values.h"
