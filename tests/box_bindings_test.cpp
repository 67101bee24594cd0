// The script functions of boxes and shadows, called as the run time calls them: how each reads
// its parameters, what it hands to the core, what stays in the settings, and what it returns.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "box_screen_fixture.h"
#include "core/binding/box_functions.h"
#include "core/boxes/box_settings.h"
#include "core/boxes/shadow_settings.h"
#include "host/runtime/call_parameters.h"

namespace pcscreen {
namespace {

using runtime::callScriptFunction;
using runtime::Nil;
using runtime::Value;

Value call(binding::ScriptFunction function, std::vector<Value> parameters = {}) {
    return callScriptFunction(function, std::move(parameters));
}

Value str(const char* text) {
    return std::string(text);
}

class BoxBindingsTest : public box_testing::ScreenTest {
protected:
    void expectShadowLook(uint16_t position, uint16_t attribute, uint8_t h, uint8_t v, uint8_t d) {
        EXPECT_EQ(shadowSettings.shadowPosition, position);
        EXPECT_EQ(shadowSettings.shadowAttribute, attribute);
        EXPECT_EQ(shadowSettings.horizontalChar, h);
        EXPECT_EQ(shadowSettings.verticalChar, v);
        EXPECT_EQ(shadowSettings.doubleWidth, d);
    }
};

TEST_F(BoxBindingsTest, EveryFunctionButSetshadowReturnsNil) {
    EXPECT_EQ(call(MAKESHADOW, {5.0, 10.0, 8.0, 15.0}), Value(Nil{}));
    EXPECT_EQ(call(SHADOWTYPE, {1.0, 8.0}), Value(Nil{}));
    EXPECT_EQ(call(BOX, {1.0, 2.0, 3.0, 4.0}), Value(Nil{}));
    EXPECT_EQ(call(BOXTITLE, {str("x")}), Value(Nil{}));
    EXPECT_EQ(call(BOXFRAME, {str("x")}), Value(Nil{}));
}

TEST_F(BoxBindingsTest, MakeshadowTakesFourNumbers) {
    fillPattern();
    std::vector<uint16_t> before = screen();
    call(MAKESHADOW, {5.0, 10.0, 8.0, 15.0});
    EXPECT_EQ(changedSince(before).size(), 4u + 5u);
    EXPECT_EQ(cell(9, 9), 0x0800 | (patternCell(9, 9) & 0xFF));

    // A parameter that is not a number counts as 0: rows 0-8, columns 10-15.
    start();
    call(MAKESHADOW, {str("5"), 10.0, 8.0, 15.0});
    EXPECT_EQ(cell(1, 9), 0x0820);
    EXPECT_EQ(cell(9, 14), 0x0820);
    EXPECT_EQ(cell(0, 9), 0x0720);
}

TEST_F(BoxBindingsTest, SetshadowSwitchesAndReturnsTheOldState) {
    pc->setLogging(true);
    EXPECT_EQ(call(SETSHADOW, {false}), Value(true));
    call(MAKESHADOW, {5.0, 10.0, 8.0, 15.0});
    EXPECT_TRUE(pc->log().empty());
    EXPECT_EQ(videoState.initialised, 0);
    // A box with fewer than seven parameters draws no shadow.
    call(BOX, {5.0, 10.0, 8.0, 15.0, Nil{}, 7.0});
    EXPECT_EQ(cell(9, 9), 0x0720);
    EXPECT_EQ(call(SETSHADOW, {true}), Value(false));
    EXPECT_EQ(shadowSettings.shadowEnabled, 1);
    // No parameter, or one that is not a logical, switches them off.
    EXPECT_EQ(call(SETSHADOW), Value(true));
    EXPECT_EQ(shadowSettings.shadowEnabled, 0);
    call(SETSHADOW, {true});
    EXPECT_EQ(call(SETSHADOW, {1.0}), Value(true));
    EXPECT_EQ(shadowSettings.shadowEnabled, 0);
}

TEST_F(BoxBindingsTest, ShadowtypeParameters) {
    call(SHADOWTYPE, {3.0, 112.0});
    expectShadowLook(1, 8, 0xFF, 0xFF, 0);
    call(SHADOWTYPE, {-2.0, -2.0, str("ab")});
    expectShadowLook(1, 8, 'a', 'b', 0);
    call(SHADOWTYPE, {-2.0, -2.0, str("abc")});
    expectShadowLook(1, 8, 'a', 'b', 'c');
    call(SHADOWTYPE, {Nil{}, Nil{}, str("ab")});
    expectShadowLook(0, 0, 'a', 'b', 0);
    // A third parameter that is not a string resets the look.
    call(SHADOWTYPE, {9.0, 112.0, 5.0});
    expectShadowLook(1, 8, 0xFF, 0xFF, 0);
    call(SHADOWTYPE, {65535.0, 376.0, str("x")});
    expectShadowLook(0xFFFF, 376, 'x', 0, 0);
}

TEST_F(BoxBindingsTest, BoxWithSevenParametersWhileShadowsAreOff) {
    call(SETSHADOW, {false});
    call(BOX, {10.0, 20.0, 12.0, 24.0, str("ABCDEFGH"), 7.0, 6.0});
    // Shadow to the right in attribute 0, the characters kept.
    for (int row = 10; row <= 12; ++row) {
        EXPECT_EQ(cell(row, 25), 0x0020) << row;
    }
    EXPECT_EQ(shadowSettings.shadowEnabled, 0);
    expectShadowLook(6, 0, 0xFF, 0xFF, 0);
    call(MAKESHADOW, {14.0, 20.0, 15.0, 21.0});
    EXPECT_EQ(cell(14, 22), 0x0720);
    // Switched on again, later shadows use what the box left.
    call(SETSHADOW, {true});
    call(MAKESHADOW, {14.0, 20.0, 15.0, 21.0});
    EXPECT_EQ(cell(14, 22), 0x0020);
    EXPECT_EQ(cell(15, 22), 0x0020);
}

TEST_F(BoxBindingsTest, BoxWithEightAndNineParameters) {
    call(BOX, {2.0, 2.0, 4.0, 6.0, Nil{}, 7.0, 2.0, 112.0});
    expectShadowLook(2, 112, 0xFF, 0xFF, 0);
    EXPECT_EQ(cell(5, 2), 0x7020);

    call(BOX, {2.0, 2.0, 4.0, 6.0, Nil{}, 7.0, 3.0, 376.0, str("\xB1\xB2\x01")});
    expectShadowLook(3, 376, 0xB1, 0xB2, 1);
    call(BOX, {2.0, 2.0, 4.0, 6.0, Nil{}, 7.0, 3.0, 376.0, str("\xB1\xB2")});
    expectShadowLook(3, 376, 0xB1, 0xB2, 0);
    // Short strings: nothing is taken from past their end.
    call(BOX, {2.0, 2.0, 4.0, 6.0, Nil{}, 7.0, 3.0, 8.0, str("x")});
    expectShadowLook(3, 8, 'x', 0, 0);
    call(BOX, {2.0, 2.0, 4.0, 6.0, Nil{}, 7.0, 3.0, 8.0, str("")});
    expectShadowLook(3, 8, 0, 0, 0);
    // A ninth parameter that is not a string keeps the characters.
    shadowSettings.horizontalChar = 'p';
    shadowSettings.verticalChar = 'q';
    shadowSettings.doubleWidth = 1;
    call(BOX, {2.0, 2.0, 4.0, 6.0, Nil{}, 7.0, 4.0, 9.0, 5.0});
    expectShadowLook(4, 9, 'p', 'q', 1);
    call(BOX, {2.0, 2.0, 4.0, 6.0, Nil{}, 7.0, 1.0, 8.0, Nil{}});
    expectShadowLook(1, 8, 'p', 'q', 1);
    EXPECT_EQ(shadowSettings.shadowEnabled, 1);
}

TEST_F(BoxBindingsTest, BoxAttributeFrameAndCoordinates) {
    shadowSettings.shadowEnabled = 0;
    videoState.standardAttribute = 0x2F;
    // Fewer than six parameters: the standard attribute.
    call(BOX, {1.0, 1.0, 2.0, 3.0, str("abcdefgh")});
    EXPECT_EQ(hexRow(1, 1, 3), "2F61 2F62 2F63");
    // Six or more: parameter 6, 0 when it is not a number.
    call(BOX, {1.0, 1.0, 2.0, 3.0, Nil{}, Nil{}});
    EXPECT_EQ(hexRow(1, 1, 3), "0061 0062 0063");
    call(BOX, {1.0, 1.0, 2.0, 3.0, Nil{}, -1.0});
    EXPECT_EQ(hexRow(1, 1, 3), "2F61 2F62 2F63");
    // A frame that is not a string keeps the frame and fills with spaces.
    call(BOX, {4.0, 1.0, 6.0, 3.0, 7.0, 7.0});
    EXPECT_EQ(textBlock(4, 1, 6, 3), std::vector<std::string>({"abc", "h d", "gfe"}));
    // Coordinates that are not numbers count as 0.
    call(BOX, {str("x"), Nil{}, 1.0, 1.0, Nil{}, 7.0});
    EXPECT_EQ(textBlock(0, 0, 1, 1), std::vector<std::string>({"ac", "ge"}));
}

TEST_F(BoxBindingsTest, BoxtitleDefaultsAndBoxframe) {
    videoState.standardAttribute = 0x1F;
    call(BOXTITLE, {str("Hi")});
    EXPECT_EQ(boxSettings.titlePlacement, 1);
    EXPECT_EQ(boxSettings.titleAttribute, 0x1F);
    call(BOXTITLE, {str("Ho"), 0.0, 78.0});
    EXPECT_EQ(boxSettings.titlePlacement, 0);
    EXPECT_EQ(boxSettings.titleAttribute, 78);
    call(BOXTITLE, {str("Hu"), Nil{}, Nil{}});
    EXPECT_EQ(boxSettings.titlePlacement, 1);
    EXPECT_EQ(boxSettings.titleAttribute, 0x1F);
    call(BOXTITLE, {str("Ha"), -2.0, 3.0});
    EXPECT_EQ(boxSettings.titlePlacement, -2);
    EXPECT_EQ(boxSettings.titleAttribute, 3);
    // Without a string nothing changes.
    call(BOXTITLE);
    call(BOXTITLE, {5.0, 1.0, 7.0});
    char buffer[titleCapacity];
    EXPECT_STREQ(getBoxTitle(buffer), "Ha");
    EXPECT_EQ(boxSettings.titlePlacement, -2);

    call(BOXFRAME, {str("ab")});
    char frameBuffer[frame::size + 1];
    EXPECT_STREQ(getBoxFrame(frameBuffer), "ab\xBF\xB3\xD9\xC4\xC0\xB3");
    call(BOXFRAME);
    call(BOXFRAME, {1.0});
    EXPECT_STREQ(getBoxFrame(frameBuffer), "ab\xBF\xB3\xD9\xC4\xC0\xB3");
}

}  // namespace
}  // namespace pcscreen
