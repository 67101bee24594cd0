#include "include/pcscreen/form.h"

#include "include/pcscreen/pcscreen.h"
#include "include/pcscreen/text.h"

namespace pcscreen {

namespace {

Field& current(Form& form) {
    return form.fields[form.current].field;
}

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
        if (e.row == f.row && e.column >= f.column && e.column < f.column + f.width) {
            return i;
        }
    }
    return form.count;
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
    case FormRequest::accept:
        return {StepOutcome::finished, key};
    case FormRequest::nextOrAccept:
        if (last) {
            return {StepOutcome::finished, key};
        }
        moveTo(form, static_cast<uint8_t>(form.current + 1));
        break;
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
}

void drawForm(const Form& form) {
    if (form.count == 0) {
        return;
    }
    {
        const MousePointerHidden hidden;
        for (uint8_t i = 0; i < form.count; ++i) {
            const FormField& f = form.fields[i];
            writeText(f.labelRow, f.labelColumn, f.label, form.labelAttribute);
        }
    }
    for (uint8_t i = 0; i < form.count; ++i) {
        if (i != form.current) {
            drawField(form.fields[i].field);
        }
    }
    drawField(form.fields[form.current].field);
}

StepResult stepForm(Form& form, const ToolInput& input) {
    if (form.count == 0) {
        return {StepOutcome::ignored, input.key};
    }
    if (form.current >= form.count) {
        form.current = 0;
    }
    const StepResult result = stepField(current(form), input);
    if (result.outcome != StepOutcome::finished) {
        return result;
    }
    if (input.key != 0) {
        return afterField(form, result.key);
    }
    // A click outside the current field that its validator let go of: into another field, or
    // handed back.
    const uint8_t target = fieldAt(form, input.mouse);
    if (target == form.count) {
        return {StepOutcome::ignored, 0};
    }
    moveTo(form, target);
    return stepField(current(form), input);
}

StepResult editForm(Form& form, MouseTracker& mouse) {
    beginForm(form);
    ScreenGeometry geometry = screenGeometry();
    drawForm(form);
    for (;;) {
        const ToolInput input = readToolInput(mouse);
        if (screenResized(geometry)) {
            drawForm(form);
        }
        if (input.empty()) {
            continue;
        }
        const StepResult result = stepForm(form, input);
        drawForm(form);
        if (result.outcome == StepOutcome::finished) {
            return result;
        }
    }
}

}  // namespace pcscreen
