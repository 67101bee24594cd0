// The key reader: reading through DOS and the enhanced BIOS, translation, the abort key, the
// filter, the idle handler and the hot keys.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <vector>

#include "core/keyboard/hot_keys.h"
#include "core/keyboard/idle_handler.h"
#include "core/keyboard/key_filter.h"
#include "core/keyboard/key_reader.h"
#include "core/keyboard/key_stuffing.h"
#include "core/keyboard/key_translation.h"
#include "core/video/cursor.h"
#include "host/runtime/process_exit.h"
#include "keyboard_fixture.h"
#include "platform/platform.h"

namespace pcscreen::testing {
namespace {

using vpc::Config;
using vpc::VirtualPC;

// A BIOS keystroke word: scan code in the high byte, character in the low one. With character 0
// the key code is 256 + 2Eh = 302, the abort key unless a test changes keyDriverState.abortKey.
constexpr uint16_t altCWord = 0x2E00;

using ReaderTest = KeyboardTest;

// --- translation ----------------------------------------------------------------------------

struct ExtendedKey {
    // Shown in the trace of a failed check only.
    const char* name;
    // The key code before translation is 256 plus this.
    uint8_t scan;
    // What readKey returns for the key in place of 256 + scan.
    int16_t scriptCode;
};

// The extended keys with script codes of their own, in search order.
const ExtendedKey translatedKeys[] = {
    {"F1", 0x3B, 28},         {"F2", 0x3C, -1},         {"F3", 0x3D, -2},
    {"F4", 0x3E, -3},         {"F5", 0x3F, -4},         {"F6", 0x40, -5},
    {"F7", 0x41, -6},         {"F8", 0x42, -7},         {"F9", 0x43, -8},
    {"F10", 0x44, -9},        {"Shift-F1", 0x54, -10},  {"Shift-F2", 0x55, -11},
    {"Shift-F3", 0x56, -12},  {"Shift-F4", 0x57, -13},  {"Shift-F5", 0x58, -14},
    {"Shift-F6", 0x59, -15},  {"Shift-F7", 0x5A, -16},  {"Shift-F8", 0x5B, -17},
    {"Shift-F9", 0x5C, -18},  {"Shift-F10", 0x5D, -19}, {"Ctrl-F1", 0x5E, -20},
    {"Ctrl-F2", 0x5F, -21},   {"Ctrl-F3", 0x60, -22},   {"Ctrl-F4", 0x61, -23},
    {"Ctrl-F5", 0x62, -24},   {"Ctrl-F6", 0x63, -25},   {"Ctrl-F7", 0x64, -26},
    {"Ctrl-F8", 0x65, -27},   {"Ctrl-F9", 0x66, -28},   {"Ctrl-F10", 0x67, -29},
    {"Alt-F1", 0x68, -30},    {"Alt-F2", 0x69, -31},    {"Alt-F3", 0x6A, -32},
    {"Alt-F4", 0x6B, -33},    {"Alt-F5", 0x6C, -34},    {"Alt-F6", 0x6D, -35},
    {"Alt-F7", 0x6E, -36},    {"Alt-F8", 0x6F, -37},    {"Alt-F9", 0x70, -38},
    {"Alt-F10", 0x71, -39},   {"F11", 0x85, -40},       {"F12", 0x86, -41},
    {"Shift-F11", 0x87, -42}, {"Shift-F12", 0x88, -43}, {"Ctrl-F11", 0x89, -44},
    {"Ctrl-F12", 0x8A, -45},  {"Alt-F11", 0x8B, -46},   {"Alt-F12", 0x8C, -47},
    {"Home", 0x47, 1},        {"Up", 0x48, 5},          {"PgUp", 0x49, 18},
    {"Left", 0x4B, 19},       {"Right", 0x4D, 4},       {"End", 0x4F, 6},
    {"Down", 0x50, 24},       {"PgDn", 0x51, 3},        {"Ins", 0x52, 22},
    {"Del", 0x53, 7},         {"Ctrl-Left", 0x73, 26},  {"Ctrl-Right", 0x74, 2},
    {"Alt-=", 0x83, 387},     {"Ctrl-End", 0x75, 23},   {"Ctrl-PgDn", 0x76, 30},
    {"Ctrl-Home", 0x77, 29},  {"Ctrl-PgUp", 0x84, 31},
};
// The test below walks both tables with one index: a shorter list here would leave pairs untested,
// a longer one would read past the library's table.
static_assert(std::size(translatedKeys) == keyPairCount);

// Checks each pair in both directions and then through a real read. F1 goes from scan code 3Bh to
// key code 315, is translated to 28, and 28 leads back to the word 3B00h.
TEST_F(ReaderTest, EveryPairTranslatesBothWays) {
    for (size_t i = 0; i < std::size(translatedKeys); ++i) {
        const ExtendedKey& key = translatedKeys[i];
        SCOPED_TRACE(key.name);
        const int16_t keyCode = static_cast<int16_t>(256 + key.scan);
        // The position is compared as well, since the order of the library's table is the order of
        // its search.
        EXPECT_EQ(standardKeyPairs[i].keyCode, keyCode) << "table order";
        EXPECT_EQ(translateKey(keyCode), key.scriptCode);
        EXPECT_EQ(toBiosWord(key.scriptCode), key.scan << 8);

        machine({static_cast<uint16_t>(key.scan << 8)});
        EXPECT_EQ(readKey().key, key.scriptCode);
        EXPECT_EQ(keyDriverState.lastScan, key.scan);
    }
}

struct ReadCase {
    const char* name;
    // The keystroke as the virtual PC's buffer holds it, scan code in the high byte.
    uint16_t word;
    // Whether to read through the enhanced BIOS or through DOS.
    bool enhanced;
    int16_t key;
    // Expected lastChar. The BIOS route keeps the E0h of a grey key here, while DOS delivers 00h
    // in its place.
    uint16_t lastChar;
    // Expected lastScan. DOS gives no scan code with a plain character, so it is 0 there.
    uint16_t lastScan;
};

// The same word can read differently by route. 00E0h is the character 224 through DOS, but through
// the BIOS E0h marks an extended key, and with scan code 0 that makes 256 + 0 = 256. Extended keys
// outside the table keep their key code: Alt-A is 256 + 1Eh = 286.
TEST_F(ReaderTest, ReadsThroughDosAndTheEnhancedBios) {
    const ReadCase cases[] = {
        {"A through DOS reports no scan code", 0x1E41, false, 65, 0x41, 0},
        {"A through the BIOS", 0x1E41, true, 65, 0x41, 0x1E},
        {"F1 through DOS: 00h, then the scan code", 0x3B00, false, 28, 0, 0x3B},
        {"F1 through the BIOS", 0x3B00, true, 28, 0, 0x3B},
        {"grey Up through DOS", 0x48E0, false, 5, 0, 0x48},
        {"grey Up through the BIOS: E0h prefix", 0x48E0, true, 5, 0xE0, 0x48},
        {"Alt-keypad E0h through DOS", 0x00E0, false, 224, 0xE0, 0},
        {"Alt-keypad E0h through the BIOS", 0x00E0, true, 256, 0xE0, 0},
        {"Alt-A is not in the table", 0x1E00, false, 286, 0, 0x1E},
        {"Shift-Tab is not in the table", 0x0F00, true, 271, 0, 0x0F},
        {"Alt-F12", 0x8C00, false, -47, 0, 0x8C},
        {"Alt-=", 0x8300, true, 387, 0, 0x83},
        {"character 28 is not F1 but reads the same", 0x2B1C, false, 28, 0x1C, 0},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        resetRecords();
        VirtualPC& vpc = machine({c.word});
        // This flag alone picks the route, as the service counts below confirm.
        keyDriverState.enhancedKeyboard = c.enhanced ? 1 : 0;
        EXPECT_EQ(readKey().key, c.key);
        EXPECT_EQ(keyDriverState.lastKey, c.key);
        EXPECT_EQ(keyDriverState.lastChar, c.lastChar);
        EXPECT_EQ(keyDriverState.lastScan, c.lastScan);
        // DOS hands over an extended key in two reads. Were the second left undone, the scan code
        // would turn up as the next character.
        EXPECT_TRUE(vpc.waitingKeys().empty());
        // Each route must keep to its own service: DOS console input is called exactly when the
        // flag is off, the enhanced BIOS status exactly when it is on.
        EXPECT_EQ(vpc.serviceCalls(bios::dosService, bios::int21::directConsole) != 0, !c.enhanced);
        EXPECT_EQ(vpc.serviceCalls(bios::keyboardService, bios::int16::enhancedStatus) != 0,
                  c.enhanced);
        // The older BIOS keystroke calls belong to neither route. Both counts are unsigned, so a
        // sum of 0 means that neither was made.
        EXPECT_EQ(vpc.serviceCalls(bios::keyboardService, bios::int16::keystrokeStatus) +
                      vpc.serviceCalls(bios::keyboardService, bios::int16::readKeystroke),
                  0u);
    }
}

// Each read sets or clears every field of the last keystroke, whatever the one before left:
// the reads run on from one another, never from the reset records.
TEST_F(ReaderTest, EachReadSetsTheLastKeystrokeWhateverTheOneBeforeLeft) {
    struct Step {
        // The result and the records expected after one read.
        int16_t key;
        uint16_t lastChar;
        uint16_t lastScan;
    };
    // Keystrokes typed together at the start, and one step for each of them in the same order.
    struct Sequence {
        const char* name;
        bool enhanced;
        std::vector<uint16_t> words;
        std::vector<Step> steps;
    };
    const Sequence sequences[] = {
        {"DOS",
         false,
         {0x3B00, 0x1E41, 0x48E0, 0x2B1C, 0x8C00, 0x00E0},
         {{28, 0, 0x3B},
          {65, 0x41, 0},
          {5, 0, 0x48},
          {28, 0x1C, 0},
          {-47, 0, 0x8C},
          {224, 0xE0, 0}}},
        {"the enhanced BIOS",
         true,
         {0x3B00, 0x1E41, 0x48E0, 0x2B1C, 0x00E0},
         {{28, 0, 0x3B}, {65, 0x41, 0x1E}, {5, 0xE0, 0x48}, {28, 0x1C, 0x2B}, {256, 0xE0, 0}}},
    };
    for (const Sequence& sequence : sequences) {
        SCOPED_TRACE(sequence.name);
        resetRecords();
        // One machine for the whole sequence. Setting it up inside the loop below would lose the
        // state that each read must overwrite.
        machine(sequence.words);
        keyDriverState.enhancedKeyboard = sequence.enhanced ? 1 : 0;
        for (const Step& step : sequence.steps) {
            SCOPED_TRACE(step.key);
            EXPECT_EQ(readKey().key, step.key);
            EXPECT_EQ(keyDriverState.lastKey, step.key);
            EXPECT_EQ(keyDriverState.lastChar, step.lastChar);
            EXPECT_EQ(keyDriverState.lastScan, step.lastScan);
        }
    }
}

// An empty read clears lastKey and lastChar but leaves lastScan alone, so lastScan cannot tell a
// caller whether a key came.
TEST_F(ReaderTest, NoKeyWaitingReturnsZeroAndKeepsTheLastKeystroke) {
    for (bool enhanced : {false, true}) {
        SCOPED_TRACE(enhanced ? "BIOS" : "DOS");
        resetRecords();
        VirtualPC& vpc = machine({0x3B00});
        keyDriverState.enhancedKeyboard = enhanced;
        ASSERT_EQ(readKey().key, 28);
        // Changed after the first read, so the value in the result must have been fetched by the
        // read that found no key.
        vpc.setShiftFlags(0x83);
        const KeyReadResult r = readKey();
        EXPECT_EQ(r.key, 0);
        EXPECT_EQ(r.shiftState, 0x83);
        EXPECT_EQ(r.idleRan, 0);
        EXPECT_EQ(keyDriverState.lastKey, 0);
        EXPECT_EQ(keyDriverState.lastChar, 0);
        EXPECT_EQ(keyDriverState.lastScan, 0x3B);
    }
}

// --- abort key ------------------------------------------------------------------------------

int16_t swallowEverything(int16_t) {
    // A nonzero result makes the reader drop the key and go on to the next one.
    return 1;
}
int16_t ignoreKey(int16_t) {
    return 0;
}

// A filter, a hot key on Alt-C and an idle handler are all in place, and the first key typed is an
// ordinary A. The filter drops the A, the reader goes on to Alt-C, and the process must end there
// rather than hand that key to the filter or the hot key.
TEST_F(ReaderTest, AbortKeyEndsTheProcessWhateverIsInstalled) {
    machine({0x1E41, altCWord, 0x1E41});
    setKeyFilter(swallowEverything);
    setHotKey(key::altC, ignoreKey);
    setIdleHandler(
        0, [] { return int16_t{0}; }, key::altC);
    // The block runs in a child process. If readKey returned, exit(0) would end the child with the
    // wrong status and fail the check instead of leaving it running. The empty pattern accepts any
    // error output.
    EXPECT_EXIT(
        {
            readKey();
            std::printf("returned\n");
            std::exit(0);
        },
        ::testing::ExitedWithCode(runtime::abortExitStatus), "");
}

// The abort key is a key code as the reader returns it: after the translation, so that F1 (315
// from the BIOS, 28 once translated) ends the process as 28, and never as 315.
TEST_F(ReaderTest, AbortKeyIsComparedAfterTheTranslation) {
    machine({0x3B00});
    keyDriverState.abortKey = 28;
    EXPECT_EXIT(
        {
            readKey();
            std::printf("returned\n");
            std::exit(0);
        },
        ::testing::ExitedWithCode(runtime::abortExitStatus), "");
    // The child took the key from its own copy of the machine; here F1 is still waiting and can be
    // read with the untranslated code 315 as the abort key.
    keyDriverState.abortKey = 256 + 0x3B;
    EXPECT_EQ(readKey().key, 28);
}

// An abort key of 0 switches the check off, and Alt-C comes back like any other key.
TEST_F(ReaderTest, AbortKeyOffReturnsAltC) {
    machine({altCWord});
    keyDriverState.abortKey = 0;
    EXPECT_EQ(readKey().key, key::altC);
}

// --- key filter -----------------------------------------------------------------------------

std::vector<int16_t> filtered;
// What the reader returned to the filter's own calls. It lives outside the test, like the other
// logs, because a filter is a plain function pointer and its lambda cannot capture.
std::vector<int16_t> nestedKeys;

TEST_F(ReaderTest, FilterSwallowingEveryKeyLeavesNothingAndIdleStillRuns) {
    filtered.clear();
    VirtualPC& vpc = machine({0x1E41, 0x3B00, 0x3062});
    setKeyFilter([](int16_t key) {
        filtered.push_back(key);
        return int16_t{-1};
    });
    // With time-out 0 the handler is due on each pass. Its result 1 leaves the key as it is, so
    // the read gives 0 and not the replacement 27.
    setIdleHandler(
        0, [] { return int16_t{1}; }, 27);
    const KeyReadResult r = readKey();
    EXPECT_EQ(r.key, 0);
    EXPECT_EQ(r.idleRan, 1);
    // The filter sees translated codes: F1 arrives as 28. One call of readKey went through all
    // three keys.
    EXPECT_EQ(filtered, (std::vector<int16_t>{65, 28, 98}));
    EXPECT_TRUE(vpc.waitingKeys().empty());
    // The guard against nested filter calls must be released even when the key is dropped, or the
    // filter would stay silent from then on.
    EXPECT_EQ(keyDriverState.filterBusy, 0);
}

TEST_F(ReaderTest, FilterCallingTheReaderSeesNoNestedFilterCalls) {
    filtered.clear();
    nestedKeys.clear();
    machine({0x1E41, 0x3062, 0x2E63});
    setKeyFilter([](int16_t key) {
        filtered.push_back(key);
        // Takes b out of the buffer while A is still being filtered. The guard is on, so b is
        // returned without being offered to the filter, which would otherwise call itself again.
        nestedKeys.push_back(readKey().key);
        return int16_t{0};
    });
    EXPECT_EQ(readKey().key, 65);
    EXPECT_EQ(filtered, (std::vector<int16_t>{65}));
    EXPECT_EQ(nestedKeys, (std::vector<int16_t>{98}));
    EXPECT_EQ(readKey().key, 99);  // the guard is off again
    EXPECT_EQ(filtered, (std::vector<int16_t>{65, 99}));
}

TEST_F(ReaderTest, FilterIsNotOfferedKeyZeroAndRemovesWithNull) {
    filtered.clear();
    machine({0x1E41});
    const KeyFilter f = [](int16_t key) {
        filtered.push_back(key);
        return int16_t{1};
    };
    // The setter returns the filter now installed, not the one before it, hence null when it is
    // removed below.
    EXPECT_EQ(setKeyFilter(f), f);
    // Key 0 means that no key was read. The filter would answer 1, so the result 0 and the empty
    // log show that it was not called.
    EXPECT_EQ(runKeyFilter(0), 0);
    EXPECT_EQ(setKeyFilter(nullptr), nullptr);
    EXPECT_EQ(readKey().key, 65);
    EXPECT_TRUE(filtered.empty());
}

// --- idle handler ---------------------------------------------------------------------------

int idleCalls;
// Result of the next handler call. With 1 the key read stands; with 0 the reader returns the
// replacement key given to setIdleHandler.
int16_t idleVerdict;
int16_t idleHandlerStub() {
    ++idleCalls;
    return idleVerdict;
}

class IdleTest : public KeyboardTest {
protected:
    // The counter and the verdict outlive a test, so both are reset here, after the base class has
    // set up its own state.
    void SetUp() override {
        KeyboardTest::SetUp();
        idleCalls = 0;
        idleVerdict = 0;
    }
};

TEST_F(IdleTest, TimeoutZeroRunsOnEveryPass) {
    VirtualPC& vpc = machine({0x1E41});
    // Like setKeyFilter, returns the handler now installed.
    EXPECT_EQ(setIdleHandler(0, idleHandlerStub, 99), idleHandlerStub);
    // The handler's verdict replaces the key typed in the same pass.
    KeyReadResult r = readKey();
    EXPECT_EQ(r.key, 99);
    EXPECT_EQ(r.idleRan, 1);
    // The A typed before the first pass is gone: the replacement took its place and it is not
    // delivered later.
    EXPECT_EQ(readKey().key, 99);
    EXPECT_EQ(idleCalls, 2);

    idleVerdict = 1;
    vpc.typeKey(0x3062);
    r = readKey();
    EXPECT_EQ(r.key, 98);
    EXPECT_EQ(r.idleRan, 1);
    r = readKey();
    EXPECT_EQ(r.key, 0);
    EXPECT_EQ(r.idleRan, 1);

    // A null handler turns idling off altogether. The count stays at 4, two calls with each
    // verdict.
    setIdleHandler(0, nullptr, 99);
    EXPECT_EQ(keyDriverState.idleEnabled, 0);
    EXPECT_EQ(readKey().idleRan, 0);
    EXPECT_EQ(idleCalls, 4);
}

// One call of readKey at a given time, and what it must return.
struct IdlePass {
    // The BIOS tick count set before the pass; it may be lower than in the pass before, when
    // midnight lies between.
    uint32_t ticks;
    uint16_t type;  // a keystroke typed before the pass, or 0
    int16_t key;    // what the pass returns
    bool ran;
};

// Sets the clock before typing, so that a keystroke and its read share one tick. Period and
// records run on from pass to pass, so the order of the list matters.
void runPasses(VirtualPC& vpc, const std::vector<IdlePass>& passes) {
    for (const IdlePass& p : passes) {
        SCOPED_TRACE(::testing::Message() << "pass at tick " << p.ticks);
        vpc.setTicks(p.ticks);
        if (p.type != 0) {
            vpc.typeKey(p.type);
        }
        const KeyReadResult r = readKey();
        EXPECT_EQ(r.key, p.key);
        EXPECT_EQ(r.idleRan, p.ran ? 1 : 0);
    }
}

// The period from 1000 is due at 1091. The next one starts with the following pass, at 1092, and
// would be due at 1183, but the key returned at 1150 ends it. So the pass at 1183 only starts
// another, due at 1274.
TEST_F(IdleTest, TimeoutOf91TicksCountsFromTheFirstPassOfThePeriod) {
    VirtualPC& vpc = machine();
    setIdleHandler(91, idleHandlerStub, 27);
    runPasses(vpc, {
                       {1000, 0, 0, false},  // the period starts
                       {1090, 0, 0, false},
                       {1091, 0, 27, true},        // due: the handler returns 0
                       {1092, 0, 0, false},        // a new period starts here
                       {1150, 0x1E41, 65, false},  // a returned key ends it
                       {1183, 0, 0, false},        // and the next pass starts one
                       {1273, 0, 0, false},
                       {1274, 0, 27, true},
                   });
    EXPECT_EQ(idleCalls, 2);
}

TEST_F(IdleTest, TicksAreReadFromTheVirtualPcsTimer) {
    VirtualPC& vpc = machine();
    vpc.setTicksPerPoll(10);
    setIdleHandler(91, idleHandlerStub, 27);
    int passes = 0;
    // The limit of 100 ends the loop if the handler never runs.
    while (readKey().idleRan == 0 && passes < 100) {
        ++passes;
    }
    // Each pass polls once: the period starts at tick 10, the 11th pass reaches 101.
    EXPECT_EQ(passes, 10);
    // The clock moves 10 ticks a pass, so the handler runs late: the 10th pass stands at 90
    // elapsed ticks, one short, and the next at 100.
    EXPECT_GE(vpc.ticks(), keyDriverState.idleStart + 91);
}

// The BIOS count runs 0 to 1800AFh and starts again at 0 at midnight: a time-out measures the
// ticks elapsed across the reset.
TEST_F(IdleTest, TimeoutRunsOnAcrossMidnight) {
    // A day has one tick more than this, 1800B0h, which is what must be added when the count now
    // is below the one at the start.
    constexpr uint32_t lastTickOfTheDay = 0x1800AF;
    VirtualPC& vpc = machine();
    setIdleHandler(91, idleHandlerStub, 27);
    // The A read one tick before the last ends the period of that pass. Had that period lived on,
    // it would be due at 89, which is 91 ticks later; the pass at 89 must therefore not run the
    // handler, and the one at 90 must.
    runPasses(vpc, {
                       {lastTickOfTheDay - 49, 0, 0, false},  // the period starts
                       {lastTickOfTheDay, 0, 0, false},       // 49 ticks
                       {0, 0, 0, false},                      // 50: the count starts again
                       {40, 0, 0, false},                     // 90
                       {41, 0, 27, true},                     // 91: due
                       {lastTickOfTheDay - 1, 0x1E41, 65, false},
                       {lastTickOfTheDay, 0, 0, false},  // a period from the last tick
                       {89, 0, 0, false},
                       {90, 0, 27, true},
                   });
    EXPECT_EQ(idleCalls, 2);
}

// Puts the due tick exactly on the reset. Starting 91 ticks before the end of the day, the last
// tick is 90 elapsed and tick 0 is 91. With a time-out of 1 a second pass on the same tick counts
// 0 and must not run the handler.
TEST_F(IdleTest, DeadlineOnTheResetItself) {
    VirtualPC& vpc = machine();
    setIdleHandler(91, idleHandlerStub, 27);
    runPasses(vpc, {{0x1800B0 - 91, 0, 0, false}, {0x1800AF, 0, 0, false}, {0, 0, 27, true}});
    setIdleHandler(1, idleHandlerStub, 27);
    runPasses(vpc, {{0x1800AF, 0, 0, false}, {0x1800AF, 0, 0, false}, {0, 0, 27, true}});
}

// Setting a handler changes the time-out but not the start of the period: begun at 100, it is due
// at 191 under the new 91. If the call had started afresh, the pass at 191 would only open a
// period.
TEST_F(IdleTest, SetIdleHandlerKeepsARunningPeriod) {
    VirtualPC& vpc = machine();
    setIdleHandler(1000, idleHandlerStub, 27);
    runPasses(vpc, {{100, 0, 0, false}});
    EXPECT_EQ(setIdleHandler(91, idleHandlerStub, 27), idleHandlerStub);
    EXPECT_EQ(keyDriverState.idleTimeout, 91u);
    runPasses(vpc, {{191, 0, 27, true}});
}

// Moves the cursor and reads keys from inside, the two things a handler may do that the reader has
// to guard against. Time-out 0 would make the nested read call this handler again without end, so
// idling is off while it runs.
int16_t movingIdleHandler() {
    ++idleCalls;
    setCursor(20, 70);
    // A nested pass inside the handler must not run it again.
    EXPECT_EQ(readKey().idleRan, 0);
    EXPECT_EQ(keyDriverState.idleEnabled, 0);
    return 1;
}

TEST_F(IdleTest, PutsTheCursorBackOnTheActivePage) {
    // Page 1, so that saving or restoring the cursor of page 0 by mistake would show.
    Config config;
    config.page = 1;
    VirtualPC& vpc = machine({}, config);
    setCursor(3, 4);
    setIdleHandler(0, movingIdleHandler, 27);
    const KeyReadResult r = readKey();
    EXPECT_EQ(r.idleRan, 1);
    EXPECT_EQ(idleCalls, 1);
    EXPECT_EQ(vpc.cursorRow(1), 3);
    EXPECT_EQ(vpc.cursorCol(1), 4);
    // Idling was off during the handler and must be on again, or the handler would run only once.
    EXPECT_EQ(keyDriverState.idleEnabled, 1);
}

// Stands between the virtual PC and the library, and makes the timer carry from 0000FFFFh to
// 00010000h just before one chosen access.
class CarryingTimer final : public vpc::Observer {
public:
    // Notes the observer in place before installing itself; the two steps must keep this order, or
    // accesses would be passed back to this object. The number at counts from 1.
    CarryingTimer(VirtualPC& vpc, unsigned at) : vpc_(vpc), inner_(vpc::observer), at_(at) {
        vpc::observer = this;
    }
    // Puts the former observer back, so the object must end before the virtual PC it watches is
    // replaced.
    ~CarryingTimer() { vpc::observer = inner_; }

    // The carry comes before the access is passed on, so this access already sees the new count
    // while the ones before it saw the old.
    void access(vpc::Access kind, uint16_t segment, uint16_t offset, uint16_t value) override {
        if (++count_ == at_) {
            vpc_.setTicks(0x10000);
        }
        inner_->access(kind, segment, offset, value);
    }

private:
    VirtualPC& vpc_;
    // Not owned, only called and put back.
    Observer* inner_;
    unsigned at_;
    unsigned count_ = 0;
};

// The 32-bit count is read as two 16-bit halves. A carry between the reads could pair the new high
// half with the old low one, 1FFFFh, or the old high half with the new low one, 0. Only FFFFh and
// 10000h are times that really occurred. The loop moves the carry over each of the first four
// accesses.
TEST_F(IdleTest, TickCountHalvesComeFromOneMoment) {
    for (unsigned at = 1; at <= 4; ++at) {
        SCOPED_TRACE(::testing::Message() << "carry before access " << at);
        VirtualPC& vpc = machine();
        vpc.setTicks(0xFFFF);
        uint32_t ticks = 0;
        {
            // The inner block ends the observer before the checks and before the next machine.
            CarryingTimer timer(vpc, at);
            ticks = readBiosTicks();
        }
        EXPECT_TRUE(ticks == 0xFFFF || ticks == 0x10000) << std::hex << ticks;
    }
}

// --- hot keys -------------------------------------------------------------------------------

std::vector<int> hotKeyLog;
// Logs handler and key in one number: 1028 is this handler with key 28, 2028 the other one.
int16_t hotKeyA(int16_t key) {
    hotKeyLog.push_back(1000 + key);
    return 0;
}
int16_t hotKeyB(int16_t key) {
    hotKeyLog.push_back(2000 + key);
    return 0;
}

class HotKeyTest : public KeyboardTest {
protected:
    void SetUp() override {
        KeyboardTest::SetUp();
        hotKeyLog.clear();
    }

    // Counts the entries in use; key 0 marks a free one. Also checks that key and handler are set
    // and cleared together, because a key left without a handler would be dispatched to null.
    static int usedEntries() {
        int n = 0;
        for (const HotKeyEntry& e : keyDriverState.HotKeyTable) {
            n += e.key != 0;
            EXPECT_EQ(e.key != 0, e.handler != nullptr) << "entry in use without a handler";
        }
        return n;
    }
};

TEST_F(HotKeyTest, ReplaceRemoveAndReuse) {
    machine({0x3B00, 0x1E41});
    EXPECT_EQ(setHotKey(28, hotKeyA), 1);
    // The same key again replaces the handler in its entry and takes no second one.
    EXPECT_EQ(setHotKey(28, hotKeyB), 1);
    EXPECT_EQ(usedEntries(), 1);
    EXPECT_EQ(readKey().key, 65);  // F1 was dispatched, never returned
    EXPECT_EQ(hotKeyLog, (std::vector<int>{2028}));
    // Must be back at 0 once the read has returned, although a hot key ran during it.
    EXPECT_EQ(keyDriverState.hotKeyRan, 0);

    EXPECT_EQ(setHotKey(28, nullptr), 1);
    EXPECT_EQ(usedEntries(), 0);
    // 0 tells that no handler was found for the key.
    EXPECT_EQ(dispatchHotKey(28), 0);
    EXPECT_EQ(setHotKey(500, nullptr), 1);  // never registered, but an entry is free
    EXPECT_EQ(usedEntries(), 0);
}

// The calls that are refused must leave the table as it was, so it is compared with a copy taken
// when it was full.
TEST_F(HotKeyTest, FullTableRefusesThe33rdKey) {
    machine();
    for (int16_t key = 1; key <= hotKeyCapacity; ++key) {
        ASSERT_EQ(setHotKey(key, hotKeyA), 1) << key;
    }
    const KeyDriverState before = keyDriverState;
    EXPECT_EQ(setHotKey(100, hotKeyB), 0);
    EXPECT_EQ(setHotKey(100, nullptr), 0);  // removing an unknown key needs a free entry too
    EXPECT_EQ(setHotKey(7, hotKeyB), 1);    // replacing needs none
    // Free entries are taken from the front, so key 7 sits at index 6.
    EXPECT_EQ(keyDriverState.HotKeyTable[6].handler, hotKeyB);
    // Undoes the replacement by hand, so that the loop can compare the whole table with the copy.
    keyDriverState.HotKeyTable[6].handler = hotKeyA;
    for (int i = 0; i < hotKeyCapacity; ++i) {
        EXPECT_EQ(keyDriverState.HotKeyTable[i].key, before.HotKeyTable[i].key);
        EXPECT_EQ(keyDriverState.HotKeyTable[i].handler, before.HotKeyTable[i].handler);
    }

    EXPECT_EQ(setHotKey(12, nullptr), 1);
    EXPECT_EQ(setHotKey(100, hotKeyB), 1);
    // The new key takes the entry that key 12 left, at index 11; the others do not move.
    EXPECT_EQ(keyDriverState.HotKeyTable[11].key, 100);
    EXPECT_EQ(dispatchHotKey(100), 1);
    EXPECT_EQ(hotKeyLog, (std::vector<int>{2100}));
}

// With hot keys switched off a registered key is returned like any other. Key 0 is also the mark
// of a free entry, so dispatching it must not count as a match.
TEST_F(HotKeyTest, NotDispatchedWhenDisabledOrForKeyZero) {
    machine({0x3B00});
    setHotKey(28, hotKeyA);
    keyDriverState.hotKeysEnabled = 0;
    EXPECT_EQ(readKey().key, 28);
    EXPECT_EQ(dispatchHotKey(0), 0);
    EXPECT_TRUE(hotKeyLog.empty());
}

// What each nested read gave, in the order the handlers finished.
std::vector<int16_t> returnedInside;
// Logs before the nested read and stores its result after it: hotKeyLog shows the order in which
// handlers start, returnedInside the order in which they end.
int16_t nestingHotKey(int16_t key) {
    hotKeyLog.push_back(key);
    setCursor(15, 60);
    returnedInside.push_back(readKey().key);
    return 0;
}

TEST_F(HotKeyTest, HandlersNestAndTheCursorComesBack) {
    returnedInside.clear();
    // F1 and F2 are hot keys; F1's handler reads on and meets F2, then F1 again, then A.
    VirtualPC& vpc = machine({0x3B00, 0x3C00, 0x3B00, 0x1E41, 0x3062});
    setCursor(3, 4);
    setHotKey(28, nestingHotKey);
    setHotKey(-1, nestingHotKey);
    // After a handler returns, the read that met its hot key goes on to the next keystroke. The
    // inner handlers have used up the buffer by then, b included, so this outer read finds nothing
    // and returns 0.
    const KeyReadResult r = readKey();
    EXPECT_EQ(r.key, 0);
    EXPECT_EQ(hotKeyLog, (std::vector<int>{28, -1, 28}));
    // Innermost first: the second F1's handler got A, F2's pass then read b, the first F1's
    // handler found nothing left.
    EXPECT_EQ(returnedInside, (std::vector<int16_t>{65, 98, 0}));
    // Each handler moved the cursor to row 15, column 60. Every level puts back what it found, so
    // the last to finish restores the position set at the start.
    EXPECT_EQ(vpc.cursorRow(0), 3);
    EXPECT_EQ(vpc.cursorCol(0), 4);
}

// The idle handler runs before the hot keys are looked up: its result 5, like 0, puts key 28 in
// place of the A, and 28 is then dispatched.
TEST_F(HotKeyTest, KeyOfAnIdleReplacementCanBeAHotKey) {
    machine({0x1E41});
    setIdleHandler(
        0, [] { return int16_t{5}; }, 28);
    setHotKey(28, [](int16_t key) {
        hotKeyLog.push_back(key);
        // Removes the idle handler from inside the hot key. Left in place with time-out 0, it
        // would turn the next pass into key 28 as well, and the read could not come to its end
        // with 0.
        setIdleHandler(0, nullptr, 27);
        return int16_t{0};
    });
    EXPECT_EQ(readKey().key, 0);
    EXPECT_EQ(hotKeyLog, (std::vector<int>{28}));
}

}  // namespace
}  // namespace pcscreen::testing
