// The virtual PC's keyboard: the ring the keyboard interrupt fills, the shift flags, the timer tick
// count that key polls advance, and the keyboard BIOS and DOS console input that read them.
#include "platform/virtual_pc/virtual_pc.h"

#include "platform/bios_data.h"

namespace pcscreen::vpc {

using platform::Registers;

bool VirtualPC::typeKey(uint16_t word) {
    const uint16_t d = bios::dataSegment;
    const uint16_t start = wordAt(d, bios::keyBufferStart);
    const uint16_t end = wordAt(d, bios::keyBufferEnd);
    const uint16_t tail = wordAt(d, bios::keyBufferTail);
    uint16_t next = static_cast<uint16_t>(tail + 2);
    if (next == end) {
        next = start;
    }
    if (next == wordAt(d, bios::keyBufferHead)) {
        ++dropped_;  // a real BIOS beeps and forgets the key
        return false;
    }
    setWord(d, tail, word);
    setWord(d, bios::keyBufferTail, next);
    return true;
}

void VirtualPC::typeKeyAtAccess(uint64_t n, uint16_t word) {
    scheduledKeys_.emplace(n, word);
}

std::vector<uint16_t> VirtualPC::waitingKeys() const {
    std::vector<uint16_t> words;
    const uint16_t d = bios::dataSegment;
    const uint16_t start = wordAt(d, bios::keyBufferStart);
    const uint16_t end = wordAt(d, bios::keyBufferEnd);
    uint16_t head = wordAt(d, bios::keyBufferHead);
    const uint16_t tail = wordAt(d, bios::keyBufferTail);
    // Bounded by the ring's size, whatever the head and tail words hold.
    for (unsigned guard = 0; head != tail && guard < 0x8000u; ++guard) {
        words.push_back(wordAt(d, head));
        head = static_cast<uint16_t>(head + 2);
        if (head == end) {
            head = start;
        }
    }
    return words;
}

void VirtualPC::setShiftFlags(uint8_t flags) {
    setByte(bios::dataSegment, bios::shiftFlags, flags);
}

uint8_t VirtualPC::shiftFlags() const {
    return byteAt(bios::dataSegment, bios::shiftFlags);
}

bool VirtualPC::keyWaiting() const {
    return wordAt(bios::dataSegment, bios::keyBufferHead) !=
           wordAt(bios::dataSegment, bios::keyBufferTail);
}

uint16_t VirtualPC::takeKey() {
    const uint16_t d = bios::dataSegment;
    const uint16_t head = wordAt(d, bios::keyBufferHead);
    const uint16_t word = wordAt(d, head);
    uint16_t next = static_cast<uint16_t>(head + 2);
    if (next == wordAt(d, bios::keyBufferEnd)) {
        next = wordAt(d, bios::keyBufferStart);
    }
    setWord(d, bios::keyBufferHead, next);
    return word;
}

void VirtualPC::pollTick() {
    if (pollHook_) {
        pollHook_();
    }
    if (ticksPerPoll_ != 0) {
        passTicks(ticksPerPoll_);
    }
}

void VirtualPC::setTicks(uint32_t ticks) {
    setWord(bios::dataSegment, bios::timerTicksLow, static_cast<uint16_t>(ticks));
    setWord(bios::dataSegment, bios::timerTicksHigh, static_cast<uint16_t>(ticks >> 16));
}

uint32_t VirtualPC::ticks() const {
    return (static_cast<uint32_t>(wordAt(bios::dataSegment, bios::timerTicksHigh)) << 16) |
           wordAt(bios::dataSegment, bios::timerTicksLow);
}

// The IBM BIOS sets the flag to 1, where some BIOSes count midnights in it.
void VirtualPC::passTicks(uint32_t ticks) {
    ticksPassed_ += ticks;
    if (ticks == 0) {
        return;
    }
    const uint32_t now = this->ticks();
    // A count that a poke left at or past midnight starts again at the next tick, as the
    // interrupt's compare finds it so.
    const uint32_t toMidnight = now < bios::timerTicksPerDay ? bios::timerTicksPerDay - now : 1;
    if (ticks < toMidnight) {
        setTicks(now + ticks);
        return;
    }
    setTicks((ticks - toMidnight) % bios::timerTicksPerDay);
    setByte(bios::dataSegment, bios::midnightFlag, 1);
}

namespace {

constexpr uint8_t fillInCharacter = 0xF0;
constexpr uint8_t keypadScan = 0xE0;  // an enhanced keyboard's keypad Enter and /

bool isFillIn(uint8_t character, uint8_t scan) {
    return character == fillInCharacter && scan != 0;
}

// A word of the ring as the keyboard services that DOS reads through hand it over; nullopt when
// they pass over it. On a machine of the CGA and MDA years these are the original services, as
// on DOSBox's cga and hercules machines: they pass over what only an enhanced keyboard types
// (scan codes above 84h, such as F11, F12, Ctrl-Up and Alt-Tab, and the fill-in character F0h)
// and give the keypad's Enter and / their old scan codes. The enhanced services turn a fill-in
// into an extended key.
std::optional<uint16_t> keystrokeForDos(Adapter adapter, uint16_t word) {
    uint8_t character = static_cast<uint8_t>(word);
    uint8_t scan = static_cast<uint8_t>(word >> 8);
    if (adapter != Adapter::cga && adapter != Adapter::mda) {
        if (isFillIn(character, scan)) {
            character = 0;
        }
    } else if (scan == keypadScan) {
        scan = character == '\r' || character == '\n' ? 0x1C : 0x35;
    } else if (scan > 0x84 || isFillIn(character, scan)) {
        return std::nullopt;
    }
    return platform::makeWord(scan, character);
}

}  // namespace

// INT 16h: 00h/01h are the original services, 10h/11h the enhanced ones. The original ones
// hand over a key of the separate cursor block (character E0h) with character 00h, the enhanced
// ones a fill-in (character F0h).
void VirtualPC::keyboard(Registers& r) {
    const uint8_t function = r.ah();
    const bool enhanced =
        function == bios::int16::enhancedRead || function == bios::int16::enhancedStatus;
    auto present = [enhanced](uint16_t word) {
        const uint8_t character = static_cast<uint8_t>(word);
        const uint8_t scan = static_cast<uint8_t>(word >> 8);
        if (enhanced ? isFillIn(character, scan) : character == 0xE0 && scan != 0) {
            return static_cast<uint16_t>(word & 0xFF00);
        }
        return word;
    };
    switch (function) {
    case bios::int16::readKeystroke:
    case bios::int16::enhancedRead:
        // A real BIOS waits here; the library only reads after a status call found a key.
        r.ax = keyWaiting() ? present(takeKey()) : 0;
        break;
    case bios::int16::keystrokeStatus:
    case bios::int16::enhancedStatus:
        pollTick();
        r.zeroFlag = !keyWaiting();
        if (!r.zeroFlag) {
            r.ax =
                present(wordAt(bios::dataSegment, wordAt(bios::dataSegment, bios::keyBufferHead)));
        }
        break;
    case bios::int16::shiftFlags:
        r.ax = static_cast<uint16_t>((r.ax & 0xFF00) | byteAt(bios::dataSegment, bios::shiftFlags));
        break;
    default:
        break;
    }
}

// INT 21h function 06h with DL = FFh: direct console input. An extended key comes as 00h and
// then, on the next call, its scan code.
void VirtualPC::dos(Registers& r) {
    if (r.ah() != bios::int21::directConsole || r.dl() != bios::int21::directConsoleInput) {
        return;
    }
    pollTick();
    if (dosPendingScan_) {
        r.ax = static_cast<uint16_t>((r.ax & 0xFF00) | *dosPendingScan_);
        r.zeroFlag = false;
        dosPendingScan_.reset();
        return;
    }
    std::optional<uint16_t> taken;
    while (!taken && keyWaiting()) {
        taken = keystrokeForDos(config_.adapter, takeKey());
    }
    if (!taken) {
        r.ax = r.ax & 0xFF00;
        r.zeroFlag = true;
        return;
    }
    const uint16_t word = *taken;
    uint8_t character = static_cast<uint8_t>(word);
    const uint8_t scan = static_cast<uint8_t>(word >> 8);
    if (character == 0xE0 && scan != 0) {
        character = 0;
    }
    if (character == 0) {
        dosPendingScan_ = scan;
    }
    r.ax = static_cast<uint16_t>((r.ax & 0xFF00) | character);
    r.zeroFlag = false;
}

}  // namespace pcscreen::vpc
