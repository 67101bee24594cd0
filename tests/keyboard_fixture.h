// Shared set-up of the keyboard tests: the library's records at their initial values, and a
// virtual PC with keystroke words waiting.
#pragma once

#include <gtest/gtest.h>

#include <stdint.h>

#include <memory>
#include <vector>

#include "core/binding/static_records.h"
#include "core/keyboard/key_buffer_state.h"
#include "core/keyboard/key_driver_state.h"
#include "core/video/video_state.h"
#include "platform/bios_data.h"
#include "platform/virtual_pc/virtual_pc.h"

namespace pcscreen::testing {

// The usual bounds of the BIOS keyboard ring, as the virtual PC sets them up.
constexpr uint16_t ringStart = bios::defaultKeyRingStart;
constexpr uint16_t ringEnd = bios::defaultKeyRingEnd;

class KeyboardTest : public ::testing::Test {
protected:
    void SetUp() override { resetRecords(); }
    void TearDown() override {
        pc.reset();
        resetRecords();
    }

    static void resetRecords() { resetStaticRecords(); }

    vpc::VirtualPC& machine(std::vector<uint16_t> keys = {}, vpc::Config config = {}) {
        config.keys = std::move(keys);
        pc.reset();
        pc = std::make_unique<vpc::VirtualPC>(config);
        return *pc;
    }

    // How many primitive accesses action makes on a fresh machine that prepare has set up.
    template <typename Prepare, typename Action>
    uint64_t accessesOf(Prepare prepare, Action action) {
        resetRecords();
        vpc::VirtualPC& probe = machine();
        prepare(probe);
        const uint64_t before = probe.accessCount();
        action();
        return probe.accessCount() - before;
    }

    // Counts the primitive accesses of action on a machine that prepare sets up, then runs it
    // once per access on a fresh such machine, with word typed by the keyboard interrupt just
    // before that access; check(machine, what prepare returned, what action returned) sees each.
    template <typename Prepare, typename Action, typename Check>
    void typedBeforeEveryAccess(uint16_t word, Prepare prepare, Action action, Check check) {
        const uint64_t accesses = accessesOf(prepare, action);
        ASSERT_GT(accesses, 0u);
        for (uint64_t n = 1; n <= accesses; ++n) {
            SCOPED_TRACE(::testing::Message() << "keystroke before access " << n);
            resetRecords();
            vpc::VirtualPC& vpc = machine();
            const auto prepared = prepare(vpc);
            vpc.typeKeyAtAccess(vpc.accessCount() + n, word);
            const auto result = action();
            check(vpc, prepared, result);
        }
    }

    // Puts the ring's head and tail where a case wants them, with words to read between.
    void setRing(uint16_t head, uint16_t tail) {
        pc->setWord(bios::dataSegment, bios::keyBufferHead, head);
        pc->setWord(bios::dataSegment, bios::keyBufferTail, tail);
    }

    std::unique_ptr<vpc::VirtualPC> pc;
};

}  // namespace pcscreen::testing
