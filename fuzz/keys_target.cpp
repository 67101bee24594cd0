// Keystroke words, handler installations and tick advances through the key reader, the
// stuffer and the mouse waits, checked against a model of the BIOS ring and of one pass of the
// key reader. After every step the ring's head and tail are slots of the ring, and the ring
// holds exactly the model's words: no keystroke lost, none duplicated. The keyboard interrupt
// fires inside the stuffing routines at an access the input chooses; a wait always ends, because
// a key that nothing swallows is typed at a later access.
#include <stddef.h>
#include <stdint.h>

#include <algorithm>
#include <array>
#include <deque>
#include <vector>

#include "core/keyboard/hot_keys.h"
#include "core/keyboard/idle_handler.h"
#include "core/keyboard/key_driver_state.h"
#include "core/keyboard/key_filter.h"
#include "core/keyboard/key_reader.h"
#include "core/keyboard/key_stuffing.h"
#include "core/keyboard/key_translation.h"
#include "core/mouse/mouse_buttons.h"
#include "core/mouse/mouse_waits.h"
#include "fresh_machine.h"
#include "fuzz_bytes.h"
#include "library_records.h"
#include "machine_choice.h"
#include "platform/bios_data.h"
#include "platform/platform.h"
#include "platform/virtual_pc/virtual_pc.h"
#include "require.h"

namespace pcscreen::fuzz {
namespace {

constexpr uint16_t ringStart = bios::defaultKeyRingStart;
constexpr uint16_t ringEnd = bios::defaultKeyRingEnd;
constexpr size_t ringCapacity = 15;
constexpr size_t mostSteps = 64;
// Idle runs in a row without a key read after which the idle handler keeps the key: an idle
// key that is itself a hot key would otherwise be dispatched for ever on a time-out of 0.
constexpr unsigned idleFuse = 8;

using Ring = std::deque<uint16_t>;

// What the handlers do, as the input installed them, and what they saw.
struct Handlers {
    bool filterOn = false;
    uint16_t swallowMask = 0;
    uint16_t swallowValue = 0;
    bool idleOn = false;
    int16_t idleVerdict = 1;
    unsigned idleRunsWithoutKey = 0;
    int16_t terminator = 0;  // the key that ends a wait: never swallowed nor replaced
    std::vector<int16_t> filtered;
    std::vector<int16_t> dispatched;
    unsigned idleRuns = 0;
};

Handlers handlers;

bool swallows(int16_t key) {
    return key != handlers.terminator &&
           (static_cast<uint16_t>(key) & handlers.swallowMask) == handlers.swallowValue;
}

int16_t fuzzFilter(int16_t key) {
    handlers.filtered.push_back(key);
    return swallows(key) ? 1 : 0;
}

int16_t idleVerdict(int16_t keyOfPass, unsigned& runsWithoutKey) {
    runsWithoutKey = keyOfPass != 0 ? 0 : runsWithoutKey + 1;
    if (keyOfPass != 0 && keyOfPass == handlers.terminator) {
        return 1;
    }
    return runsWithoutKey > idleFuse ? 1 : handlers.idleVerdict;
}

int16_t fuzzIdle() {
    ++handlers.idleRuns;
    return idleVerdict(keyDriverState.lastKey, handlers.idleRunsWithoutKey);
}

int16_t fuzzHotKey(int16_t key) {
    handlers.dispatched.push_back(key);
    return 0;
}

// The key reader's state as the model follows it.
struct Model {
    Ring ring;
    std::array<int16_t, hotKeyCapacity> hotKeys{};
    bool enhanced = false;
    bool originalKeyboard = false;  // DOS reads through the original services (CGA, MDA)
    uint32_t idleTimeout = 0;
    int16_t idleKey = key::esc;
    bool idleStarted = false;
    uint32_t idleStart = 0;
    unsigned idleRunsWithoutKey = 0;
};

// The original services pass over scan codes above 84h, except the keypad's E0h, and fill-ins.
bool passedOver(const Model& m, uint16_t word) {
    const uint8_t scan = static_cast<uint8_t>(word >> 8);
    const bool fillIn = (word & 0xFF) == 0xF0 && scan != 0;
    return !m.enhanced && m.originalKeyboard && scan != 0xE0 && (scan > 0x84 || fillIn);
}

int16_t keyOfWord(const Model& m, uint16_t word) {
    uint8_t character = static_cast<uint8_t>(word);
    uint8_t scan = static_cast<uint8_t>(word >> 8);
    if (!m.enhanced && m.originalKeyboard && scan == 0xE0) {
        scan = character == 0x0D || character == 0x0A ? 0x1C : 0x35;
    }
    if (m.enhanced ? character == 0xE0 : character == 0xE0 && scan != 0) {
        character = 0;
    }
    if ((m.enhanced || !m.originalKeyboard) && character == 0xF0 && scan != 0) {
        character = 0;
    }
    return character != 0 ? character : translateKey(static_cast<int16_t>(256 + scan));
}

// Ticks from start to now, the count starting again at 0 after 1800AFh.
uint32_t elapsedTicks(uint32_t start, uint32_t now) {
    return now >= start ? now - start : now + 0x1800B0 - start;
}

bool isHotKey(const Model& m, int16_t key) {
    return key != 0 && std::find(m.hotKeys.begin(), m.hotKeys.end(), key) != m.hotKeys.end();
}

int16_t modelSetHotKey(Model& m, int16_t key, bool remove) {
    auto entry = std::find(m.hotKeys.begin(), m.hotKeys.end(), key);
    if (entry == m.hotKeys.end()) {
        entry = std::find(m.hotKeys.begin(), m.hotKeys.end(), int16_t{0});
    }
    if (entry == m.hotKeys.end()) {
        return 0;
    }
    *entry = remove ? 0 : key;
    return 1;
}

struct Expected {
    KeyReadResult result;
    std::vector<int16_t> filtered;
    std::vector<int16_t> dispatched;
    unsigned idleRuns = 0;
};

// One readKey as the key reader's algorithm runs it, on the model.
Expected modelReadKey(Model& m, uint32_t now, uint8_t shift) {
    Expected e{};
    for (;;) {
        int16_t k = 0;
        while (!m.ring.empty() && passedOver(m, m.ring.front())) {
            m.ring.pop_front();
        }
        if (!m.ring.empty()) {
            k = keyOfWord(m, m.ring.front());
            m.ring.pop_front();
        }
        if (k != 0 && handlers.filterOn) {
            e.filtered.push_back(k);
            if (swallows(k)) {
                continue;
            }
        }
        int16_t idleRan = 0;
        if (handlers.idleOn) {
            bool due = true;
            if (m.idleTimeout != 0) {
                if (!m.idleStarted) {
                    m.idleStart = now;
                    m.idleStarted = true;
                }
                due = elapsedTicks(m.idleStart, now) >= m.idleTimeout;
            }
            if (due) {
                m.idleStarted = false;
                ++e.idleRuns;
                idleRan = 1;
                k = idleVerdict(k, m.idleRunsWithoutKey) == 1 ? k : m.idleKey;
            }
        }
        if (isHotKey(m, k)) {
            e.dispatched.push_back(k);
            continue;
        }
        if (k != 0) {
            m.idleStarted = false;
        }
        e.result = {k, shift, idleRan};
        return e;
    }
}

void requireRingSound(const vpc::VirtualPC& pc) {
    for (const uint16_t pointer : {bios::keyBufferHead, bios::keyBufferTail}) {
        const uint16_t at = pc.wordAt(bios::dataSegment, pointer);
        require(at >= ringStart && at < ringEnd && (at - ringStart) % 2 == 0,
                "head and tail are slots of the ring");
    }
    require(pc.strayStores().empty(), "no store outside text video memory and the key buffer");
    require(pc.interruptsEnabled(), "interrupts enabled after every step");
}

Ring waiting(const vpc::VirtualPC& pc) {
    const std::vector<uint16_t> words = pc.waitingKeys();
    return Ring(words.begin(), words.end());
}

void stuffPlainly(FuzzBytes& in, Model& m, const vpc::VirtualPC& pc) {
    switch (in.byte() % 3) {
    case 0: {
        const int16_t character = static_cast<int16_t>(in.word());
        const int16_t scan = static_cast<int16_t>(in.word());
        const bool room = m.ring.size() < ringCapacity;
        require(stuffKey(character, scan) == (room ? 1 : 0), "stuffKey stores while there is room");
        if (room) {
            m.ring.push_back(
                platform::makeWord(static_cast<uint8_t>(scan), static_cast<uint8_t>(character)));
        }
        break;
    }
    case 1: {
        const std::string text = in.bytes(in.byte() % 24);
        const char* end = std::find(text.c_str(), text.c_str() + text.size(), '\0');
        const size_t expected =
            std::min(static_cast<size_t>(end - text.c_str()), ringCapacity - m.ring.size());
        require(stuffString(text.c_str()) == static_cast<int16_t>(expected),
                "stuffString stores up to the room left");
        for (size_t i = 0; i < expected; ++i) {
            m.ring.push_back(static_cast<uint8_t>(text[i]));
        }
        break;
    }
    default: {
        const int16_t code = static_cast<int16_t>(in.word());
        const uint16_t word = toBiosWord(code);
        const uint16_t newest = m.ring.empty() ? 0 : m.ring.back();
        const int16_t result = stuffUnlessNewest(code);
        if (word == newest) {
            require(result == static_cast<int16_t>(newest), "the newest word is not stuffed again");
        } else {
            const bool room = m.ring.size() < ringCapacity;
            require(result == (room ? 1 : 0), "stuffUnlessNewest stores while there is room");
            if (room) {
                m.ring.push_back(word);
            }
        }
        break;
    }
    }
    require(waiting(pc) == m.ring, "the ring holds the stuffed words after the earlier ones");
}

// Lets the primitive access count reach n, so that a keystroke armed for it has been typed.
void runAccessesUpTo(const vpc::VirtualPC& pc, uint64_t n) {
    while (pc.accessCount() < n) {
        static_cast<void>(platform::peekByte(bios::dataSegment, bios::shiftFlags));
    }
}

// The ring after a routine ran while a keystroke was typed: the earlier words, then the typed
// word (unless the ring was full) mixed into the stored ones, which come in order.
bool interleavedCorrectly(const Ring& before, const Ring& after, uint16_t typed, bool typedKept,
                          const std::vector<uint16_t>& stored) {
    if (after.size() < before.size() || !std::equal(before.begin(), before.end(), after.begin())) {
        return false;
    }
    std::vector<uint16_t> added(after.begin() + static_cast<ptrdiff_t>(before.size()), after.end());
    if (!typedKept) {
        return added == stored;
    }
    for (size_t i = 0; i < added.size(); ++i) {
        if (added[i] == typed) {
            std::vector<uint16_t> rest = added;
            rest.erase(rest.begin() + static_cast<ptrdiff_t>(i));
            if (rest == stored) {
                return true;
            }
        }
    }
    return false;
}

void stuffWhileTyping(FuzzBytes& in, Model& m, vpc::VirtualPC& pc) {
    const uint16_t typed = in.word();
    const uint64_t at = pc.accessCount() + 1 + in.byte() % 48;
    const unsigned droppedBefore = pc.droppedKeys();
    pc.typeKeyAtAccess(at, typed);
    std::vector<uint16_t> intended;
    // How many of the intended words the result says went in; stuffUnlessNewest's result can
    // mean two things (1 stored, or the word 0001h was the newest), so each reading counts.
    std::vector<size_t> readings;
    switch (in.byte() % 3) {
    case 0: {
        const int16_t character = static_cast<int16_t>(in.word());
        const int16_t scan = static_cast<int16_t>(in.word());
        intended = {
            platform::makeWord(static_cast<uint8_t>(scan), static_cast<uint8_t>(character))};
        const int16_t stored = stuffKey(character, scan);
        require(stored == 0 || stored == 1, "stuffKey answers 1 or 0");
        readings = {static_cast<size_t>(stored)};
        break;
    }
    case 1: {
        const std::string text = in.bytes(in.byte() % 24);
        for (const char c : text) {
            if (c == '\0') {
                break;
            }
            intended.push_back(static_cast<uint8_t>(c));
        }
        const int16_t stored = stuffString(text.c_str());
        require(stored >= 0 && static_cast<size_t>(stored) <= intended.size(),
                "stuffString stores no more than it was given");
        readings = {static_cast<size_t>(stored)};
        break;
    }
    default: {
        const int16_t code = static_cast<int16_t>(in.word());
        intended = {toBiosWord(code)};
        const int16_t result = stuffUnlessNewest(code);
        if (result == 1) {
            readings.push_back(1);
        }
        // The newest word may have been the typed one or the last earlier one: then nothing goes
        // in and the word comes back. 0: the ring was full.
        if (result == 0 || result == static_cast<int16_t>(intended[0])) {
            readings.push_back(0);
        }
        require(!readings.empty(), "stuffUnlessNewest answers 1, 0 or the word");
        break;
    }
    }
    runAccessesUpTo(pc, at);
    const bool typedKept = pc.droppedKeys() == droppedBefore;
    const Ring after = waiting(pc);
    const bool explained = std::any_of(readings.begin(), readings.end(), [&](size_t stored) {
        const std::vector<uint16_t> storedWords(intended.begin(),
                                                intended.begin() + static_cast<ptrdiff_t>(stored));
        return interleavedCorrectly(m.ring, after, typed, typedKept, storedWords);
    });
    require(explained, "a keystroke typed while stuffing is neither lost nor duplicated");
    require(typedKept || after.size() == ringCapacity,
            "a typed keystroke is dropped only when the ring is full");
    require(after.size() <= ringCapacity, "the ring holds at most its capacity");
    m.ring = after;
}

void readOneKey(Model& m, vpc::VirtualPC& pc) {
    const uint8_t shift = pc.byteAt(bios::dataSegment, bios::shiftFlags);
    const Expected expected = modelReadKey(m, pc.ticks(), shift);
    handlers.filtered.clear();
    handlers.dispatched.clear();
    handlers.idleRuns = 0;
    const KeyReadResult result = readKey();
    require(result.key == expected.result.key, "readKey returns the model's key");
    require(result.shiftState == expected.result.shiftState, "readKey returns the shift flags");
    require(result.idleRan == expected.result.idleRan,
            "readKey reports whether the idle handler ran");
    require(handlers.filtered == expected.filtered, "the filter sees every key read, in order");
    require(handlers.dispatched == expected.dispatched, "hot keys are dispatched once each");
    require(handlers.idleRuns == expected.idleRuns, "the idle handler runs when it is due");
    require(handlers.idleRunsWithoutKey == m.idleRunsWithoutKey, "the idle fuse agrees");
    require((keyDriverState.idleTimerStarted != 0) == m.idleStarted, "the idle period agrees");
    require(!m.idleStarted || keyDriverState.idleStart == m.idleStart, "the idle start agrees");
    require(waiting(pc) == m.ring, "readKey takes exactly the keys it used");
}

void installHandler(FuzzBytes& in, Model& m) {
    switch (in.byte() % 3) {
    case 0:
        handlers.filterOn = (in.byte() & 3) != 0;
        handlers.swallowMask = in.word();
        handlers.swallowValue = in.word() & handlers.swallowMask;
        require(setKeyFilter(handlers.filterOn ? fuzzFilter : nullptr) ==
                    (handlers.filterOn ? fuzzFilter : nullptr),
                "setKeyFilter returns the filter installed");
        break;
    case 1: {
        handlers.idleOn = (in.byte() & 3) != 0;
        const uint8_t t = in.byte();
        const uint16_t timeout = t < 128 ? t % 4 : in.word();
        handlers.idleVerdict = static_cast<int16_t>(in.byte() % 3);
        const int16_t key = static_cast<int16_t>(in.byte() < 128 ? in.byte() : in.word());
        setIdleHandler(timeout, handlers.idleOn ? fuzzIdle : nullptr, key);
        m.idleTimeout = timeout;
        m.idleKey = key;
        break;
    }
    default: {
        const uint8_t how = in.byte();
        int16_t key = static_cast<int16_t>(in.word());
        if (how % 4 == 0 && !m.ring.empty()) {
            key = keyOfWord(m, m.ring[in.byte() % m.ring.size()]);  // one that will be read
        } else if (how % 4 == 1) {
            key = m.idleKey;
        }
        const bool remove = (how & 0x10) != 0;
        const int16_t expected = modelSetHotKey(m, key, remove);
        require(setHotKey(key, remove ? nullptr : fuzzHotKey) == expected,
                "setHotKey succeeds while an entry is free");
        break;
    }
    }
}

// A character no hot key, filter or idle handler holds up: the wait ends when it arrives.
uint16_t terminatorWord(const Model& m) {
    for (uint16_t c = 'A';; ++c) {
        if (!isHotKey(m, static_cast<int16_t>(c))) {
            return c;
        }
    }
}

void waitOnTheMouse(FuzzBytes& in, Model& m, vpc::VirtualPC& pc) {
    const uint8_t kind = in.byte() % 4;
    const ButtonMask mask = in.byte() % 8;
    setMouseRepeat(static_cast<int16_t>(1 + in.byte() % 4));
    std::vector<vpc::MouseStep> steps(in.byte() % 8);
    for (vpc::MouseStep& step : steps) {
        step = {static_cast<uint16_t>(in.byte() % 8), in.word(), in.word()};
    }
    // A state that no longer matches, so that waiting while the buttons hold ends.
    steps.push_back({static_cast<uint16_t>(mask ^ 1), in.word(), in.word()});
    pc.queueMouseSteps(steps);
    // The ring never fills during a wait, so the terminating key always goes in.
    if (m.ring.size() == ringCapacity) {
        return;
    }
    const uint16_t word = terminatorWord(m);
    handlers.terminator = keyOfWord(m, word);
    const uint64_t at = pc.accessCount() + 1 + in.word() % 4000;
    pc.typeKeyAtAccess(at, word);
    switch (kind) {
    case 0:
        static_cast<void>(waitButtonPress(mask));
        break;
    case 1:
        static_cast<void>(waitButtonRelease(mask));
        break;
    case 2:
        static_cast<void>(waitWhileButtons(mask));
        break;
    default:
        static_cast<void>(testButtonsThenPoll(mask));
        break;
    }
    runAccessesUpTo(pc, at);
    handlers.terminator = 0;
    // The waits read keys through the same reader: what is left is the tail of the words that
    // were waiting, with the terminating key behind them.
    Ring all = m.ring;
    all.push_back(word);
    const Ring after = waiting(pc);
    require(
        after.size() <= all.size() && std::equal(after.begin(), after.end(),
                                                 all.end() - static_cast<ptrdiff_t>(after.size())),
        "a wait takes keys only from the front of the ring");
    m.ring = after;
    // The model's idle period cannot follow the passes of a wait: take the reader's.
    m.idleStarted = keyDriverState.idleTimerStarted != 0;
    m.idleStart = keyDriverState.idleStart;
    m.idleRunsWithoutKey = handlers.idleRunsWithoutKey;
    pc.queueMouseSteps({});
}

}  // namespace
}  // namespace pcscreen::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace pcscreen;
    using namespace pcscreen::fuzz;
    FuzzBytes in(data, size);
    resetLibraryRecords();
    handlers = Handlers{};
    Model m;
    vpc::Config config = chooseMachine(in);
    config.ticks = in.byte() < 200 ? in.byte() : 0x1800B0 - in.byte();
    const FreshMachine machine(config);
    vpc::VirtualPC& pc = *machine;
    m.enhanced = (in.byte() & 1) != 0;
    m.originalKeyboard = config.adapter == vpc::Adapter::cga || config.adapter == vpc::Adapter::mda;
    keyDriverState.enhancedKeyboard = m.enhanced ? 1 : 0;
    for (size_t step = 0; step < mostSteps && !in.empty(); ++step) {
        switch (in.byte() % 9) {
        case 0: {
            const uint16_t word = in.word();
            const bool room = m.ring.size() < ringCapacity;
            require(pc.typeKey(word) == room, "the keyboard interrupt appends while there is room");
            if (room) {
                m.ring.push_back(word);
            }
            break;
        }
        case 1:
            stuffPlainly(in, m, pc);
            break;
        case 2:
            stuffWhileTyping(in, m, pc);
            break;
        case 3:
        case 4:
            readOneKey(m, pc);
            break;
        case 5:
            pc.setTicks(pc.ticks() + (in.byte() < 200 ? in.byte() % 8 : in.word()));
            break;
        case 6:
            pc.setShiftFlags(in.byte());
            break;
        case 7:
            installHandler(in, m);
            break;
        default:
            waitOnTheMouse(in, m, pc);
            break;
        }
        requireRingSound(pc);
    }
    return 0;
}
