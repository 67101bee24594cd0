// The driver's wheel extension: function 11h says the wheel is there, function 3 gives its notches
// since its last call in BH (a signed byte, the buttons in BL); a driver without the extension
// answers 11h as an unknown function and leaves BH 0.
#include <gtest/gtest.h>

#include <vector>

#include "core/mouse/driver_poll.h"
#include "platform/bios_data.h"
#include "platform/platform.h"
#include "platform/virtual_pc/virtual_pc.h"

namespace pcscreen {
namespace {

platform::Registers mouseCall(uint16_t function) {
    platform::Registers r;
    r.ax = function;
    platform::callInterrupt(bios::mouseService, r);
    return r;
}

vpc::Config withWheel(bool wheel) {
    vpc::Config config;
    config.mouseWheel = wheel;
    config.mouseButtonsDown = 0x2;
    config.mouseX = 24;
    config.mouseY = 16;
    return config;
}

TEST(VirtualPcMouseWheel, FunctionElevenSaysWhetherThereIsAWheel) {
    {
        vpc::VirtualPC pc(withWheel(true));
        const platform::Registers r = mouseCall(bios::int33::wheelSupport);
        EXPECT_EQ(r.ax, bios::int33::wheelApi);
        EXPECT_EQ(r.cx & bios::int33::hasWheel, bios::int33::hasWheel);
    }
    vpc::VirtualPC pc(withWheel(false));
    platform::Registers r;
    r.ax = bios::int33::wheelSupport;
    r.cx = 0x1234;
    platform::callInterrupt(bios::mouseService, r);
    EXPECT_EQ(r.ax, bios::int33::wheelSupport) << "an unknown function leaves AX";
    EXPECT_EQ(r.cx, 0x1234);
}

TEST(VirtualPcMouseWheel, FunctionThreeGivesTheNotchesSinceItsLastCallInBh) {
    struct Case {
        const char* name;
        std::vector<int8_t> turns;
        uint8_t bh;
    };
    const Case cases[] = {
        {"toward the user", {1, 1, 1}, 0x03},
        {"away", {-2}, 0xFE},
        {"both ways", {3, -1}, 0x02},
        {"stops at the top of a signed byte", {100, 100}, 0x7F},
        {"and at its bottom", {-100, -100}, 0x80},
    };
    for (const Case& c : cases) {
        vpc::VirtualPC pc(withWheel(true));
        for (const int8_t notches : c.turns) {
            pc.turnWheel(notches);
        }
        const platform::Registers r = mouseCall(bios::int33::positionAndButtons);
        EXPECT_EQ(r.bh(), c.bh) << c.name;
        EXPECT_EQ(r.bl(), 0x2) << c.name;
        EXPECT_EQ(r.cx, 24) << c.name;
        EXPECT_EQ(r.dx, 16) << c.name;
        EXPECT_EQ(mouseCall(bios::int33::positionAndButtons).bh(), 0) << c.name << ": counted once";
    }
    vpc::VirtualPC pc(withWheel(true));
    pc.turnWheel(5);
    mouseCall(bios::int33::reset);
    EXPECT_EQ(mouseCall(bios::int33::positionAndButtons).bh(), 0) << "the reset forgets it";
}

TEST(VirtualPcMouseWheel, WithoutTheExtensionBhStaysZeroAndButtonsReadAsBefore) {
    vpc::VirtualPC pc(withWheel(false));
    pc.turnWheel(4);
    EXPECT_EQ(mouseCall(bios::int33::positionAndButtons).bx, 0x2);
    // The core's own poll reads BL, whatever a driver with a wheel puts in BH.
    pc.reset(withWheel(true));
    pc.turnWheel(-1);
    EXPECT_EQ(pollMouse().buttons, 0x2);
}

}  // namespace
}  // namespace pcscreen
