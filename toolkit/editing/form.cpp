/*
 * Runs a set of fields as one form, in a titled box on its own layer when height is above zero.
 * editForm resets the fields, pushes the layer and leaves the loop to run, which passes events to
 * stepForm. The current field gets each event first; only when it reports finished does the form
 * look up the key's request or the clicked field, and move, accept or cancel. Drawing also sets
 * the field origins that the mouse lookup uses, so a form must be drawn before clicks are stepped.
 */
#include "include/pcscreen/form.h"

#include "include/pcscreen/pcscreen.h"
#include "include/pcscreen/regions.h"
#include "include/pcscreen/text.h"
#include "toolkit/regions/box_place.h"

namespace pcscreen {

namespace {

Field& current(Form& form) {
    return form.fields[form.current].field;
}

// Covers the whole form, so a cancel also undoes edits in fields the cursor has already left.
void putAllBack(Form& form) {
    for (uint8_t i = 0; i < form.count; ++i) {
        Field& f = form.fields[i].field;
        if (f.original != nullptr && f.text != nullptr) {
            copyText(f.text, f.size, f.original);
        }
    }
}

// The field a click falls in, or count.
uint8_t fieldAt(const Form& form, const MouseEvent& e) {
    for (uint8_t i = 0; i < form.count; ++i) {
        const Field& f = form.fields[i].field;
        const int16_t row = static_cast<int16_t>(f.originRow + f.row);
        const int16_t column = static_cast<int16_t>(f.originColumn + f.column);
        // The span is half-open: column 10 with width 5 takes clicks on columns 10 to 14.
        if (e.row == row && e.column >= column && e.column < column + f.width) {
            return i;
        }
    }
    return form.count;
}

// The box's place on today's screen; drawForm puts the fields' origins there.
void layOut(Form& form) {
    const ScreenGeometry g = screenGeometry();
    form.boxTop = toolkit::placeOrCentre(form.top, form.height, g.rows);
    form.boxLeft = toolkit::placeOrCentre(form.left, form.width, g.columns);
}

// What the box covers with the room its shadow may take.
void placeLayer(Form& form, Layer& layer) {
    layOut(form);
    // With boxTop 5, boxLeft 10, height 10 and width 20, the box fills rows 5 to 14 and columns 10
    // to 29, and the layer gets rows 4 to 15 and columns 8 to 31.
    layer.top = static_cast<int16_t>(form.boxTop - 1);
    layer.left = static_cast<int16_t>(form.boxLeft - 2);
    layer.bottom = static_cast<int16_t>(form.boxTop + form.height);
    layer.right = static_cast<int16_t>(form.boxLeft + form.width + 1);
}

// Accepting: every field checked first.
StepResult accept(Form& form, int16_t key) {
    // On a refusal checkForm has already made the offending field current; run redraws after a
    // refused step and keeps going.
    const char* refusal = checkForm(form);
    return refusal != nullptr ? StepResult{StepOutcome::refused, key, refusal}
                              : StepResult{StepOutcome::finished, key};
}

void moveTo(Form& form, uint8_t index) {
    form.current = index;
    Field& f = current(form);
    f.cursor = 0;
    f.scroll = 0;
}

bool findRequest(const Form& form, int16_t key, FormRequest& request) {
    for (uint8_t i = 0; form.keys != nullptr && i < form.keyCount; ++i) {
        if (form.keys[i].key == key) {
            request = form.keys[i].request;
            return true;
        }
    }
    return false;
}

// What a key that ended the current field does to the form.
StepResult afterField(Form& form, int16_t key) {
    FormRequest request;
    if (!findRequest(form, key, request)) {
        return {StepOutcome::ignored, key};
    }
    const bool last = form.current + 1 == form.count;
    switch (request) {
    case FormRequest::cancel:
        putAllBack(form);
        return {StepOutcome::finished, key};
    case FormRequest::nextOrAccept:
        // With three fields, current 2 is the last, and the request falls through to accept; a
        // plain next stays where it is.
        if (!last) {
            moveTo(form, static_cast<uint8_t>(form.current + 1));
            break;
        }
        [[fallthrough]];
    case FormRequest::accept:
        return accept(form, key);
    case FormRequest::next:
        if (!last) {
            moveTo(form, static_cast<uint8_t>(form.current + 1));
        }
        break;
    case FormRequest::previous:
        if (form.current > 0) {
            moveTo(form, static_cast<uint8_t>(form.current - 1));
        }
        break;
    }
    return {StepOutcome::taken, key};
}

}  // namespace

void beginForm(Form& form) {
    for (uint8_t i = 0; i < form.count; ++i) {
        beginField(form.fields[i].field);
    }
    form.current = 0;
    form.message = nullptr;
}

void drawFormBox(Form& form) {
    layOut(form);
    {
        // The block ends this guard before drawForm makes its own.
        const MousePointerHidden hidden;
        drawTitledBox(
            form.boxTop, form.boxLeft, static_cast<int16_t>(form.boxTop + form.height - 1),
            static_cast<int16_t>(form.boxLeft + form.width - 1), form.title, form.attribute);
        // The message takes the row above the bottom border: boxTop 5 and height 10 put it on row
        // 13. A smaller box has no room for it inside the frame.
        if (form.height > 2 && form.width > 4) {
            writeField(static_cast<int16_t>(form.boxTop + form.height - 2),
                       static_cast<int16_t>(form.boxLeft + 2),
                       form.message != nullptr ? form.message : "", form.messageAttribute,
                       static_cast<int16_t>(form.width - 4), 0, 1);
        }
    }
    drawForm(form);
}

void drawForm(Form& form) {
    const MousePointerHidden hidden;
    for (uint8_t i = 0; i < form.count; ++i) {
        FormField& f = form.fields[i];
        writeText(static_cast<int16_t>(form.boxTop + f.labelRow),
                  static_cast<int16_t>(form.boxLeft + f.labelColumn), f.label, form.labelAttribute);
        f.field.originRow = form.boxTop;
        f.field.originColumn = form.boxLeft;
        if (i != form.current) {
            drawField(f.field);
        }
    }
    if (form.current < form.count) {
        drawField(current(form));  // last, for the cursor
    }
}

// Stops at the first refusal and makes that field current. A check may rewrite a value in its
// normal form, so earlier fields can have new text even when the form is refused.
const char* checkForm(Form& form) {
    for (uint8_t i = 0; i < form.count; ++i) {
        const char* refusal = checkField(form.fields[i].field);
        if (refusal != nullptr) {
            moveTo(form, i);
            return refusal;
        }
    }
    return nullptr;
}

StepResult stepForm(Form& form, const Event& event) {
    if (form.count == 0) {
        return {StepOutcome::ignored, event.key};
    }
    // current() indexes the fields unchecked, so a stale index is brought back into range first.
    if (form.current >= form.count) {
        form.current = 0;
    }
    StepResult result = stepField(current(form), event);
    if (result.outcome == StepOutcome::finished && event.kind == EventKind::key) {
        result = afterField(form, result.key);
    } else if (result.outcome == StepOutcome::finished) {
        // A click outside the current field that its checks let go of: into another field, or
        // handed back.
        const uint8_t target = fieldAt(form, event.mouse);
        result = {StepOutcome::ignored, 0};
        if (target < form.count) {
            moveTo(form, target);
            // The same click is stepped again in its new field, so one click both changes field
            // and acts there.
            result = stepField(current(form), event);
        }
    }
    if (result.outcome != StepOutcome::ignored) {
        form.message = result.message;  // a step taken clears a refusal's message
    }
    return result;
}

uint16_t formCells(const Form& form) {
    // A copy, because placeLayer writes the box's place into the form it is given.
    Form laid = form;
    Layer layer;
    placeLayer(laid, layer);
    return regionCells(layer.top, layer.left, layer.bottom, layer.right);
}

namespace {

void drawLayer(void* form) {
    Form& f = *static_cast<Form*>(form);
    // Without a box layOut is not run, and the labels and fields are placed from boxTop and
    // boxLeft as they stand.
    if (f.height > 0) {
        drawFormBox(f);
    } else {
        drawForm(f);
    }
}

StepResult stepOne(void* form, const Event& event) {
    return stepForm(*static_cast<Form*>(form), event);
}

}  // namespace

StepResult editForm(Form& form, const InputSource& input, ScreenCell* buffer,
                    uint16_t bufferCells) {
    // Has to come before the push, since pushLayer already draws the form.
    beginForm(form);
    const bool boxed = form.height > 0;
    Layer layer;
    if (boxed) {
        placeLayer(form, layer);
        layer.draw = drawLayer;
        layer.context = &form;
        layer.buffer = buffer;
        layer.bufferCells = bufferCells;
        if (pushLayer(layer) == 0) {
            return {StepOutcome::refused, 0};
        }
    }
    const StepResult result = run({&form, drawLayer, stepOne}, input);
    // The layer is a local linked into the layer stack, so it must come off before this function
    // returns.
    if (boxed) {
        popLayer(layer);
    }
    return result;
}

}  // namespace pcscreen
