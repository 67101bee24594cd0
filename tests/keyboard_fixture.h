// Shared set-up of the keyboard tests: the library's records at their initial values, and a
// virtual PC with keystroke words waiting.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "keyboard/key_buffer_state.h"
#include "keyboard/key_driver_state.h"
#include "platform/bios_data.h"
#include "platform/host/virtual_pc.h"
#include "video/video_state.h"

namespace pcscreen::testing {

class KeyboardTest : public ::testing::Test {
protected:
    void SetUp() override { resetRecords(); }
    void TearDown() override {
        pc.reset();
        resetRecords();
    }

    static void resetRecords() {
        keyDriverState = KeyDriverState{};
        keyBufferState = KeyBufferState{};
        videoState = VideoState{};
    }

    vpc::VirtualPC& machine(std::vector<uint16_t> keys = {}, vpc::Config config = {}) {
        config.keys = std::move(keys);
        pc.reset();
        pc = std::make_unique<vpc::VirtualPC>(config);
        return *pc;
    }

    // Puts the ring's head and tail where a case wants them, with words to read between.
    void setRing(uint16_t head, uint16_t tail) {
        pc->setWord(bios::dataSegment, bios::keyBufferHead, head);
        pc->setWord(bios::dataSegment, bios::keyBufferTail, tail);
    }

    std::unique_ptr<vpc::VirtualPC> pc;
};

}  // namespace pcscreen::testing
