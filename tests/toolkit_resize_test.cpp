// A resize while a form, a dialog, a dialog's pick list, a message or a question is open gives the
// screen that the same keys give at the new size from the start: every layer is laid out again
// from the screen's size, none put back from cells of the old one. Columns alone and rows alone
// count as a resize too.
#include <gtest/gtest.h>
#include <pcscreen/dialog.h>
#include <pcscreen/form.h>
#include <pcscreen/layers.h>
#include <pcscreen/popups.h>
#include <pcscreen/session.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "core/binding/static_records.h"

namespace pcscreen {
namespace {

ScreenCell cells[2][3000];

void drawDesktop(void*) {
    const ScreenGeometry g = screenGeometry();
    fillScreen(0x17, "\xB0");
    writeText(g.maxRow, 0, " F1 Help  Esc Leave", 0x70);
}

// Reads the standard input and keeps the screen as it stands when the stop comes, with the
// tool still open.
struct Capture {
    StandardInput state;
    InputSource inner;
    Session* session = nullptr;
    std::string screen;
};

Event readCapturing(void* context) {
    Capture& c = *static_cast<Capture*>(context);
    const Event e = nextEvent(c.inner);
    if (e.kind == EventKind::stop && c.screen.empty()) {
        c.screen = c.session->hexDump();
    }
    return e;
}

using Scene = std::function<void(const InputSource&)>;

std::string screenAfter(const Scene& scene, const std::string& keys, int columns, int rows) {
    resetStaticRecords();
    SessionOptions options;
    options.keys = keys;
    options.columns = columns;
    options.rows = rows;
    std::string error;
    std::unique_ptr<Session> session = Session::headless(options, error);
    EXPECT_TRUE(session) << error;
    if (!session) {
        return "";
    }
    setScreenDraw(drawDesktop, nullptr);
    drawDesktop(nullptr);
    Capture capture;
    capture.inner = standardInput(capture.state);
    capture.session = session.get();
    scene({readCapturing, &capture});
    resetLayers();
    session.reset();
    resetStaticRecords();
    return capture.screen;
}

void formScene(const InputSource& input) {
    static char name[16];
    static char before[16];
    std::strcpy(name, "Ada");
    FormField fields[1];
    fields[0].label = "Name";
    fields[0].labelRow = 2;
    fields[0].labelColumn = 2;
    fields[0].field.row = 2;
    fields[0].field.column = 9;
    fields[0].field.width = 12;
    fields[0].field.text = name;
    fields[0].field.size = sizeof name;
    fields[0].field.original = before;
    Form form;
    form.fields = fields;
    form.count = 1;
    form.height = 6;
    form.width = 30;
    form.title = "Edit";
    form.attribute = 0x1F;
    editForm(form, input, cells[0], 3000);
}

void dialogScene(const InputSource& input) {
    static const char* const rooms[] = {"Flat", "House", "Studio"};
    static const ChoiceList roomList{rooms, 3};
    static char name[16];
    static char kind[16];
    std::strcpy(name, "Ada");
    std::strcpy(kind, "Flat");
    Field nameField;
    nameField.width = 12;
    nameField.text = name;
    nameField.size = sizeof name;
    Field kindField;
    kindField.width = 8;
    kindField.text = kind;
    kindField.size = sizeof kind;
    kindField.kind = &choiceKind;
    kindField.choices = &roomList;
    DialogPart parts[4];
    parts[0].text = "~Name";
    parts[0].row = 2;
    parts[0].column = 2;
    parts[1].kind = PartKind::field;
    parts[1].row = 2;
    parts[1].column = 9;
    parts[1].field = &nameField;
    parts[2].kind = PartKind::field;
    parts[2].row = 3;
    parts[2].column = 9;
    parts[2].field = &kindField;
    parts[3].kind = PartKind::button;
    parts[3].row = 6;
    parts[3].column = 9;
    parts[3].text = "~OK";
    parts[3].isDefault = true;
    Dialog d;
    d.parts = parts;
    d.count = 4;
    d.height = 9;
    d.width = 30;
    d.title = "Let";
    d.attribute = 0x1F;
    d.choiceCells = cells[1];
    d.choiceCellCount = 3000;
    editDialog(d, input, cells[0], 3000);
}

void messageScene(const InputSource& input) {
    messageBox("Saved 3 lettings.\nPress a key.", "Lettings", 0x70, cells[0], 3000, input);
}

void questionScene(const InputSource& input) {
    static const char* const buttons[] = {"Yes", "No", "Cancel"};
    askQuestion("Delete the letting?", "Lettings", buttons, 3, 0x70, 0x1F, cells[0], 3000, input);
}

struct ResizeCase {
    const char* name;
    Scene scene;
    const char* before;  // the keys before the resize
    const char* after;   // and after it
};

TEST(Resizes, EachLayerIsLaidOutAgainAsTheSameKeysAtTheNewSizeLayItOut) {
    const ResizeCase cases[] = {
        {"a form", formScene, "x", "y"},
        {"a dialog", dialogScene, "Tab", "Shift-Tab,z"},
        {"a dialog's pick list", dialogScene, "Tab,F2", "Down"},
        // A script's last step a resize, the stop comes before it: a wait after it.
        {"a message", messageScene, "", "Wait:1"},
        {"a question", questionScene, "Right", "Right"},
    };
    struct Size {
        int columns;
        int rows;
    };
    for (const Size size : {Size{100, 30}, Size{100, 25}, Size{80, 30}, Size{60, 20}}) {
        for (const ResizeCase& c : cases) {
            const std::string resize =
                "Resize:" + std::to_string(size.columns) + "x" + std::to_string(size.rows);
            SCOPED_TRACE(std::string(c.name) + " to " + resize);
            std::string keys = c.before;
            keys += std::string(keys.empty() ? "" : ",") + resize;
            keys += std::string(*c.after != 0 ? "," : "") + c.after;
            std::string fresh = c.before;
            fresh += std::string(!fresh.empty() && *c.after != 0 ? "," : "") + c.after;
            const std::string resized = screenAfter(c.scene, keys, 80, 25);
            const std::string atTheNewSize = screenAfter(c.scene, fresh, size.columns, size.rows);
            EXPECT_EQ(std::count(resized.begin(), resized.end(), '\n'), size.rows) << "resized";
            EXPECT_EQ(resized, atTheNewSize);
        }
    }
}

}  // namespace
}  // namespace pcscreen
