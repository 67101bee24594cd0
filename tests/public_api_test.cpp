// The public native header against the core: every routine it declares is the core's own, with
// the same signature (a mismatch would make an overload and fail the static_asserts), and the
// two entry points of its own give what the core holds.
#include <gtest/gtest.h>

#include <type_traits>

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

static_assert(std::is_same_v<decltype(&fillScreen), void (*)(int16_t, const char*)>);
static_assert(
    std::is_same_v<decltype(&writeText), void (*)(int16_t, int16_t, const char*, int16_t)>);
static_assert(std::is_same_v<decltype(&writeField), void (*)(int16_t, int16_t, const char*, int16_t,
                                                             int16_t, int16_t, int16_t)>);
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
static_assert(key::altC == altC && key::esc == escapeKey);

// The library's records back to their initial values for each case.
class PublicApi : public ::testing::Test {
protected:
    void SetUp() override {
        videoState = VideoState{};
        keyDriverState = KeyDriverState{};
        mouseState = MouseState{};
    }
};

TEST_F(PublicApi, GeometryIsTheVideoStates) {
    vpc::Config config;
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
    config.keys = {0x4800, 0x1C0D};  // Up, Enter
    vpc::VirtualPC pc(config);
    EXPECT_EQ(readKeyPass().key, key::up);
    EXPECT_EQ(readKeyPass().key, key::enter);
    EXPECT_EQ(readKeyPass().key, 0);
}

TEST_F(PublicApi, HiddenPointerGuardShowsItAgainOnlyWhenItWasShown) {
    vpc::VirtualPC pc;
    {
        MousePointerHidden hidden;
        EXPECT_EQ(mouseCursorVisible(), 0);
    }
    EXPECT_EQ(mouseCursorVisible(), 0);
    showMouseCursor();
    {
        MousePointerHidden hidden;
        EXPECT_EQ(mouseCursorVisible(), 0);
        EXPECT_EQ(pc.mouseCursorCounter(), -1);
    }
    EXPECT_EQ(mouseCursorVisible(), 1);
    EXPECT_EQ(pc.mouseCursorCounter(), 0);
}

}  // namespace
}  // namespace pcscreen
