// The abort key as the application sets it, and its exit handlers: run last registered first,
// after the run time's own hooks have given the terminal back.
#include <gtest/gtest.h>
#include <pcscreen/key_codes.h>
#include <pcscreen/leaving.h>
#include <pcscreen/pcscreen.h>
#include <unistd.h>

#include <cstdio>

#include "core/binding/static_records.h"
#include "core/keyboard/key_driver_state.h"
#include "host/runtime/process_exit.h"
#include "platform/virtual_pc/virtual_pc.h"

namespace pcscreen {
namespace {

// Keystroke words as the BIOS gives them: the scan code in the high byte, and zero in the low byte
// since these keys have no character.
constexpr uint16_t altCWord = 0x2E00;
constexpr uint16_t f1Word = 0x3B00;

class Leaving : public ::testing::Test {
protected:
    // The abort key and the handlers outlive a test object, so the records are reset on both sides
    // of each test. The tests count on Alt-C being the abort key at the start.
    void SetUp() override { resetStaticRecords(); }
    void TearDown() override { resetStaticRecords(); }
    vpc::VirtualPC pc;
};

TEST_F(Leaving, TheAbortKeyIsSetAndSwitchedOff) {
    // Each call returns the key that was set before it, so the next call's result also confirms
    // this one.
    EXPECT_EQ(setAbortKey(key::f1), key::altC);
    EXPECT_EQ(keyDriverState.abortKey, key::f1);
    EXPECT_EQ(setAbortKey(0), key::f1);
    pc.typeKey(altCWord);
    pc.typeKey(f1Word);
    EXPECT_EQ(readKeyPass().key, key::altC) << "off: Alt-C is a key like any other";
    EXPECT_EQ(readKeyPass().key, key::f1);
    EXPECT_EQ(addAbortExitHandler(nullptr), 0);
}

using LeavingDeathTest = Leaving;

// The statement runs in a child process, so its handlers and abort key do not reach other tests.
// Alt-C is now read as an ordinary key, 302 being 256 + 0x2E; the second read meets F1 and does
// not return. The pattern is anchored at both ends, so a stray "[never]" would fail it.
TEST_F(LeavingDeathTest, AnotherAbortKeyEndsTheProcessAndTheHandlersRunLatestFirst) {
    EXPECT_EXIT(
        {
            runtime::addExitHook([] { std::fputs("[terminal given back]", stderr); });
            addAbortExitHandler([] { std::fputs("[first]", stderr); });
            addAbortExitHandler([] { std::fputs("[second]", stderr); });
            addAbortExitHandler([] { std::fputs("[third]", stderr); });
            setAbortKey(key::f1);
            pc.typeKey(altCWord);
            pc.typeKey(f1Word);
            std::fprintf(stderr, "[read %d]", readKeyPass().key);
            readKeyPass();
            std::fputs("[never]", stderr);
        },
        testing::ExitedWithCode(runtime::abortExitStatus),
        "^\\[read 302\\]\\[terminal given back\\]\\[third\\]\\[second\\]\\[first\\]$");
}

TEST_F(LeavingDeathTest, TheTableHoldsSixteenHandlers) {
    EXPECT_EXIT(
        {
            for (int i = 0; i < 16; ++i) {
                // The same function is registered on every pass, so a repeated handler takes a
                // place of its own and runs once for each, giving sixteen letters.
                if (addAbortExitHandler([] { std::fputs("h", stderr); }) != 1) {
                    std::_Exit(1);
                }
            }
            if (addAbortExitHandler([] { std::fputs("[seventeenth]", stderr); }) != 0) {
                // Ends the child without running exit handlers, so no h is printed and the pattern
                // fails whatever the status.
                std::_Exit(1);
            }
            pc.typeKey(altCWord);
            readKeyPass();
        },
        testing::ExitedWithCode(runtime::abortExitStatus), "^hhhhhhhhhhhhhhhh$");
}

}  // namespace
}  // namespace pcscreen
