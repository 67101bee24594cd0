// Whatever the arguments, the writers store only inside text video memory and never past the
// end of the screen: random calls on machines of several geometries, under the virtual PC's
// guard.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "core/video/fill_screen.h"
#include "core/video/repeated_writer.h"
#include "core/video/snow_check.h"
#include "core/video/text_writers.h"
#include "screen_fixture.h"
#include "screen_store_bounds.h"

namespace pcscreen {
namespace {

using testing_support::machine;
using vpc::Adapter;
using vpc::Config;
using vpc::VirtualPC;

// Makes one writer call per iteration, with random arguments and text, on a machine newly built
// for it, then checks the stores in that machine's log. One seeded generator supplies the
// geometry, the call, the text and the arguments, so an extra draw anywhere shifts the draws after
// it. Logging starts once the machine and the snow check are set up, just before the call, and the
// log is read before the machine goes.
class ScreenGuardTest : public testing_support::ScreenTest {};

// Mostly values near the screen and its edges, sometimes anything a 16-bit argument holds.
int16_t argument(std::mt19937& random) {
    static const int16_t edges[] = {0,   1,   -1, 2,     24,     25,    49,    79,    80,
                                    255, 256, -2, 32767, -32768, 16383, 20000, -20000};
    switch (random() % 3) {
    case 0:
        return edges[random() % (sizeof edges / sizeof edges[0])];
    case 1:
        return static_cast<int16_t>(static_cast<int>(random() % 300) - 20);
    default:
        return static_cast<int16_t>(random());
    }
}

std::string text(std::mt19937& random) {
    // A quarter of the strings have 0 to 399 characters, so some are longer than the widest row
    // here, 255 cells; the rest have 0 to 5.
    const unsigned length = random() % 4 == 0 ? random() % 400 : random() % 6;
    std::string s;
    for (unsigned i = 0; i < length; ++i) {
        // Values run from 1 to 255: a zero would end c_str() early and make the length in the
        // trace wrong.
        s += static_cast<char>(1 + random() % 255);
    }
    return s;
}

TEST_F(ScreenGuardTest, RandomCallsStoreOnlyOnTheScreenInsideTextVideoMemory) {
    const Config machines[] = {
        machine(Adapter::vga, 80, 25, 0),  machine(Adapter::vga, 80, 50, 0),
        machine(Adapter::vga, 80, 25, 7),  machine(Adapter::cga, 40, 25, 3),
        machine(Adapter::mda, 80, 25, 0),  machine(Adapter::ega, 132, 60, 1),
        machine(Adapter::vga, 40, 256, 0), machine(Adapter::unknown, 255, 64, 0),
    };
    std::mt19937 random(20240603);
    for (int iteration = 0; iteration < 3000; ++iteration) {
        const Config& config = machines[random() % (sizeof machines / sizeof machines[0])];
        const unsigned call = random() % 4;
        const std::string s = text(random);
        // Declarators are evaluated left to right, so a to e take their draws in a fixed order,
        // which function arguments would not guarantee.
        const int16_t a = argument(random), b = argument(random), c = argument(random),
                      d = argument(random), e = argument(random);
        SCOPED_TRACE(testing::Message()
                     << "iteration " << iteration << " call " << call << " (" << a << ", " << b
                     << ", " << c << ", " << d << ", " << e << ") text length " << s.size());
        // This state lives outside the machine and would otherwise carry over from the previous
        // iteration.
        videoState = VideoState{};
        VirtualPC pc(config);
        setSnowCheck(static_cast<int16_t>(random() % 2));
        pc.setLogging(true);
        switch (call) {
        case 0:
            fillScreen(a, random() % 3 == 0 ? nullptr : s.c_str());
            break;
        case 1:
            writeText(a, b, s.c_str(), c);
            break;
        case 2:
            writeField(a, b, s.c_str(), c, d, e, static_cast<int16_t>(random() % 2));
            break;
        default:
            writeRepeated(a, b, s.c_str(), c, d);
            break;
        }
        testing_support::expectStoresOnTheScreen(pc);
        for (const vpc::AccessRecord& r : pc.log()) {
            ASSERT_NE(r.kind, vpc::Access::writeByte);  // the writers store whole cells
        }
    }
}

}  // namespace
}  // namespace pcscreen
