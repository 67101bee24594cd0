// The writers with snow checking on: the same screen as without it, and a retrace wait before
// every store, with interrupts held off where the store must land inside the retrace.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/video/fill_screen.h"
#include "core/video/repeated_writer.h"
#include "core/video/snow_check.h"
#include "core/video/text_writers.h"
#include "platform/ports.h"
#include "screen_fixture.h"

namespace pcscreen {
namespace {

using vpc::Access;
using vpc::AccessRecord;
using vpc::Config;
using vpc::VirtualPC;

class SnowCheckTest : public testing_support::ScreenTest {};

struct SnowCase {
    const char* name;
    std::function<void()> call;
    bool interruptsHeldOff;  // from the first status read to the store
};

const std::vector<SnowCase>& snowCases() {
    static const std::vector<SnowCase> cases = {
        {"fill, one character", [] { fillScreen(0x1E, nullptr); }, true},
        {"fill, attribute -1", [] { fillScreen(-1, "Q"); }, true},
        {"fill, pattern", [] { fillScreen(7, "abc"); }, false},
        {"text", [] { writeText(3, 10, "Hello", 7); }, true},
        {"text cut at the end", [] { writeText(24, 75, "ABCDEFGHIJ", 0x70); }, true},
        {"text, negative column", [] { writeText(1, -1, "AB", 7); }, true},
        {"field with skip", [] { writeField(3, 10, "ABCDEF", 7, 4, 2, 1); }, true},
        {"field with pad", [] { writeField(3, 10, "AB", 0x70, 6, 0, 1); }, true},
        {"field past the text", [] { writeField(3, 10, "ABC", 7, 4, 8, 1); }, true},
        {"field without pad", [] { writeField(0, 0, "XYZ", 7, 0, 0, 0); }, true},
        {"field cut at the end", [] { writeField(24, 77, "AB", 7, 10, 0, 1); }, true},
        {"repeated forwards, cut", [] { writeRepeated(24, 70, "ABC", 9, 7); }, false},
        {"repeated backwards", [] { writeRepeated(5, 10, "AB", -2, 7); }, false},
        {"repeated backwards to the start", [] { writeRepeated(0, 1, "AB", -3, 7); }, false},
    };
    return cases;
}

Config cga() {
    Config c;
    c.adapter = vpc::Adapter::cga;
    return c;
}

bool isStatusRead(const AccessRecord& r) {
    return r.kind == Access::portIn && r.offset == ports::colourStatus;
}

bool isStore(const AccessRecord& r) {
    return r.kind == Access::writeWord || r.kind == Access::writeByte;
}

TEST_F(SnowCheckTest, SameScreenAndARetraceWaitBeforeEveryStore) {
    for (const SnowCase& c : snowCases()) {
        SCOPED_TRACE(c.name);
        std::vector<uint16_t> plain;
        {
            videoState = VideoState{};
            VirtualPC pc(cga());
            c.call();
            plain = testing_support::textWindow(pc);
            EXPECT_EQ(pc.portReads(ports::colourStatus), 0u);
        }
        videoState = VideoState{};
        VirtualPC pc(cga());
        ASSERT_EQ(setSnowCheck(1), 0);
        pc.setLogging(true);
        c.call();
        EXPECT_EQ(testing_support::textWindow(pc), plain);
        EXPECT_TRUE(pc.interruptsEnabled());

        // Between one store and the next: a disable before the first status read (when held
        // off), at least two status reads (end of one retrace, start of the next), every one
        // of them with interrupts off when held off, and an enable right after the store.
        const std::vector<AccessRecord>& log = pc.log();
        unsigned stores = 0;
        unsigned statusReads = 0;
        bool disabledBeforeReads = false;
        for (size_t i = 0; i < log.size(); ++i) {
            const AccessRecord& r = log[i];
            if (r.kind == Access::disableInterrupts) {
                EXPECT_TRUE(c.interruptsHeldOff) << "access " << i;
                disabledBeforeReads = statusReads == 0;
            } else if (isStatusRead(r)) {
                ++statusReads;
                EXPECT_EQ(r.interruptsEnabled, !c.interruptsHeldOff) << "access " << i;
            } else if (isStore(r)) {
                ++stores;
                ASSERT_GE(statusReads, 2u) << "store " << stores << " without a retrace wait";
                EXPECT_EQ(r.interruptsEnabled, !c.interruptsHeldOff) << "store " << stores;
                if (c.interruptsHeldOff) {
                    EXPECT_TRUE(disabledBeforeReads) << "store " << stores;
                    ASSERT_LT(i + 1, log.size());
                    EXPECT_EQ(log[i + 1].kind, Access::enableInterrupts) << "store " << stores;
                }
                statusReads = 0;
                disabledBeforeReads = false;
            }
        }
        EXPECT_GT(stores, 0u);
        EXPECT_EQ(statusReads, 0u) << "a wait after the last store";
        EXPECT_TRUE(pc.strayStores().empty());
    }
}

bool sameRecord(const AccessRecord& a, const AccessRecord& b) {
    return a.kind == b.kind && a.segment == b.segment && a.offset == b.offset &&
           a.value == b.value && a.interruptsEnabled == b.interruptsEnabled;
}

// A session takes its machine off the access path; observation asked for again must record
// what a machine observed throughout records: every store with the interrupt flag at it, every
// retrace wait of the snow check, and a store the guard refuses.
TEST_F(SnowCheckTest, ObservationAskedForAgainRecordsAsAMachineObservedThroughout) {
    const auto run = [](bool offAndOnAgain) {
        videoState = VideoState{};
        VirtualPC pc(cga());
        if (offAndOnAgain) {
            pc.setObserved(false);
            fillScreen(0x17, nullptr);  // unobserved, before observation is asked for again
            pc.setObserved(true);
            videoState = VideoState{};
        }
        setSnowCheck(1);
        pc.setLogging(true);
        writeField(3, 10, "ABCDEF", 7, 8, 2, 1);
        platform::pokeWord(bios::dataSegment, bios::shiftFlags, 0);
        setSnowCheck(0);
        return std::make_pair(pc.log(), pc.strayStores());
    };
    const auto [fresh, freshStray] = run(false);
    const auto [again, againStray] = run(true);
    ASSERT_EQ(again.size(), fresh.size());
    for (size_t i = 0; i < fresh.size(); ++i) {
        EXPECT_TRUE(sameRecord(again[i], fresh[i])) << "access " << i;
    }
    EXPECT_GT(std::count_if(again.begin(), again.end(), isStatusRead), 8);
    ASSERT_EQ(againStray.size(), 1u);
    EXPECT_TRUE(sameRecord(againStray[0], freshStray[0]));
}

}  // namespace
}  // namespace pcscreen
