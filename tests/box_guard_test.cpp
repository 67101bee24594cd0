// Seeded random boxes and shadows on several geometries: whatever the arguments and settings,
// every access stays inside the active page and interrupts end enabled.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "box_screen_fixture.h"
#include "core/boxes/box.h"
#include "core/boxes/box_settings.h"
#include "core/boxes/shadow.h"
#include "core/boxes/shadow_settings.h"
#include "core/video/snow_check.h"
#include "screen_fixture.h"

namespace pcscreen {
namespace {

using testing_support::machine;
using vpc::Adapter;
using vpc::Config;

// Draws boxes and shadows with random arguments on seven machines, 400 rounds apiece, and inspects
// the access log after the draw. Each machine starts with fresh records, but titles and frames set
// in one round stay for later ones, so a failing round can depend on those before it. Settings are
// randomised first, then the log is cleared and one drawBox or drawShadow call follows.
class BoxGuardTest : public box_testing::ScreenTest {};

TEST_F(BoxGuardTest, NoAccessOutsideTheScreenForAnyArguments) {
    const Config machines[] = {
        machine(Adapter::vga, 80, 25, 0),  machine(Adapter::vga, 80, 25, 3),
        machine(Adapter::vga, 40, 25, 1),  machine(Adapter::vga, 80, 50, 0),
        machine(Adapter::ega, 132, 60, 0), machine(Adapter::mda, 80, 25, 0),
        machine(Adapter::cga, 40, 25, 2),
    };
    // One generator feeds the whole run, so adding or removing a pick shifts every later case.
    std::mt19937 random(20240604);
    auto pick = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    // One value in ten is -32768, one is 32767 and one lies within 300 of zero; the rest run from
    // -3 to 140, just past both edges of the widest screen, 132 columns.
    auto coordinate = [&]() -> int16_t {
        switch (pick(0, 9)) {
        case 0:
            return -32768;
        case 1:
            return 32767;
        case 2:
            return static_cast<int16_t>(pick(-300, 300));
        default:
            return static_cast<int16_t>(pick(-3, 140));
        }
    };
    // Zero is left out because it would end the C string early.
    auto text = [&](int longest) {
        std::string s(static_cast<size_t>(pick(0, longest)), ' ');
        for (char& ch : s) {
            ch = static_cast<char>(pick(1, 255));
        }
        return s;
    };
    for (const Config& config : machines) {
        SCOPED_TRACE(std::to_string(config.columns) + "x" + std::to_string(config.rows) + " page " +
                     std::to_string(config.page));
        start(config, true);
        for (int round = 0; round < 400; ++round) {
            SCOPED_TRACE(round);
            shadowSettings.shadowEnabled = static_cast<int16_t>(pick(0, 3) == 0 ? 0 : 1);
            shadowSettings.shadowPosition =
                static_cast<uint16_t>(pick(0, 12) == 12 ? 0xFFFF : pick(0, 11));
            shadowSettings.shadowAttribute = static_cast<uint16_t>(pick(0, 0x1FF));
            // Both ends of the byte range get a third of the picks apiece, which random bytes
            // would seldom hit.
            const int characters[] = {0, 0xFF, pick(1, 254)};
            shadowSettings.horizontalChar = static_cast<uint8_t>(characters[pick(0, 2)]);
            shadowSettings.verticalChar = static_cast<uint8_t>(characters[pick(0, 2)]);
            shadowSettings.doubleWidth = static_cast<uint8_t>(pick(0, 1));
            videoState.snowCheck = static_cast<int16_t>(pick(0, 4) == 0 ? 1 : 0);
            pc->clearLog();
            if (pick(0, 2) == 0) {
                drawShadow(coordinate(), coordinate(), coordinate(), coordinate());
            } else {
                if (pick(0, 3) == 0) {
                    const std::string title = text(140);
                    setBoxTitle(title.c_str(), static_cast<int16_t>(pick(-3, 3)), -1);
                }
                // Lengths 0 to 12 cover an empty frame, partial ones, the full nine characters and
                // longer ones.
                const std::string frame = text(12);
                drawBox(coordinate(), coordinate(), coordinate(), coordinate(),
                        pick(0, 4) == 0 ? nullptr : frame.c_str(),
                        static_cast<int16_t>(pick(-2, 300)));
            }
            expectAccessesInsideScreen();
            EXPECT_TRUE(pc->interruptsEnabled());
            // Stops the whole test at the first bad round; the traces name its machine and number.
            if (::testing::Test::HasFailure()) {
                return;
            }
        }
    }
}

}  // namespace
}  // namespace pcscreen
