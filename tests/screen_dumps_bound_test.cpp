// The host's screen dumps, which the Session and the DOSBox demo print, show no more than text
// video memory holds however large a screen the BIOS data describe.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/video/video_state.h"
#include "host/api/screen_dumps.h"
#include "platform/virtual_pc/virtual_pc.h"

namespace pcscreen {
namespace {

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        out.push_back(line);
    }
    return out;
}

TEST(ScreenDumps, AScreenLargerThanTextVideoMemoryIsCutToWholeRowsOfIt) {
    videoState = VideoState{};
    vpc::VirtualPC pc;
    pc.setWord(0x40, 0x4A, 100);  // columns
    pc.setByte(0x40, 0x84, 200);  // rows less one: 201 rows, 20100 cells
    const std::vector<std::string> hex = lines(api::hexDump(pc));
    ASSERT_EQ(hex.size(), 163u) << "16384 cells of 100 columns: 163 whole rows";
    EXPECT_EQ(hex[0].size(), 100u * 5 - 1);
    EXPECT_EQ(lines(api::textDump(pc)).size(), 163u);
}

TEST(ScreenDumps, AScreenThatFitsIsShownWhole) {
    videoState = VideoState{};
    vpc::VirtualPC pc;
    const std::vector<std::string> hex = lines(api::hexDump(pc));
    ASSERT_EQ(hex.size(), 25u);
    EXPECT_EQ(hex[0].size(), 80u * 5 - 1);
}

}  // namespace
}  // namespace pcscreen
