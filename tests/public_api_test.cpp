// The public native header against the core: its routines keep the signatures that programs are
// built against, each name it declares is declared in no other header (the core's headers include
// it instead), and the two entry points of its own give what the core holds.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "core/boxes/box.h"
#include "core/boxes/box_settings.h"
#include "core/boxes/shadow.h"
#include "core/boxes/shadow_settings.h"
#include "core/colour/colour_string.h"
#include "core/colour/standard_attribute.h"
#include "core/keyboard/hot_keys.h"
#include "core/keyboard/idle_handler.h"
#include "core/keyboard/key_filter.h"
#include "core/keyboard/key_stuffing.h"
#include "core/mouse/mouse_buttons.h"
#include "core/mouse/mouse_driver.h"
#include "core/mouse/mouse_position.h"
#include "core/video/cursor.h"
#include "core/video/fill_screen.h"
#include "core/video/snow_check.h"
#include "core/video/text_writers.h"
#include "core/video/video_state.h"
#include "pcscreen/pcscreen.h"
#include "platform/virtual_pc/virtual_pc.h"

namespace pcscreen {
namespace {

// Pins the public header in three ways. The assertions fix the exact type of each listed routine
// at compile time, so a changed parameter or return type stops the build. A small line reader then
// collects the names the public header declares, and a test walks the source tree's other headers
// for a second declaration of one of them. The last tests run screenGeometry, readKeyPass and
// MousePointerHidden on a virtual PC, each after the fixture has reset the global records that
// they share.
static_assert(std::is_same_v<decltype(&fillScreen), void (*)(int16_t, const char*)>);
static_assert(
    std::is_same_v<decltype(&writeText), void (*)(int16_t, int16_t, const char*, int16_t)>);
static_assert(std::is_same_v<decltype(&writeField), void (*)(int16_t, int16_t, const char*, int16_t,
                                                             int16_t, int16_t, int16_t)>);
// Taking an address inside decltype works only while the name has a single overload, so adding an
// overload stops the build too, even if the old signature stays. Adding noexcept also changes the
// type.
static_assert(std::is_same_v<decltype(&setCursor), void (*)(int16_t, int16_t)>);
static_assert(std::is_same_v<decltype(&setSnowCheck), int16_t (*)(int16_t)>);
static_assert(std::is_same_v<decltype(&colourToAttribute), int16_t (*)(const char*)>);
static_assert(std::is_same_v<decltype(&setStandardAttribute), int16_t (*)(int16_t)>);
static_assert(std::is_same_v<decltype(&drawBox),
                             void (*)(int16_t, int16_t, int16_t, int16_t, const char*, int16_t)>);
static_assert(std::is_same_v<decltype(&setBoxFrame), void (*)(const char*)>);
static_assert(std::is_same_v<decltype(&setBoxTitle), void (*)(const char*, int16_t, int16_t)>);
static_assert(std::is_same_v<decltype(&setShadowType), void (*)(int16_t, int16_t, const char*)>);
static_assert(std::is_same_v<decltype(&setShadowEnabled), int16_t (*)(int16_t)>);
static_assert(std::is_same_v<decltype(&drawShadow), void (*)(int16_t, int16_t, int16_t, int16_t)>);
static_assert(std::is_same_v<decltype(&setKeyFilter), KeyFilter (*)(KeyFilter)>);
static_assert(
    std::is_same_v<decltype(&setIdleHandler), IdleHandler (*)(uint16_t, IdleHandler, int16_t)>);
static_assert(std::is_same_v<decltype(&setHotKey), int16_t (*)(int16_t, HotKeyHandler)>);
static_assert(std::is_same_v<decltype(&readBiosTicks), uint32_t (*)()>);
static_assert(std::is_same_v<decltype(&stuffKey), int16_t (*)(int16_t, int16_t)>);
static_assert(std::is_same_v<decltype(&stuffWord), int16_t (*)(BiosKeyWord)>);
static_assert(std::is_same_v<decltype(&stuffString), int16_t (*)(const char*)>);
static_assert(std::is_same_v<decltype(&toBiosWord), BiosKeyWord (*)(int16_t)>);
static_assert(std::is_same_v<decltype(&mousePresent), int16_t (*)()>);
static_assert(std::is_same_v<decltype(&showMouseCursor), int16_t (*)()>);
static_assert(std::is_same_v<decltype(&hideMouseCursor), int16_t (*)()>);
static_assert(std::is_same_v<decltype(&mouseCursorVisible), int16_t (*)()>);
static_assert(std::is_same_v<decltype(&testButtons), int16_t (*)(ButtonMask)>);
static_assert(std::is_same_v<decltype(&anyButtonDown), int16_t (*)()>);
static_assert(std::is_same_v<decltype(&mouseRow), int16_t (*)()>);
static_assert(std::is_same_v<decltype(&mouseCol), int16_t (*)()>);

bool isNameCharacter(char c) {
    // isalnum is defined only for EOF and the values of unsigned char; a plain char from UTF-8
    // text in a header can be negative, hence the cast.
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

// The name that a line of a header declares at namespace scope: a function (return type, name,
// opening parenthesis, on a line that does not start indented), a type alias or a struct or class;
// empty for any other line. Read by hand: <regex> brings compiler warnings of its own into the
// sanitizer build.
std::string declaredName(const std::string& line) {
    // Indented lines, comments, preprocessor lines and closing braces all start with a character
    // that no name contains, so class members and continuation lines drop out here.
    if (line.empty() || !isNameCharacter(line[0])) {
        return {};
    }
    // The space belongs to the keyword, so a type that merely begins with these letters is not cut
    // apart. For "struct KeyPass {" the scan starts at 7 and stops at the space at 14, which gives
    // "KeyPass". A forward declaration counts as a declaration as well.
    for (const std::string keyword : {"using ", "struct ", "class "}) {
        if (line.rfind(keyword, 0) == 0 && line.rfind("using namespace", 0) != 0) {
            size_t end = keyword.size();
            while (end < line.size() && isNameCharacter(line[end])) {
                ++end;
            }
            return line.substr(keyword.size(), end - keyword.size());
        }
    }
    const size_t open = line.find('(');
    // A line such as "return f(x);" would otherwise read as a type, a name and a parenthesis.
    if (open == std::string::npos || line.rfind("return", 0) == 0) {
        return {};
    }
    // Walks back from the first parenthesis over the name before it. In "char* getBoxFrame(char*
    // buffer);" the parenthesis is at 17 and begin stops at 6, leaving "char* " as the text before
    // the name.
    size_t begin = open;
    while (begin > 0 && isNameCharacter(line[begin - 1])) {
        --begin;
    }
    const std::string before = line.substr(0, begin);
    const bool typeBefore =
        !before.empty() && (before.back() == ' ' || before.back() == '*' || before.back() == '&');
    // Rejects a parenthesis with no name touching it, a bare call with no type before it, and a
    // call inside an initializer: "inline uint16_t x = f(1);" leaves "inline uint16_t x = " in
    // front, where the equals sign gives it away.
    if (begin == open || !typeBefore || before.find_first_of("=(;{}") != std::string::npos) {
        return {};
    }
    return line.substr(begin, open - begin);
}

// Keeps file order and repeated names, so that a caller can detect a name declared twice. A file
// that cannot be opened yields an empty list.
std::vector<std::string> declaredNames(const std::filesystem::path& header) {
    std::ifstream in(header);
    std::vector<std::string> names;
    for (std::string line; std::getline(in, line);) {
        if (const std::string name = declaredName(line); !name.empty()) {
            names.push_back(name);
        }
    }
    return names;
}

TEST(PublicHeader, DeclarationsAreReadAsWritten) {
    EXPECT_EQ(declaredName("int16_t setHotKey(int16_t key, HotKeyHandler handler);"), "setHotKey");
    EXPECT_EQ(declaredName("char* getBoxFrame(char* buffer);"), "getBoxFrame");
    EXPECT_EQ(declaredName("using KeyFilter = int16_t (*)(int16_t key);"), "KeyFilter");
    EXPECT_EQ(declaredName("struct KeyPass {"), "KeyPass");
    // The empty results each come from a different guard: the indentation, the absence of a
    // parenthesis, the leading slash and the equals sign.
    EXPECT_EQ(declaredName("    void reset();"), "");
    EXPECT_EQ(declaredName("constexpr int16_t home = 1;"), "");
    EXPECT_EQ(declaredName("// Installs filter(null removes it)"), "");
    EXPECT_EQ(declaredName("inline uint16_t x = f(1);"), "");
}

// One declaration of each public name: a second copy in a core header could drift from the one
// that programs compile against.
TEST(PublicHeader, EachNameIsDeclaredInItAlone) {
    namespace fs = std::filesystem;
    const fs::path root = PCSCREEN_SOURCE_DIR;
    const fs::path publicHeader = root / "include/pcscreen/pcscreen.h";
    const std::vector<std::string> publicNames = declaredNames(publicHeader);
    // Without this floor, a header that moved or could no longer be read would give no names, and
    // the search below would pass with nothing to look for.
    ASSERT_GE(publicNames.size(), 30u);
    const std::set<std::string> names(publicNames.begin(), publicNames.end());
    // The set drops repeats, so the sizes differ when a name occurs twice. Names are compared
    // without their parameters, so two overloads count as a repeat.
    EXPECT_EQ(names.size(), publicNames.size()) << "a name declared twice in the public header";
    // A folder that does not exist makes the iterator throw, which fails the test instead of
    // skipping that part of the tree.
    for (const char* part : {"core", "platform", "host", "dos", "demo", "include"}) {
        for (const auto& entry : fs::recursive_directory_iterator(root / part)) {
            // The paths compare equal as text because both are built from the same root; the
            // public header has to be left out or it would report every name of its own.
            if (entry.path().extension() != ".h" || entry.path() == publicHeader) {
                continue;
            }
            // Namespaces are not tracked, so the same name at the start of a line in another
            // namespace is reported too.
            for (const std::string& name : declaredNames(entry.path())) {
                EXPECT_EQ(names.count(name), 0u) << fs::relative(entry.path(), root).string()
                                                 << " declares " << name << " again";
            }
        }
    }
}

// The library's records back to their initial values for each case.
class PublicApi : public ::testing::Test {
protected:
    // Runs before the test body builds its VirtualPC, so keys, mouse or screen state left by an
    // earlier test cannot reach the next one.
    void SetUp() override {
        videoState = VideoState{};
        keyDriverState = KeyDriverState{};
        mouseState = MouseState{};
    }
};

TEST_F(PublicApi, GeometryIsTheVideoStates) {
    vpc::Config config;
    // Unequal sizes make swapped rows and columns show. Positions count from 0, so 100 columns and
    // 30 rows give a maxCol of 99 and a maxRow of 29.
    config.columns = 100;
    config.rows = 30;
    vpc::VirtualPC pc(config);
    const ScreenGeometry g = screenGeometry();
    EXPECT_EQ(g.rows, 30);
    EXPECT_EQ(g.columns, 100);
    EXPECT_EQ(g.maxRow, 29);
    EXPECT_EQ(g.maxCol, 99);
}

TEST_F(PublicApi, KeyPassGivesTheKeyReadersResult) {
    vpc::Config config;
    // Each word is a BIOS key: scan code in the high byte, character in the low byte, which is 0
    // for a key without a character such as Up.
    config.keys = {0x4800, 0x1C0D};  // Up, Enter
    vpc::VirtualPC pc(config);
    EXPECT_EQ(readKeyPass().key, key::up);
    EXPECT_EQ(readKeyPass().key, key::enter);
    // With both keys used up, the call returns at once with key 0 and does not wait for another.
    EXPECT_EQ(readKeyPass().key, 0);
}

TEST_F(PublicApi, HiddenPointerGuardShowsItAgainOnlyWhenItWasShown) {
    vpc::VirtualPC pc;
    {
        MousePointerHidden hidden;
        EXPECT_EQ(mouseCursorVisible(), 0);
    }
    // The pointer was hidden before the guard, so a guard that always showed it on leaving would
    // give 1 here.
    EXPECT_EQ(mouseCursorVisible(), 0);
    showMouseCursor();
    {
        MousePointerHidden hidden;
        EXPECT_EQ(mouseCursorVisible(), 0);
        // The driver shows the pointer at a count of 0 and hides it below that. Exactly -1 means
        // the guard hid it once, so a single show on leaving brings it back.
        EXPECT_EQ(pc.mouseCursorCounter(), -1);
    }
    EXPECT_EQ(mouseCursorVisible(), 1);
    EXPECT_EQ(pc.mouseCursorCounter(), 0);
}

}  // namespace
}  // namespace pcscreen
