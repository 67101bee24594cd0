// Finds the screen geometry of a virtual PC through the installed library.
#include <cstdio>

#include "platform/host/virtual_pc.h"
#include "video/video_state.h"

int main() {
    pcscreen::vpc::Config config;
    config.rows = 50;
    pcscreen::vpc::VirtualPC pc(config);
    pcscreen::initVideoState();
    std::printf("%dx%d\n", pcscreen::videoState.columns, pcscreen::videoState.rows);
    return 0;
}
