// The virtual PC answers the firmware services as the machine it is configured to be.
#include <gtest/gtest.h>

#include "platform/bios_data.h"
#include "platform/platform.h"
#include "platform/ports.h"
#include "platform/virtual_pc/virtual_pc.h"

namespace pcscreen::vpc {
namespace {

using platform::Registers;

// No machine is passed in: the interrupt is answered by whichever VirtualPC is current, so a test
// constructs its machine before it calls this.
Registers call(uint8_t number, uint16_t ax, uint16_t bx = 0, uint16_t dx = 0) {
    Registers r;
    r.ax = ax;
    r.bx = bx;
    r.dx = dx;
    platform::callInterrupt(number, r);
    return r;
}

// A service's function in AH, AL zero.
Registers callFunction(uint8_t number, uint8_t function, uint16_t bx = 0, uint16_t dx = 0) {
    return call(number, platform::makeWord(function, 0), bx, dx);
}

// One row of expectations for a machine. displayCode is compared only where combinationCode is
// true, so the zeros in the other rows are fillers and not expected answers.
struct AdapterAnswers {
    Adapter adapter;
    bool combinationCode;  // AX=1A00h answers AL=1Ah
    uint8_t displayCode;
    bool egaInformation;  // AH=12h BL=10h changes BL
    uint8_t mode;
    // Whether a value written to the cursor location low register can be read again through the
    // CRTC data port.
    bool crtcReadsBack;
    // The MDA row differs from the others in bit 4 alone: D436h against D426h.
    uint16_t equipment;
    uint16_t characterHeight;
};

TEST(VirtualPC, AnswersEachAdapterKind) {
    const AdapterAnswers cases[] = {
        {Adapter::vga, true, 0x08, false, 3, false, 0xD426, 16},
        {Adapter::mcga, true, 0x0C, false, 3, false, 0xD426, 16},
        {Adapter::pgc, true, 0x06, false, 3, false, 0xD426, 16},
        {Adapter::ega, false, 0, true, 3, false, 0xD426, 14},
        {Adapter::cga, false, 0, false, 3, true, 0xD426, 8},
        {Adapter::mda, false, 0, false, 7, false, 0xD436, 14},
        {Adapter::unknown, false, 0, false, 3, false, 0xD426, 16},
    };
    for (const AdapterAnswers& c : cases) {
        SCOPED_TRACE(adapterName(c.adapter));
        Config config;
        config.adapter = c.adapter;
        // Each row gets a machine of its own, gone at the end of the pass, so nothing one adapter
        // stored can reach the next.
        VirtualPC pc(config);

        const Registers dcc = callFunction(bios::videoService, bios::int10::displayCombination);
        // Comparing two booleans checks the refusals as well as the answers. AL goes in as 0, so
        // 1Ah can only come from a service that answered.
        EXPECT_EQ(dcc.al() == 0x1A, c.combinationCode);
        if (c.combinationCode) {
            EXPECT_EQ(dcc.bl(), c.displayCode);
        }
        const Registers ega = callFunction(bios::videoService, bios::int10::alternateSelect,
                                           bios::int10::egaInformation);
        // BL goes in as 10h, the subfunction number. Finding it unchanged is how a caller learns
        // that the service is not there.
        EXPECT_EQ(ega.bl() != 0x10, c.egaInformation);
        if (c.egaInformation) {
            EXPECT_EQ(ega.bl(), 0x03);
            EXPECT_EQ(ega.bh(), 0);
        }
        const Registers mode = callFunction(bios::videoService, bios::int10::getVideoMode);
        EXPECT_EQ(mode.al(), c.mode);
        EXPECT_EQ(mode.ah(), 80);
        EXPECT_EQ(mode.bh(), 0);

        // The index port chooses the register and the data port then reaches it, so the index has
        // to be written first. The read below uses the same selection.
        platform::outPort(ports::crtcIndex, ports::crtcCursorLocationLow);
        platform::outPort(ports::crtcData, 0x66);
        EXPECT_EQ(platform::inPort(ports::crtcData) == 0x66, c.crtcReadsBack);

        EXPECT_EQ(call(bios::equipmentService, 0).ax, c.equipment);
        EXPECT_EQ(pc.wordAt(0x40, bios::characterHeight), c.characterHeight);
        // The BIOS data hold the rows less one, so 25 rows read as 24. The page size is rounded
        // up: 80 * 25 * 2 = 4000 bytes become 1000h (4096).
        EXPECT_EQ(pc.byteAt(0x40, bios::screenRowsMinusOne), 24);
        EXPECT_EQ(pc.wordAt(0x40, bios::pageSize), 0x1000);
    }
}

// A configured display code makes the service answer even on a CGA, which without it leaves the
// call unanswered, as the table above expects.
TEST(VirtualPC, DisplayCodeOptionAnswersOnAnyAdapter) {
    Config config;
    config.adapter = Adapter::cga;
    config.displayCode = 0x05;
    VirtualPC pc(config);
    const Registers dcc = callFunction(bios::videoService, bios::int10::displayCombination);
    EXPECT_EQ(dcc.al(), 0x1A);
    EXPECT_EQ(dcc.bl(), 0x05);
}

// BH is 0 for the colour EGA in the table above and 1 here, and text moves to segment B000h along
// with it.
TEST(VirtualPC, EgaMonochromeAnswersBh1) {
    Config config;
    config.adapter = Adapter::ega;
    config.monochrome = true;
    VirtualPC pc(config);
    EXPECT_EQ(
        callFunction(bios::videoService, bios::int10::alternateSelect, bios::int10::egaInformation)
            .bh(),
        1);
    EXPECT_EQ(pc.textSegment(), 0xB000);
}

// The blank cell 0720h is looked for in the first and the last cell of the colour window and at
// the start of the mono one, since the fill goes beyond the visible page. Page 2 starts at 2 *
// 1000h = 2000h.
TEST(VirtualPC, StartsAsAModeSetLeavesIt) {
    Config config;
    config.page = 2;
    VirtualPC pc(config);
    EXPECT_EQ(pc.wordAt(0xB800, 0), 0x0720);
    EXPECT_EQ(pc.wordAt(bios::colourTextSegment, bios::textWindowLastCell), 0x0720);
    EXPECT_EQ(pc.wordAt(0xB000, 0), 0x0720);
    EXPECT_EQ(pc.wordAt(0x40, bios::pageOffset), 0x2000);
    EXPECT_EQ(callFunction(bios::videoService, bios::int10::getVideoMode).bh(), 2);
}

// validate returns an empty string for a configuration it accepts and a message otherwise. Pages
// count from 0, so page 4 would need five times 8 KiB, more than the 32 KiB window.
TEST(VirtualPC, RefusesAPageThatDoesNotFit) {
    Config config;
    config.rows = 50;
    config.page = 3;  // 8000 bytes a page, rounded to 8 KiB: page 3 ends at 32 KiB
    EXPECT_EQ(validate(config), "");
    config.page = 4;
    EXPECT_NE(validate(config), "");
    config = Config{};
    // A page takes 132 * 50 * 2 = 13200 bytes, so three of them pass 32768 even before rounding.
    config.columns = 132;
    config.rows = 50;
    config.page = 2;
    EXPECT_NE(validate(config), "");
}

TEST(VirtualPC, CursorPerPage) {
    VirtualPC pc;
    // BH is the page, DH the row and DL the column: 0A14h is row 10, column 20. The last check
    // shows that page 0 keeps its own cursor at 0,0.
    callFunction(bios::videoService, bios::int10::setCursorPosition, 0x0100, 0x0A14);
    EXPECT_EQ(pc.cursorRow(1), 10);
    EXPECT_EQ(pc.cursorCol(1), 20);
    EXPECT_EQ(callFunction(bios::videoService, bios::int10::readCursorPosition, 0x0100).dx, 0x0A14);
    EXPECT_EQ(callFunction(bios::videoService, bios::int10::readCursorPosition, 0x0000).dx, 0x0000);
}

// Bit 0 changes from one read to the next. A loop that waits for either state would never end if
// the port gave a constant value.
TEST(VirtualPC, StatusPortAlternatesSoRetraceWaitsEnd) {
    VirtualPC pc;
    const uint8_t first = platform::inPort(ports::colourStatus) & 1;
    const uint8_t second = platform::inPort(ports::colourStatus) & 1;
    EXPECT_NE(first, second);
    EXPECT_EQ(pc.portReads(ports::colourStatus), 2u);
}

// --- keyboard ring --------------------------------------------------------------------------

TEST(VirtualPC, KeyboardRingHoldsFifteenAndWraps) {
    VirtualPC pc;
    // The words are plain numbers, not real keys, so that the checks below can tell the order in
    // which they come out.
    for (uint16_t i = 1; i <= 15; ++i) {
        EXPECT_TRUE(pc.typeKey(i));
    }
    EXPECT_FALSE(pc.typeKey(16));  // one slot always stays empty
    EXPECT_EQ(pc.droppedKeys(), 1u);
    EXPECT_EQ(pc.waitingKeys().size(), 15u);

    // The status call only looks at the next word, so the read after it must give the same one.
    // Ten reads free ten places for the words 16 to 25.
    for (uint16_t i = 1; i <= 10; ++i) {
        const Registers status = callFunction(bios::keyboardService, bios::int16::keystrokeStatus);
        ASSERT_FALSE(status.zeroFlag);
        EXPECT_EQ(status.ax, i);
        EXPECT_EQ(callFunction(bios::keyboardService, bios::int16::readKeystroke).ax, i);
    }
    for (uint16_t i = 16; i <= 25; ++i) {
        EXPECT_TRUE(pc.typeKey(i));  // the tail wraps to the start of the ring
    }
    const std::vector<uint16_t> waiting = pc.waitingKeys();
    // Words 11 to 15 are left from the first filling and 16 to 25 follow them: fifteen again, in
    // typing order across the wrap.
    ASSERT_EQ(waiting.size(), 15u);
    EXPECT_EQ(waiting.front(), 11);
    EXPECT_EQ(waiting.back(), 25);
    // The enhanced read takes from the same ring as the original one, and afterwards both status
    // calls find it empty.
    for (uint16_t i = 11; i <= 25; ++i) {
        EXPECT_EQ(callFunction(bios::keyboardService, bios::int16::enhancedRead).ax, i);
    }
    EXPECT_TRUE(callFunction(bios::keyboardService, bios::int16::enhancedStatus).zeroFlag);
    EXPECT_TRUE(callFunction(bios::keyboardService, bios::int16::keystrokeStatus).zeroFlag);
}

TEST(VirtualPC, OriginalServicesHideTheCursorBlockPrefix) {
    Config config;
    // The first key is looked at and then read by the original services, which turn the E0h in AL
    // into 0. The second goes through the enhanced read, which keeps it. The order of the calls
    // therefore decides which key each one sees.
    config.keys = {0x48E0, 0x48E0, 0x00E0};
    VirtualPC pc(config);
    EXPECT_EQ(callFunction(bios::keyboardService, bios::int16::keystrokeStatus).ax, 0x4800);
    EXPECT_EQ(callFunction(bios::keyboardService, bios::int16::readKeystroke).ax, 0x4800);
    EXPECT_EQ(callFunction(bios::keyboardService, bios::int16::enhancedRead).ax, 0x48E0);
    // Typed E0h, no scan code.
    EXPECT_EQ(callFunction(bios::keyboardService, bios::int16::readKeystroke).ax, 0x00E0);
}

TEST(VirtualPC, DosDirectInputGivesExtendedKeysInTwoCalls) {
    Config config;
    config.keys = {0x1E61, 0x3B00, 0x8600, 0x48E0, 0x00E0};
    VirtualPC pc(config);
    // 1E61h gives 61h in one call. 3B00h, 8600h and 48E0h each give 0 and then the scan code.
    // 00E0h has no scan code, so its E0h is a character and takes one call: eight calls for five
    // keys.
    const uint8_t expected[] = {0x61, 0x00, 0x3B, 0x00, 0x86, 0x00, 0x48, 0xE0};
    for (uint8_t al : expected) {
        // DL = FFh asks for input; the function does not wait, and a set zero flag means that
        // there was no key.
        const Registers r = callFunction(bios::dosService, bios::int21::directConsole, 0, 0x00FF);
        ASSERT_FALSE(r.zeroFlag);
        EXPECT_EQ(r.al(), al);
    }
    const Registers none = callFunction(bios::dosService, bios::int21::directConsole, 0, 0x00FF);
    EXPECT_TRUE(none.zeroFlag);
    EXPECT_EQ(none.al(), 0);
}

TEST(VirtualPC, KeyboardInterruptWaitsForInterruptsEnabled) {
    VirtualPC pc;
    // The 2 counts the disabling of interrupts as the first access and the peek as the second, so
    // the key falls due while interrupts are off.
    pc.typeKeyAtAccess(pc.accessCount() + 2, 0x1C0D);
    platform::disableInterrupts();
    platform::peekByte(0x40, 0);  // the request comes here: held
    EXPECT_TRUE(pc.waitingKeys().empty());
    platform::enableInterrupts();  // delivered as the flag comes back
    EXPECT_EQ(pc.waitingKeys(), std::vector<uint16_t>{0x1C0D});
}

TEST(VirtualPC, TicksAdvancePerPollWhenAsked) {
    Config config;
    // The low word is full, so the two ticks of one poll have to carry into the high word: 1FFFFh
    // + 2 = 20001h.
    config.ticks = 0x0001FFFF;
    VirtualPC pc(config);
    EXPECT_EQ(pc.wordAt(0x40, bios::timerTicksHigh), 1);
    pc.setTicksPerPoll(2);
    callFunction(bios::keyboardService, bios::int16::keystrokeStatus);
    EXPECT_EQ(pc.ticks(), 0x00020001u);
}

// --- mouse driver ---------------------------------------------------------------------------

TEST(VirtualPC, MouseVectorByConfiguration) {
    // firstByte is what lies at the address the vector holds. CFh is the x86 IRET instruction: a
    // vector that is not zero can still lead to no driver, so the segment alone does not tell.
    struct Case {
        MouseDriver driver;
        uint16_t segment;
        uint8_t firstByte;
    };
    for (const Case& c :
         {Case{MouseDriver::installed, 0xC7FF, 0xEB}, Case{MouseDriver::iretVector, 0xF000, 0xCF},
          Case{MouseDriver::absent, 0x0000, 0x00}}) {
        Config config;
        config.mouse = c.driver;
        VirtualPC pc(config);
        const uint16_t off = pc.wordAt(0, bios::mouseVectorOffset);
        const uint16_t seg = pc.wordAt(0, bios::mouseVectorSegment);
        EXPECT_EQ(seg, c.segment);
        if (seg != 0) {
            EXPECT_EQ(pc.byteAt(seg, off), c.firstByte);
        } else {
            EXPECT_EQ(off, 0);
        }
    }
}

TEST(VirtualPC, MouseDriverCountsPressesAndReleases) {
    Config config;
    config.mouseX = 320;
    config.mouseY = 96;
    VirtualPC pc(config);
    EXPECT_EQ(call(bios::mouseService, bios::int33::reset).ax, 0xFFFF);
    EXPECT_EQ(call(bios::mouseService, bios::int33::reset).bx, 2);
    // The counter starts at -1 and stops at 0: the second show adds nothing, so a single hide is
    // enough to bring it back to -1.
    call(bios::mouseService, bios::int33::showCursor);
    call(bios::mouseService, bios::int33::showCursor);
    EXPECT_EQ(pc.mouseCursorCounter(), 0);
    call(bios::mouseService, bios::int33::hideCursor);
    EXPECT_EQ(pc.mouseCursorCounter(), -1);
    EXPECT_EQ(pc.mouseCalls(bios::int33::showCursor), 2u);

    // Each of the next three driver calls takes one step from the queue before it answers, so
    // their order matters: position sees the press at 10,20, release data the release at 30,40,
    // and press data the second press at 50,60.
    pc.queueMouseSteps({{1, 10, 20}, {0, 30, 40}, {1, 50, 60}});
    Registers r = call(bios::mouseService, bios::int33::positionAndButtons);
    EXPECT_EQ(r.bx, 1);
    EXPECT_EQ(r.cx, 10);
    r = call(bios::mouseService, bios::int33::releaseData, 0);  // released at 30,40
    EXPECT_EQ(r.ax, 0);
    EXPECT_EQ(r.bx, 1);
    EXPECT_EQ(r.cx, 30);
    EXPECT_EQ(r.dx, 40);
    // The second press at 50,60; the counts reset when read.
    r = call(bios::mouseService, bios::int33::pressData, 0);
    EXPECT_EQ(r.ax, 1);
    // Both presses are counted, from the first and the third step, as nothing has read the press
    // count before. The position is that of the last press.
    EXPECT_EQ(r.bx, 2);
    EXPECT_EQ(r.cx, 50);
    EXPECT_EQ(call(bios::mouseService, bios::int33::pressData, 0).bx, 0);
    // The queue is spent: the state stays.
    EXPECT_EQ(call(bios::mouseService, bios::int33::positionAndButtons).cx, 50);
}

// --- guard ----------------------------------------------------------------------------------

TEST(VirtualPC, GuardRecordsStoresOutsideVideoMemoryAndKeyboardWords) {
    VirtualPC pc;
    // The first three stores are allowed: the last cell of the window, the ring's tail pointer and
    // a word of the ring itself.
    platform::pokeWord(bios::colourTextSegment, bios::textWindowLastCell, 0x0741);
    platform::pokeWord(0x40, bios::keyBufferTail, 0x0020);
    platform::pokeWord(0x40, 0x003C, 0x1C0D);
    EXPECT_TRUE(pc.strayStores().empty());
    platform::pokeWord(0xB800, 0x7FFF, 0x0741);  // high byte past the window
    platform::pokeByte(0xB000, 0x0000, 0x41);    // mono window on a colour machine
    platform::pokeWord(0x40, bios::shiftFlags, 0);
    // The words go to 7FFCh, 7FFEh and 8000h. Only the third is outside, and the record holds that
    // word's offset, not the start of the block.
    platform::storeWords(0xB800, 0x7FFC, 0x0720, 3);  // last word past the window
    ASSERT_EQ(pc.strayStores().size(), 4u);
    EXPECT_EQ(pc.strayStores()[3].offset, bios::textWindowBytes);
}

TEST(VirtualPC, LogShowsTheInterruptFlagAtEachStore) {
    VirtualPC pc;
    pc.setLogging(true);
    platform::disableInterrupts();
    platform::pokeWord(0xB800, 0, 0x0741);
    platform::enableInterrupts();
    platform::pokeWord(0xB800, 2, 0x0742);
    // Changes of the interrupt flag are logged too: entries 0 and 2 are the disable and the
    // enable, entries 1 and 3 the two stores.
    ASSERT_EQ(pc.log().size(), 4u);
    EXPECT_FALSE(pc.log()[1].interruptsEnabled);
    EXPECT_TRUE(pc.log()[3].interruptsEnabled);
    EXPECT_EQ(pc.wordAt(0xB800, 2), 0x0742);
}

TEST(VirtualPC, UnobservedAccessesStoreWithoutRecordsAndObservingResumes) {
    VirtualPC pc;
    pc.setLogging(true);
    pc.setObserved(false);
    platform::pokeWord(0xB800, 0, 0x1741);
    // Three words at offsets 2, 4 and 6; the check at 6 reads the last of them.
    platform::storeWords(0xB800, 2, 0x1742, 3);
    platform::pokeWord(0x40, bios::shiftFlags, 0);  // outside what the guard allows
    EXPECT_EQ(pc.wordAt(0xB800, 0), 0x1741);
    EXPECT_EQ(pc.wordAt(0xB800, 6), 0x1742);
    EXPECT_EQ(pc.accessCount(), 0u);
    EXPECT_TRUE(pc.log().empty());
    EXPECT_TRUE(pc.strayStores().empty());
    // Observing starts from here on: the count of 1 and the single stray store belong to the next
    // poke, and the earlier ones are not made up for.
    pc.setObserved(true);
    platform::pokeWord(0x40, bios::shiftFlags, 0);
    EXPECT_EQ(pc.accessCount(), 1u);
    EXPECT_EQ(pc.strayStores().size(), 1u);
}

// Unobserved block stores go sixteen bytes at a time, the last store overlapping; every count and
// alignment must still store exactly its cells, and a run that reaches the segment's end wraps to
// its start.
TEST(VirtualPC, UnobservedBlockStoresWriteExactlyTheirCells) {
    struct Case {
        uint16_t offset;
        uint16_t count;
    };
    // FFE0h with 16 words ends exactly at the segment's end. FFF0h with 10 puts eight words before
    // it and two at 0 and 2. FFFFh with 2 splits its first word between FFFFh and 0.
    const Case cases[] = {{0, 0},  {0, 1},     {2, 7},       {4, 8},       {2, 9},
                          {2, 15}, {1, 16},    {0x100, 17},  {6, 24},      {6, 32},
                          {6, 33}, {0x10, 48}, {0xFFE0, 16}, {0xFFF0, 10}, {0xFFFF, 2}};
    for (const Case& c : cases) {
        VirtualPC pc;
        pc.setObserved(false);
        platform::storeWords(0x9000, c.offset, 0x1E41, c.count);
        pc.setObserved(true);
        for (uint32_t i = 0; i < c.count; ++i) {
            const uint16_t at = static_cast<uint16_t>(c.offset + 2 * i);
            EXPECT_EQ(pc.wordAt(0x9000, at), 0x1E41) << c.offset << "+" << c.count << " at " << at;
        }
        // The casts wrap the neighbours as the stores do: a run from offset 0 has FFFFh before it,
        // and one that ends at the segment's end has 0 after it.
        const uint16_t before = static_cast<uint16_t>(c.offset - 1);
        const uint16_t after = static_cast<uint16_t>(c.offset + 2 * c.count);
        // A run of 8000h words would fill all 64 KiB and leave no byte outside it to check.
        if (c.count < 0x8000) {
            EXPECT_EQ(pc.byteAt(0x9000, before), 0) << c.offset << "+" << c.count;
            EXPECT_EQ(pc.byteAt(0x9000, after), 0) << c.offset << "+" << c.count;
        }
        // A000:0000 is the byte right after 9000:FFFF in linear memory, where a store that failed
        // to wrap would land.
        EXPECT_EQ(pc.byteAt(0xA000, 0), 0) << "nothing past the segment";
    }
}

TEST(VirtualPC, UnobservingAMachineThatIsNotCurrentChangesNothing) {
    VirtualPC first;
    VirtualPC second;  // now current
    // The first machine lost its place when the second was constructed, so this must not switch
    // off the observing of the current one. The poke still being counted shows that.
    first.setObserved(false);
    platform::pokeWord(0xB800, 0, 0x0741);
    EXPECT_EQ(second.accessCount(), 1u);
}

TEST(VirtualPC, WordAtTheSegmentEndWrapsInsideTheSegment) {
    VirtualPC pc;
    // The low byte goes to the segment's last offset and the high byte to offset 0 of the same
    // segment, not to the next linear address.
    platform::pokeWord(0xFFFF, 0xFFFF, 0x1234);
    EXPECT_EQ(pc.byteAt(0xFFFF, 0xFFFF), 0x34);
    EXPECT_EQ(pc.byteAt(0xFFFF, 0x0000), 0x12);
    EXPECT_EQ(platform::peekWord(0xFFFF, 0xFFFF), 0x1234);
}

// A block read gives what word reads give, also across the end of the segment, from an even or
// an odd offset.
TEST(VirtualPC, BlockReadWrapsAsWordReadsDo) {
    VirtualPC pc;
    // The bytes 10h to 1Fh lie at FFF8h to FFFFh and on at 0 to 7. All differ, so a word put
    // together from the wrong pair shows up.
    for (unsigned i = 0; i < 16; ++i) {
        pc.setByte(0xB800, static_cast<uint16_t>(0xFFF8 + i), static_cast<uint8_t>(0x10 + i));
    }
    // From FFF0h the eight words end exactly at the segment's end. From FFF9h the fourth word is
    // split across it, and from FFFFh the first.
    for (const uint16_t start : {uint16_t{0xFFF0}, uint16_t{0xFFF9}, uint16_t{0xFFFF}}) {
        uint16_t words[8] = {};
        pc.readWords(0xB800, start, words, 8);
        for (uint16_t i = 0; i < 8; ++i) {
            EXPECT_EQ(words[i], pc.wordAt(0xB800, static_cast<uint16_t>(start + 2 * i)))
                << std::hex << start << " word " << i;
        }
    }
}

}  // namespace
}  // namespace pcscreen::vpc
