// Mouse events from the driver's button state, pass by pass: presses, releases, clicks and double
// clicks with their cells, including a whole click between two passes, and the wheel's turns
// where the driver has it.
#include <pcscreen/mouse_events.h>

#include <string>
#include <vector>

#include "platform/bios_data.h"
#include "tests/toolkit_fixture.h"

namespace pcscreen {
namespace {

class MouseEvents : public testing_support::ToolkitTest {
protected:
    // The mouse at a cell of 80 columns (8 units each way), with these buttons down.
    void mouseAt(int row, int column, uint16_t buttons) {
        pc().setMouse({buttons, static_cast<uint16_t>(column * 8), static_cast<uint16_t>(row * 8)});
    }
    // Every event that one pass gives, as "kind button row,column" words.
    std::string pass() {
        std::string out;
        for (MouseEvent e = nextMouseEvent(tracker); e.kind != MouseEventKind::none;
             e = nextMouseEvent(tracker)) {
            static const char* const names[] = {"none",  "press",  "release",
                                                "click", "double", "wheel"};
            // Appended a piece at a time: GCC 12 warns falsely (-Wrestrict) of a string put in
            // front of a temporary one.
            if (!out.empty()) {
                out += ' ';
            }
            out += names[static_cast<int>(e.kind)];
            out += std::to_string(e.kind == MouseEventKind::wheel ? e.notches : e.button);
            out += '@';
            out += std::to_string(e.row);
            out += ',';
            out += std::to_string(e.column);
            if (tracker.pendingNext == tracker.pendingCount) {
                break;
            }
        }
        return out;
    }

    MouseTracker tracker;
};

TEST_F(MouseEvents, PressThenReleaseOverTwoPassesIsAClick) {
    EXPECT_EQ(pass(), "");
    mouseAt(3, 10, leftButton);
    EXPECT_EQ(pass(), "press1@3,10");
    EXPECT_EQ(pass(), "");
    mouseAt(4, 12, 0);
    EXPECT_EQ(pass(), "release1@4,12 click1@4,12");
    EXPECT_EQ(pass(), "");
}

TEST_F(MouseEvents, AWholeClickBetweenTwoPassesStillCounts) {
    mouseAt(7, 20, rightButton);
    mouseAt(7, 20, 0);
    EXPECT_EQ(pass(), "press2@7,20 release2@7,20 click2@7,20");
    // A release, then a new press, while the button was held at the last pass.
    mouseAt(1, 1, leftButton);
    EXPECT_EQ(pass(), "press1@1,1");
    mouseAt(1, 2, 0);
    mouseAt(1, 3, leftButton);
    EXPECT_EQ(pass(), "release1@1,2 click1@1,2 press1@1,3");
}

TEST_F(MouseEvents, ASecondClickOnTheCellInTimeIsADoubleClick) {
    pc().setTicks(1000);
    const auto click = [&](int row, int column) {
        mouseAt(row, column, leftButton);
        mouseAt(row, column, 0);
        return pass();
    };
    EXPECT_EQ(click(5, 5), "press1@5,5 release1@5,5 click1@5,5");
    pc().setTicks(1009);
    EXPECT_EQ(click(5, 5), "press1@5,5 release1@5,5 double1@5,5");
    EXPECT_EQ(click(5, 5), "press1@5,5 release1@5,5 click1@5,5") << "a third starts again";
    pc().setTicks(1019);
    EXPECT_EQ(click(5, 5), "press1@5,5 release1@5,5 click1@5,5") << "too late";
    EXPECT_EQ(click(5, 6), "press1@5,6 release1@5,6 click1@5,6") << "another cell";
}

TEST_F(MouseEvents, TheWheelGivesItsNotchesAtThePointersCell) {
    mouseAt(6, 30, 0);
    pc().turnWheel(1);
    pc().turnWheel(1);
    EXPECT_EQ(pass(), "wheel2@6,30");
    EXPECT_EQ(pass(), "");
    mouseAt(2, 3, leftButton);
    pc().turnWheel(-1);
    mouseAt(2, 4, 0);
    EXPECT_EQ(pass(), "press1@2,3 release1@2,4 click1@2,4 wheel-1@2,4");
    EXPECT_EQ(pc().mouseCalls(bios::int33::wheelSupport), 1u) << "the driver is asked once";
}

TEST_F(MouseEvents, ADriverWithoutTheWheelGivesButtonsAsBefore) {
    vpc::Config config;
    config.mouseWheel = false;
    start(config);
    mouseAt(6, 30, rightButton);
    pc().turnWheel(3);
    mouseAt(6, 30, 0);
    EXPECT_EQ(pass(), "press2@6,30 release2@6,30 click2@6,30");
    EXPECT_EQ(pass(), "");
    EXPECT_EQ(pc().mouseCalls(bios::int33::positionAndButtons), 0u) << "nothing to read there";
}

TEST_F(MouseEvents, NoDriverGivesNoEvents) {
    vpc::Config config;
    config.mouse = vpc::MouseDriver::absent;
    start(config);
    EXPECT_EQ(nextMouseEvent(tracker).kind, MouseEventKind::none);
}

}  // namespace
}  // namespace pcscreen
