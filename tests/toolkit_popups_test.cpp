// Popups save what they cover, shadow included, and put it back: a message box and a question
// opened over a box with a shadow, from the application's loop and from a hot-key handler, leave
// the screen as it was with the mouse pointer shown throughout; the popups as the screen shows
// them while they are open.
#include <pcscreen/key_codes.h>
#include <pcscreen/popups.h>

#include <string>
#include <vector>

#include "tests/toolkit_fixture.h"

namespace pcscreen {
namespace {

using testing_support::Rows;

constexpr uint16_t enterWord = 0x1C0D;

// What the screen showed when the key filter saw the first key: the popup, open.
std::vector<std::string> seenOpen;
std::vector<std::string> seenOpenHex;
testing_support::ToolkitTest* running = nullptr;

class Popups : public testing_support::ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        running = this;
        seenOpen.clear();
        fillScreen(0x17, "\xB0");
        drawBox(3, 10, 12, 50, doubleFrameFilled, 0x4E);
        writeText(6, 14, "the screen below", 0x4F);
        mousePresent();
        pc().setMouse({0, 30 * 8, 10 * 8});
        showMouseCursor();
        before = hexDump();
    }
    void TearDown() override {
        running = nullptr;
        setKeyFilter(nullptr);
        ToolkitTest::TearDown();
    }
    static int16_t lookAtTheScreen(int16_t) {
        if (seenOpen.empty()) {
            seenOpen = static_cast<Popups*>(running)->trimmedRows(0, 25);
            seenOpenHex = static_cast<Popups*>(running)->hexRows(0, 25);
        }
        return 0;
    }
    void expectAsBefore() {
        EXPECT_EQ(hexDump(), before);
        EXPECT_EQ(mouseCursorVisible(), 1);
        EXPECT_EQ(pc().mouseCursorCounter(), 0) << "the pointer shown";
    }

    std::string before;
    ScreenCell cells[2000];
    StandardInput input;
};

TEST_F(Popups, AMessageBoxOverABoxWithAShadowLeavesTheScreenAsItWas) {
    pc().typeKey(enterWord);
    setKeyFilter(lookAtTheScreen);
    const uint16_t needed = messageCells("Saved 12 contacts.\nPress a key.", "Contacts");
    EXPECT_EQ(needed, (4 + 2) * (22 + 4)) << "the box and the room of its shadow";
    EXPECT_EQ(messageBox("Saved 12 contacts.\nPress a key.", "Contacts", 0x70, cells, needed,
                         standardInput(input)),
              key::enter);
    expectAsBefore();
    ASSERT_EQ(seenOpen.size(), 25u);
    // The old box's frame and the popup's over it; the shadow shows only in attributes.
    EXPECT_EQ(
        Rows(seenOpen.begin() + 8, seenOpen.begin() + 15),
        (Rows{"░░░░░░░░░░║                                       ║░░░░░░░░░░░░░░░░░░░░░░░░░░░░░",
              "░░░░░░░░░░║                                       ║░░░░░░░░░░░░░░░░░░░░░░░░░░░░░",
              "░░░░░░░░░░║                  ╔══════Contacts══════╗░░░░░░░░░░░░░░░░░░░░░░░░░░░░░",
              "░░░░░░░░░░║                  ║ Saved 12 contacts. ║░░░░░░░░░░░░░░░░░░░░░░░░░░░░░",
              "░░░░░░░░░░╚══════════════════║ Press a key.       ║░░░░░░░░░░░░░░░░░░░░░░░░░░░░░",
              "░░░░░░░░░░░░░░░░░░░░░░░░░░░░░╚════════════════════╝░░░░░░░░░░░░░░░░░░░░░░░░░░░░░",
              "░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░"}));
    // Below left of the box: its shadow in 08h over the desktop's characters.
    EXPECT_EQ(seenOpenHex[14].substr(28 * 5, 9), "08B0 08B0");
}

TEST_F(Popups, ABufferTooSmallShowsNothing) {
    pc().typeKey(enterWord);
    EXPECT_EQ(messageBox("Hello", "", 0x70, cells, 10, standardInput(input)), -1);
    expectAsBefore();
    EXPECT_EQ(pc().waitingKeys().size(), 1u) << "no key was read";
}

TEST_F(Popups, QuestionsByKeysAndClicks) {
    const char* const buttons[] = {"Yes", "No", "Cancel"};
    struct Case {
        const char* name;
        std::vector<uint16_t> words;  // keystrokes typed; 0 clicks the second button
        int16_t chosen;
    };
    std::vector<std::string> picture;
    std::vector<std::string> pictureHex;
    const Case cases[] = {
        {"Enter takes the first", {enterWord}, 0},
        {"Right then Enter", {0x4D00, enterWord}, 1},
        {"Left wraps round", {0x4B00, enterWord}, 2},
        {"Tab, Tab, Shift-Tab", {0x0F09, 0x0F09, 0x0F00, enterWord}, 1},
        {"a first letter", {0x3143}, 2},
        {"Esc", {0x011B}, -1},
        {"a click on a button", {0}, 1},
    };
    for (const Case& c : cases) {
        SetUp();
        for (const uint16_t word : c.words) {
            if (word == 0) {
                // The question's buttons row is 13, the second button at columns 37-40.
                pc().setMouse({leftButton, 38 * 8, 13 * 8});
                pc().setMouse({0, 38 * 8, 13 * 8});
            } else {
                pc().typeKey(word);
            }
        }
        setKeyFilter(lookAtTheScreen);
        const uint16_t needed = messageCells("Delete Ada?", "Contacts", buttons, 3);
        EXPECT_EQ(askQuestion("Delete Ada?", "Contacts", buttons, 3, 0x70, 0x1F, cells, needed,
                              standardInput(input)),
                  c.chosen)
            << c.name;
        pc().setMouse({0, 30 * 8, 10 * 8});
        expectAsBefore();
        if (&c == &cases[0]) {
            picture = seenOpen;
            pictureHex = seenOpenHex;
        }
    }
    ASSERT_EQ(picture.size(), 25u);
    EXPECT_EQ(
        Rows(picture.begin() + 9, picture.begin() + 16),
        (Rows{"░░░░░░░░░░║                                       ║░░░░░░░░░░░░░░░░░░░░░░░░░░░░░",
              "░░░░░░░░░░║                ╔═══════Contacts════════╗░░░░░░░░░░░░░░░░░░░░░░░░░░░░",
              "░░░░░░░░░░║                ║ Delete Ada?           ║░░░░░░░░░░░░░░░░░░░░░░░░░░░░",
              "░░░░░░░░░░╚════════════════║                       ║░░░░░░░░░░░░░░░░░░░░░░░░░░░░",
              "░░░░░░░░░░░░░░░░░░░░░░░░░░░║  Yes    No    Cancel  ║░░░░░░░░░░░░░░░░░░░░░░░░░░░░",
              "░░░░░░░░░░░░░░░░░░░░░░░░░░░╚═══════════════════════╝░░░░░░░░░░░░░░░░░░░░░░░░░░░░",
              "░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░"}));
    // The selected button in its own attribute.
    EXPECT_EQ(pictureHex[13].substr(29 * 5, 29), "1F20 1F59 1F65 1F73 1F20 7020");
}

int16_t helpHotKey(int16_t) {
    static ScreenCell saved[2000];
    StandardInput input;
    messageBox("F1 pressed", "Help", 0x1F, saved, 2000, standardInput(input));
    return 0;
}

TEST_F(Popups, AHotKeyHandlerOpensOneOverAnyScreen) {
    setCursor(6, 20);
    setHotKey(key::f1, helpHotKey);
    pc().typeKey(0x3B00);
    pc().typeKey(enterWord);
    pc().typeKey(0x1E61);
    EXPECT_EQ(readKeyPass().key, 'a') << "F1 ran its handler, whose box took Enter";
    expectAsBefore();
    EXPECT_EQ(pc().cursorRow(0), 6);
    EXPECT_EQ(pc().cursorCol(0), 20);
    setHotKey(key::f1, nullptr);
}

}  // namespace
}  // namespace pcscreen
