#include "include/pcscreen/layers.h"
#include "include/pcscreen/pcscreen.h"
#include "include/pcscreen/popups.h"

namespace pcscreen {

namespace {

void drawPopup(void* context) {
    const Popup& p = *static_cast<const Popup*>(context);
    {
        const MousePointerHidden hidden;
        drawTitledBox(p.top, p.left, p.bottom, p.right, p.title, p.attribute);
    }
    if (p.drawInside != nullptr) {
        p.drawInside(p.context);
    }
}

}  // namespace

uint16_t popupCells(int16_t top, int16_t left, int16_t bottom, int16_t right) {
    return regionCells(static_cast<int16_t>(top - 1), static_cast<int16_t>(left - 2),
                       static_cast<int16_t>(bottom + 1), static_cast<int16_t>(right + 2));
}

bool popupOpen(const Popup& p) {
    return p.layer.pushed;
}

int16_t openPopup(Popup& p) {
    if (p.layer.pushed) {
        return 0;
    }
    // The box with the room a shadow may take, in the order saveRegion cuts it.
    p.layer.top = static_cast<int16_t>(p.top - 1);
    p.layer.left = static_cast<int16_t>(p.left - 2);
    p.layer.bottom = static_cast<int16_t>(p.bottom + 1);
    p.layer.right = static_cast<int16_t>(p.right + 2);
    p.layer.buffer = p.buffer;
    p.layer.bufferCells = p.bufferCells;
    p.layer.draw = drawPopup;
    p.layer.context = &p;
    return pushLayer(p.layer);
}

void closePopup(Popup& p) {
    popLayer(p.layer);
}

}  // namespace pcscreen
