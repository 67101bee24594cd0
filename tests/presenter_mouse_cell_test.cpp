// A click reaches the mouse driver at the position the driver itself gives the clicked cell, from
// the terminal and from a key script alike: on a CGA in 40 columns that is 16 units a cell, which
// the library's own geometry, read only on EGA-class adapters, does not know. A turn of the
// terminal's wheel reaches the driver's wheel on its cell.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>

#include "host/api/key_script_player.h"
#include "host/terminal/terminal_presenter.h"
#include "host/terminal/terminal_session.h"
#include "platform/virtual_pc/virtual_pc.h"
#include "tests/terminal_pty.h"

namespace {

using namespace pcscreen;

vpc::Config cgaIn40Columns() {
    vpc::Config config;
    config.adapter = vpc::Adapter::cga;
    config.mode = 1;
    config.columns = 40;
    return config;
}

TEST(PresenterMouseCell, TheDriversCellWidthFollowsTheColumns) {
    struct Case {
        vpc::Adapter adapter;
        uint16_t columns;
        uint16_t width;
    };
    for (const Case& c : {Case{vpc::Adapter::cga, 40, 16}, Case{vpc::Adapter::cga, 80, 8},
                          Case{vpc::Adapter::vga, 40, 16}, Case{vpc::Adapter::vga, 80, 8}}) {
        vpc::Config config;
        config.adapter = c.adapter;
        config.columns = c.columns;
        config.mode = c.columns == 40 ? 1 : 3;
        const vpc::VirtualPC pc(config);
        EXPECT_EQ(pc.driverCellWidth(), c.width) << vpc::adapterName(c.adapter) << " " << c.columns;
    }
}

TEST(PresenterMouseCell, AKeyScriptClickOnACgaIn40Columns) {
    vpc::VirtualPC pc(cgaIn40Columns());
    api::KeyStep click;
    click.kind = api::KeyStep::Kind::click;
    click.row = 4;
    click.column = 30;
    api::KeyScriptPlayer player(pc, {click}, [](uint16_t, uint16_t) {});
    player.onKeyboardPoll();
    EXPECT_EQ(pc.mouse().x, 30 * 16);
    EXPECT_EQ(pc.mouse().y, 4 * 8);
    EXPECT_EQ(pc.mouse().buttons, 1);
}

// The bytes sent by a terminal to a presenter on pc, polled until done says the driver has them
// (5 s at most).
void fromTheTerminal(vpc::VirtualPC& pc, const std::string& bytes,
                     const std::function<bool()>& done) {
    testing_support::TerminalPty pty("xterm");
    ASSERT_EQ(pty.error(), "");
    terminal::TerminalPresenter presenter(pc, pty.session());
    ASSERT_EQ(write(pty.master(), bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done() && std::chrono::steady_clock::now() < until) {
        presenter.onKeyboardPoll();
        pty.drain();
    }
}

TEST(PresenterMouseCell, ATerminalClickOnACgaIn40Columns) {
    vpc::VirtualPC pc(cgaIn40Columns());
    // SGR reports count from 1: a left press on row 4, column 30.
    fromTheTerminal(pc, "\x1B[<0;31;5M", [&] { return pc.mouse().buttons != 0; });
    EXPECT_EQ(pc.mouse().buttons, 1);
    EXPECT_EQ(pc.mouse().x, 30 * 16);
    EXPECT_EQ(pc.mouse().y, 4 * 8);
}

TEST(PresenterMouseCell, ATerminalWheelTurnsTheDriversWheelOnItsCell) {
    vpc::VirtualPC pc(cgaIn40Columns());
    fromTheTerminal(pc, "\x1B[<65;31;5M\x1B[<65;31;5M", [&] { return pc.wheelNotches() == 2; });
    EXPECT_EQ(pc.wheelNotches(), 2);
    EXPECT_EQ(pc.mouse().x, 30 * 16);
    EXPECT_EQ(pc.mouse().y, 4 * 8);
}

}  // namespace
