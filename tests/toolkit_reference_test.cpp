// docs/toolkit.md's pictures are what the tools draw: each block after a `<!-- picture: NAME -->`
// line is the text dump of the scene of that name on a 44x12 virtual PC. PCSCREEN_UPDATE_DOCS=1
// in the environment writes the scenes into the document instead of comparing.
#include <pcscreen/toolkit.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tests/toolkit_fixture.h"
#include "tests/toolkit_script.h"

namespace pcscreen {
namespace {

// Reading and updating use this same path, built from the source directory, so the test does not
// depend on where it is run.
const std::string documentPath = std::string(PCSCREEN_SOURCE_DIR) + "/docs/toolkit.md";

// The screen as the key filter saw it at the first key: a blocking tool, open.
std::string seen;

// Only the first key after seen was emptied takes a dump; later keys leave it alone. The test
// clears seen before each scene, or the second blocking scene would return the picture of the
// first.
int16_t lookOnce(int16_t) {
    if (seen.empty()) {
        seen = api::textDump(*vpc::VirtualPC::current());
    }
    return 0;
}

void desktop() {
    fillScreen(0x17, "\xB0");
}

// The index is not checked against the nine names, so the scenes must begin their lists with a
// count of 9 at most.
void fruitItem(void*, uint16_t index, char* buffer, uint16_t size) {
    static const char* const fruit[] = {"Apple", "Banana", "Cherry", "Date", "Elderberry",
                                        "Fig",   "Grape",  "Kiwi",   "Lemon"};
    copyText(buffer, size, fruit[index]);
}

const BrowseColumn contactColumns[] = {{"Name", 13}, {"Phone", 8}};

// Neither index is checked: a browse using this may have at most three rows and two columns.
void contactCell(void*, uint16_t index, uint8_t column, char* buffer, uint16_t size) {
    static const char* const rows[][2] = {
        {"Ada Lovelace", "555-0101"}, {"Alan Turing", "555-0102"}, {"Grace Hopper", "555-0103"}};
    copyText(buffer, size, rows[index][column]);
}

// Each scene draws on a fresh machine and gives the screen it shows.
const std::map<std::string, std::function<std::string()>>& scenes() {
    // The map is built once, on the first call. A scene returns an empty string when its picture
    // is still on the screen as it ends, and the caller then takes the dump. A scene whose tool is
    // gone by then returns a dump taken while it was open.
    static const std::map<std::string, std::function<std::string()>> all = {
        {"regions",
         [] {
             desktop();
             for (int16_t row = 1; row <= 6; ++row) {
                 char text[] = "line 0 of the region";
                 text[5] = static_cast<char>('0' + row);
                 writeText(row, 2, text, 0x1F);
             }
             scrollRegionUp(1, 2, 6, 21, 2, 0x70);
             // Corners are inclusive: rows 1 to 6 by columns 2 to 21 is 6 * 20 = 120 cells. The
             // copy goes back at columns 23 to 42, a rectangle of the same shape, leaving column
             // 22 as desktop between the two.
             ScreenCell saved[6 * 20];
             saveRegion(1, 2, 6, 21, saved, 120);
             restoreRegion(1, 23, 6, 42, saved, 120);
             return std::string();
         }},
        {"field",
         [] {
             desktop();
             static char name[32] = "Ada Lovelace, Countess";
             static char phone[9] = "555";
             Field f;
             f.row = 2;
             f.column = 10;
             f.width = 14;
             f.text = name;
             f.size = sizeof name;
             f.attribute = 0x70;
             beginField(f);
             // The name is 22 characters in a field 14 wide, so End goes to a part of the text
             // that does not fit beside its start.
             stepField(f, testing_support::keyEvent(key::end));
             drawField(f);
             Field p;
             p.row = 4;
             p.column = 10;
             p.text = phone;
             // The 9 bytes are the 8 characters of the picture 999-9999 and the closing null. Only
             // three digits are filled in, so the scene shows a picture partly typed.
             p.size = sizeof phone;
             p.picture = "999-9999";
             p.attribute = 0x70;
             beginField(p);
             drawField(p);
             writeText(2, 2, "Name", 0x1F);
             writeText(4, 2, "Phone", 0x1F);
             return std::string();
         }},
        {"form",
         [] {
             desktop();
             drawBox(1, 4, 7, 39, singleFrameFilled, 0x1F);
             static char name[24] = "Grace Hopper";
             static char nameBefore[24];
             static char phone[9] = "555-0103";
             static char phoneBefore[9];
             FormField fields[2];
             fields[0].label = "Name";
             fields[0].labelRow = 3;
             fields[0].labelColumn = 7;
             fields[0].field.row = 3;
             fields[0].field.column = 14;
             fields[0].field.width = 20;
             fields[0].field.text = name;
             fields[0].field.size = sizeof name;
             // Each original buffer is as large as its text buffer, so a full copy of the text
             // fits.
             fields[0].field.original = nameBefore;
             fields[0].field.attribute = 0x70;
             fields[1].label = "Phone";
             fields[1].labelRow = 5;
             fields[1].labelColumn = 7;
             fields[1].field.row = 5;
             fields[1].field.column = 14;
             fields[1].field.text = phone;
             fields[1].field.size = sizeof phone;
             fields[1].field.original = phoneBefore;
             fields[1].field.picture = "999-9999";
             fields[1].field.attribute = 0x70;
             Form form;
             form.fields = fields;
             form.count = 2;
             form.labelAttribute = 0x1F;
             beginForm(form);
             drawForm(form);
             return std::string();
         }},
        {"dialog",
         [] {
             desktop();
             static char name[16] = "Ada Lovelace";
             // The value 25 lies outside the range of 1 to 20 set below, so the Enter stepped into
             // the dialog meets a number that the range rules out.
             static char rooms[4] = "25";
             static const NumberRange oneToTwenty{{2, 0}, 1, 20};
             static bool furnished = true;
             static uint8_t floor = 1;
             static Field nameField;
             static Field roomsField;
             nameField.width = 14;
             nameField.text = name;
             nameField.size = sizeof name;
             nameField.attribute = 0x70;
             roomsField.width = 3;
             roomsField.text = rooms;
             roomsField.size = sizeof rooms;
             roomsField.kind = &numberKind;
             roomsField.range = &oneToTwenty;
             roomsField.attribute = 0x70;
             static DialogPart parts[9];
             // This sets only what all nine parts have in common. The field, checked, group, value
             // and button flags are set separately, after the call for the part they belong to.
             const auto place = [](DialogPart& p, PartKind kind, int16_t row, int16_t column,
                                   const char* text) {
                 p.kind = kind;
                 p.row = row;
                 p.column = column;
                 p.text = text;
             };
             place(parts[0], PartKind::label, 2, 2, "~Name");
             place(parts[1], PartKind::field, 2, 9, nullptr);
             parts[1].field = &nameField;
             place(parts[2], PartKind::label, 3, 2, "~Rooms");
             place(parts[3], PartKind::field, 3, 9, nullptr);
             parts[3].field = &roomsField;
             place(parts[4], PartKind::checkBox, 4, 2, "~Furnished");
             parts[4].checked = &furnished;
             place(parts[5], PartKind::radioButton, 5, 2, "~Ground");
             place(parts[6], PartKind::radioButton, 5, 16, "~Upper");
             // Both radio buttons point at the same variable, which makes them one group. The
             // variable starts at 1, the value given to Upper, so Upper is the one shown chosen.
             parts[5].group = parts[6].group = &floor;
             parts[6].value = 1;
             place(parts[7], PartKind::button, 7, 8, "~OK");
             parts[7].isDefault = true;
             place(parts[8], PartKind::button, 7, 16, "~Cancel");
             parts[8].isCancel = true;
             Dialog d;
             d.parts = parts;
             d.count = 9;
             d.height = 11;
             d.width = 36;
             d.title = " Letting ";
             d.attribute = 0x1F;
             beginDialog(d);
             // Enter is stepped in without a blocking loop, so the dialog is still there to be
             // drawn with whatever the key led to.
             stepDialog(d, testing_support::keyEvent(key::enter));
             drawDialog(d);
             return std::string();
         }},
        {"pick list",
         [] {
             desktop();
             PickList list;
             list.top = 1;
             list.left = 4;
             list.bottom = 8;
             list.right = 20;
             list.title = "Fruit";
             list.attribute = 0x1F;
             list.item = fruitItem;
             list.typing = listTyping;
             beginList(list, 9);
             // Kiwi is the eighth of the nine names, and rows 1 to 8 cannot hold nine items as
             // well as a frame, so typing k also shows the list away from its start.
             stepList(list, testing_support::keyEvent('k'));
             drawList(list);
             return std::string();
         }},
        {"browse",
         [] {
             desktop();
             PickList browse;
             browse.top = 1;
             browse.left = 2;
             browse.bottom = 7;
             browse.right = 25;
             browse.title = "Book";
             browse.attribute = 0x1F;
             // The columns take 13 + 8 = 21 of the 24 from column 2 to column 25, leaving three
             // for what is drawn around and between them.
             browse.columns = contactColumns;
             browse.columnCount = 2;
             browse.cell = contactCell;
             beginBrowse(browse, 3);
             drawList(browse);
             return std::string();
         }},
        {"message box",
         [] {
             desktop();
             drawBox(1, 2, 9, 30, doubleFrameFilled, 0x4E);
             // The key, scan code 1Ch with character 0Dh, is Enter. It must be waiting before
             // messageBox is called, because that call blocks until a key arrives and nothing else
             // here would supply one.
             vpc::VirtualPC::current()->typeKey(0x1C0D);
             setKeyFilter(lookOnce);
             ScreenCell saved[400];
             StandardInput input;
             messageBox("Saved 3 contacts.\nPress a key.", " Contacts ", 0x70, saved, 400,
                        standardInput(input));
             // The filter is global state and must be taken out again, or it would go on seeing
             // the keys of whatever runs next.
             setKeyFilter(nullptr);
             // This is the dump lookOnce made while the box was up. A dump taken now, after
             // messageBox has returned, would come too late.
             return seen;
         }},
        {"scroll bar",
         [] {
             desktop();
             PickList list;
             list.top = 1;
             list.left = 4;
             list.bottom = 7;
             list.right = 20;
             list.title = "Fruit";
             list.attribute = 0x1F;
             list.item = fruitItem;
             list.scrollBar = listScrollBar;
             beginList(list, 9);
             // Page Down moves the list off its first page, so that the scroll bar is pictured
             // away from its starting position.
             stepList(list, testing_support::keyEvent(key::pageDown));
             drawList(list);
             return std::string();
         }},
        {"menu bar",
         [] {
             static const char* const bookItems[] = {"~Open", "~Save", "~Print", "E~xit"};
             static const char* const editItems[] = {"~Find", "~Replace"};
             static const PullDown menus[] = {{"~Book", bookItems, 4}, {"~Edit", editItems, 2}};
             static const StatusKey keys[] = {{key::f1, "F1 Help"}, {key::f10, "F10 Menu"}};
             static ScreenCell room[200];
             desktop();
             static MenuBar bar;
             // The bar is static, so it is reset first; otherwise a second run would begin with
             // the state and layer number of the last one.
             bar = MenuBar{};
             bar.menus = menus;
             bar.count = 2;
             bar.buffer = room;
             bar.bufferCells = 200;
             StatusLine status;
             status.keys = keys;
             status.count = 2;
             drawMenuBar(bar);
             drawStatusLine(status);
             pullDownMenu(bar, 0);
             stepMenuBar(bar, testing_support::keyEvent(key::down));
             // The Down key changed the state after the first drawing, so the bar and its open
             // menu are both drawn again before the dump.
             drawMenuBar(bar);
             drawMenu(bar.pullDown);
             // The dump has to come before popLayer, which takes the menu's layer away. That is
             // why this scene returns its picture instead of an empty string. Popping also keeps
             // the layer from staying open after the scene.
             std::string picture = api::textDump(*vpc::VirtualPC::current());
             popLayer(bar.layer);
             return picture;
         }},
        {"menu",
         [] {
             static const char* const items[] = {"~Tenants", "~Properties", "~Landlords", "E~xit"};
             desktop();
             Menu menu;
             menu.title = " Lettings ";
             menu.items = items;
             menu.count = 4;
             menu.choice = 1;
             drawMenu(menu);
             return std::string();
         }},
        {"text viewer",
         [] {
             static const char* const help[] = {"Up, Down: a line",      "PgUp, PgDn: a page",
                                                "Home, End: either end", "Type to find text",
                                                "F3: find it again",     "Esc: back"};
             desktop();
             static ScreenCell room[600];
             static TextViewer viewer;
             viewer = TextViewer{};
             viewer.title = " Help ";
             // The lambda can name help without capturing it because help is static, and without a
             // capture it converts to a plain function pointer.
             viewer.line = [](void*, uint16_t index, char* buffer, uint16_t size) {
                 copyText(buffer, size, help[index]);
             };
             viewer.lineCount = 6;
             viewer.rows = 8;
             viewer.columns = 30;
             viewer.buffer = room;
             viewer.bufferCells = 600;
             drawTextViewer(viewer);
             // The letters go in one at a time, as typing would. The fourth line, "Type to find
             // text", is the first to contain the whole word.
             for (const char c : {'f', 'i', 'n', 'd'}) {
                 stepTextViewer(viewer, testing_support::keyEvent(c));
             }
             drawTextViewer(viewer);
             return std::string();
         }},
        {"question",
         [] {
             desktop();
             // The first key is the right arrow, scan code 4Dh with no character, and the second
             // is Enter, which ends the question. The dump is taken at the first key, so the
             // picture shows the question before the arrow has acted.
             vpc::VirtualPC::current()->typeKey(0x4D00);
             vpc::VirtualPC::current()->typeKey(0x1C0D);
             setKeyFilter(lookOnce);
             ScreenCell saved[400];
             StandardInput input;
             const char* const buttons[] = {"Yes", "No"};
             askQuestion("Delete Alan Turing?", " Contacts ", buttons, 2, 0x70, 0x1F, saved, 400,
                         standardInput(input));
             setKeyFilter(nullptr);
             return seen;
         }},
    };
    return all;
}

class ToolkitReference : public testing_support::ToolkitTest {};

TEST_F(ToolkitReference, EveryPictureIsWhatItsSceneDraws) {
    std::ifstream in(documentPath);
    ASSERT_TRUE(in) << documentPath;
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    // Only the presence of the variable counts: any value, even 0, turns updating on.
    const bool update = std::getenv("PCSCREEN_UPDATE_DOCS") != nullptr;
    std::vector<std::string> out;
    std::map<std::string, int> shown;
    const std::string marker = "<!-- picture: ";
    for (size_t i = 0; i < lines.size(); ++i) {
        out.push_back(lines[i]);
        // A match at position 0 is the only one accepted, so a marker in the middle of a line is
        // copied as ordinary text.
        if (lines[i].rfind(marker, 0) != 0) {
            continue;
        }
        // The 4 is the length of " -->". For the menu picture the line has 22 characters and the
        // marker 14, which leaves 22 - 14 - 4 = 4 for the name. A marker line has to end exactly
        // so for its name to be found.
        const std::string name =
            lines[i].substr(marker.size(), lines[i].size() - marker.size() - 4);
        const auto scene = scenes().find(name);
        // An unknown name ends the test here, before the writing at the end, so an update never
        // leaves a half-built document.
        ASSERT_NE(scene, scenes().end()) << "no scene " << name;
        // Every picture gets a new machine, so nothing a scene left on the screen or in the
        // keyboard can show in the next.
        vpc::Config config;
        config.columns = 44;
        config.rows = 12;
        start(config);
        seen.clear();
        std::string picture = scene->second();
        if (picture.empty()) {
            picture = api::textDump(pc());
        }
        ++shown[name];
        // The block that follows: ```text, the rows, ```.
        size_t end = i + 1;
        std::string block;
        if (end < lines.size() && lines[end] == "```text") {
            for (++end; end < lines.size() && lines[end] != "```"; ++end) {
                // The newline is put back because getline removed it and the dump ends its rows
                // with one.
                block += lines[end] + "\n";
            }
            ++end;
        } else {
            end = i + 1;
        }
        if (!update) {
            EXPECT_EQ(block, picture) << "picture " << name << " of docs/toolkit.md";
        }
        out.push_back("```text");
        // The last newline of the dump is dropped, since writing the file adds one after every
        // entry of out.
        out.push_back(picture.substr(0, picture.size() - 1));
        out.push_back("```");
        // The loop's own ++i then moves to end, skipping the old block so that it is not copied
        // beside the new one. With the marker at 10, the fence at 11 and twelve rows, the closing
        // fence is at 24, end is 25 and the loop goes on at 25.
        i = end - 1;
    }
    for (const auto& [name, scene] : scenes()) {
        // Looking up a name that was never met adds it with a count of 0, so a scene missing from
        // the document fails here just as one pictured twice does.
        EXPECT_EQ(shown[name], 1) << "picture " << name << " is not in docs/toolkit.md once";
    }
    // Writing waits until the whole document has been read into lines, because it goes over the
    // same file.
    if (update) {
        std::ofstream file(documentPath);
        for (const std::string& line : out) {
            file << line << "\n";
        }
    }
}

}  // namespace
}  // namespace pcscreen
