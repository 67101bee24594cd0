// The tick count as the BIOS timer interrupt keeps it: after 1800AFh it starts again from 0 and
// the midnight flag (0040:0070) is set, however the ticks pass (the terminal's clock, a key
// script's Wait, the ticks of each keyboard poll).
#include <gtest/gtest.h>

#include "host/api/key_script_player.h"
#include "platform/bios_data.h"
#include "platform/platform.h"
#include "platform/virtual_pc/virtual_pc.h"

namespace pcscreen {
namespace {

uint8_t midnightFlag(const vpc::VirtualPC& pc) {
    return pc.byteAt(bios::dataSegment, bios::midnightFlag);
}

TEST(VirtualPcMidnight, TheCountStartsAgainAndTheFlagIsSet) {
    struct Case {
        uint32_t start;
        uint32_t ticks;
        uint32_t count;
        uint8_t flag;
    };
    const Case cases[] = {
        {0x100, 5, 0x105, 0},      {0x1800AE, 1, 0x1800AF, 0},  {0x1800AF, 1, 0, 1},
        {0x1800A0, 0x20, 0x10, 1}, {0, 2 * 0x1800B0 + 5, 5, 1},  // two days and five ticks
        {0x1800B5, 3, 2, 1},  // poked past midnight: 0 at the next tick
        {0xFFFFFFFF, 1, 0, 1},     {0x1800C0, 0, 0x1800C0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + " + " + std::to_string(c.ticks));
        vpc::Config config;
        config.ticks = c.start;
        vpc::VirtualPC pc(config);
        pc.passTicks(c.ticks);
        EXPECT_EQ(pc.ticks(), c.count);
        EXPECT_EQ(midnightFlag(pc), c.flag);
        EXPECT_EQ(pc.ticksPassed(), c.ticks);
    }
}

TEST(VirtualPcMidnight, KeyboardPollsAndAKeyScriptWaitPassIt) {
    {
        vpc::Config config;
        config.ticks = 0x1800AA;
        vpc::VirtualPC pc(config);
        pc.setTicksPerPoll(10);
        platform::Registers r;
        r.ax = platform::makeWord(bios::int16::keystrokeStatus, 0);
        platform::callInterrupt(bios::keyboardService, r);
        EXPECT_EQ(pc.ticks(), 4u);
        EXPECT_EQ(midnightFlag(pc), 1);
    }
    vpc::Config config;
    config.ticks = 0x1800AF - 2;
    vpc::VirtualPC pc(config);
    api::KeyStep wait;
    wait.kind = api::KeyStep::Kind::wait;
    wait.ticks = 5;
    api::KeyScriptPlayer player(pc, {wait}, [](uint16_t, uint16_t) {});
    while (!player.finished()) {
        player.onKeyboardPoll();
    }
    EXPECT_EQ(pc.ticks(), 2u);
    EXPECT_EQ(midnightFlag(pc), 1);
    EXPECT_EQ(pc.ticksPassed(), 5u);
}

}  // namespace
}  // namespace pcscreen
