// Shared set-up of the mouse tests: the library's records at their initial values around each
// test, a virtual PC's mouse configured by buttons and position, and counts of its driver calls.
#pragma once

#include <gtest/gtest.h>

#include <stdint.h>

#include "core/binding/static_records.h"
#include "platform/virtual_pc/virtual_pc.h"

namespace pcscreen::mouse_testing {

class MouseFixture : public ::testing::Test {
protected:
    void SetUp() override { restore(); }
    void TearDown() override { restore(); }
    static void restore() { resetStaticRecords(); }
};

// A machine whose mouse driver reports these buttons down at this position.
inline vpc::Config withMouse(uint16_t buttons, uint16_t x, uint16_t y) {
    vpc::Config c;
    c.mouseButtonsDown = buttons;
    c.mouseX = x;
    c.mouseY = y;
    return c;
}

// Calls of driver functions 0 to 6 in all: a routine that must not reach the driver makes none.
inline unsigned allMouseCalls(const vpc::VirtualPC& pc) {
    unsigned calls = 0;
    for (uint16_t function = 0; function <= 6; ++function) {
        calls += pc.mouseCalls(function);
    }
    return calls;
}

// Runs check on a fresh machine set up as config but without a driver, once for each way of having
// none (a null INT 33h vector, a vector at an IRET), the records at their initial values.
template <typename Check>
void withoutDriver(vpc::Config config, Check check) {
    for (vpc::MouseDriver driver : {vpc::MouseDriver::absent, vpc::MouseDriver::iretVector}) {
        SCOPED_TRACE(driver == vpc::MouseDriver::absent ? "null vector" : "IRET vector");
        resetStaticRecords();
        config.mouse = driver;
        vpc::VirtualPC pc(config);
        check(pc);
    }
}

// The last recorded position, as a successful button test leaves it.
inline void setPosition(int16_t row, int16_t col) {
    mouseState.lastRow = row;
    mouseState.lastCol = col;
}

}  // namespace pcscreen::mouse_testing
