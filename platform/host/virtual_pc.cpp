#include "platform/host/virtual_pc.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "platform/bios_data.h"
#include "platform/ports.h"

namespace pcscreen::platform::host {

uint8_t memory[memorySize];
Observer* observer = nullptr;
bool interruptFlag = true;

void notifyObserver(Access kind, uint16_t segment, uint16_t offset, uint16_t value) {
    observer->access(kind, segment, offset, value);
}

void pokeWordObserved(uint16_t segment, uint16_t offset, uint16_t value) {
    notifyObserver(Access::writeWord, segment, offset, value);
    storeWord(segment, offset, value);
}

void storeWordsObserved(uint16_t segment, uint16_t offset, uint16_t value, uint16_t count) {
    observer->storeWords(segment, offset, value, count);
}

}  // namespace pcscreen::platform::host

namespace pcscreen::vpc {

namespace {

using platform::Access;
using platform::Registers;
namespace host = platform::host;

VirtualPC* currentMachine = nullptr;

constexpr uint32_t videoMemoryStart = 0xB0000;
constexpr uint32_t videoMemoryEnd = 0xC0000;
constexpr uint16_t blankCell = 0x0720;

constexpr uint16_t equipmentColour = 0xD426;     // 80x25 colour, as DOSBox reports
constexpr uint16_t equipmentMono = 0xD436;       // 80x25 monochrome

// Where the vectors point: the first byte tells the library whether a driver is there.
constexpr uint16_t mouseHandlerSegment = 0xC7FF;
constexpr uint16_t mouseHandlerOffset = 0x0010;
constexpr uint8_t mouseHandlerFirstByte = 0xEB;
constexpr uint16_t iretSegment = 0xF000;
constexpr uint16_t iretOffset = 0xFF53;

constexpr uint32_t biosDataAreaBytes = 0x100;

struct AdapterTraits {
    const char* name;
    std::optional<uint8_t> displayCode;   // answer of INT 10h AX=1A00h, colour display
    bool egaInfo;                          // answers INT 10h AH=12h BL=10h
    bool crtcReadsBack;                    // register 0Fh of the CRT controller reads back
    uint16_t characterHeight;
};

// Indexed by Adapter.
constexpr AdapterTraits adapterTraits[] = {
    {"vga", 0x08, false, false, 16},
    {"mcga", 0x0C, false, false, 16},
    {"ega", std::nullopt, true, false, 14},
    {"cga", std::nullopt, false, true, 8},
    {"mda", std::nullopt, false, false, 14},
    {"pgc", 0x06, false, false, 16},
    {"unknown", std::nullopt, false, false, 16},
};
static_assert(sizeof(adapterTraits) / sizeof(adapterTraits[0]) == 7);

const AdapterTraits& traits(Adapter adapter) {
    return adapterTraits[static_cast<int>(adapter)];
}

// As a BIOS mode set leaves it: 7 on an MDA, else the colour text mode of the width (1 for 40
// columns, 3 for 80).
uint8_t defaultMode(const Config& config) {
    if (config.adapter == Adapter::mda) {
        return config.mode.value_or(7);
    }
    return config.mode.value_or(config.columns == 40 ? 1 : 3);
}

bool isMonochrome(const Config& config) {
    return config.monochrome.value_or(config.adapter == Adapter::mda);
}

// 43 rows on an EGA or VGA and 50 rows on a VGA are what the BIOS gives after loading its 8x8
// font (INT 10h AX=1112h), which sets the character height word to 8.
uint16_t characterHeight(const Config& config) {
    const bool eightByEight = (config.adapter == Adapter::vga &&
                               (config.rows == 43 || config.rows == 50)) ||
                              (config.adapter == Adapter::ega && config.rows == 43);
    return eightByEight ? 8 : traits(config.adapter).characterHeight;
}

// Page size as a BIOS mode set computes it: the screen's bytes rounded up to 2 KiB.
uint32_t pageBytes(const Config& config) {
    const uint32_t bytes = 2u * config.rows * config.columns;
    return (bytes + 0x7FFu) & ~0x7FFu;
}

uint32_t lin(uint16_t segment, uint16_t offset) {
    return host::linear(segment, offset);
}

// Mouse coordinates of a text cell: 640 across the screen in 80 or 40 columns, 8 down a row.
constexpr uint16_t mouseCellHeight = 8;
uint16_t mouseCellWidth(uint32_t columns) {
    return columns < 80 ? 16 : 8;
}

unsigned buttonIndex(uint16_t button) {
    return button < 3 ? button : 0;
}

// The 256-byte blocks of memory written since it was last made as a fresh machine finds it: zero,
// and blank cells in video memory. owner is the machine that has seen every store since, or null
// when nobody has.
struct WrittenBlocks {
    static constexpr unsigned blockShift = 8;
    static constexpr uint32_t blockBytes = 1u << blockShift;
    static constexpr uint32_t blocks = host::memorySize >> blockShift;

    std::array<bool, blocks> marked{};
    std::vector<uint32_t> list;
    const VirtualPC* owner = nullptr;

    [[gnu::always_inline]] void mark(uint32_t address) {
        const uint32_t block = address >> blockShift;
        if (!marked[block]) {
            marked[block] = true;
            list.push_back(block);
        }
    }
    void markRange(uint32_t from, uint32_t to) {
        for (uint32_t block = from >> blockShift; block <= (to - 1) >> blockShift; ++block) {
            mark(block << blockShift);
        }
    }
    // A word at offset FFFFh has its high byte at offset 0 of the segment.
    void markWord(uint16_t segment, uint16_t offset) {
        const uint32_t low = lin(segment, offset);
        mark(low);
        if ((low & (blockBytes - 1)) == blockBytes - 1 || offset == 0xFFFF) {
            mark(lin(segment, static_cast<uint16_t>(offset + 1)));
        }
    }

    static void makeFresh(uint32_t from, uint32_t to) {
        if (from >= videoMemoryStart && to <= videoMemoryEnd) {
            constexpr uint64_t fourBlanks = blankCell * 0x0001000100010001ull;
            for (uint32_t a = from; a < to; a += 8) {
                std::memcpy(&host::memory[a], &fourBlanks, 8);
            }
        } else {
            std::memset(&host::memory[from], 0, to - from);
        }
    }
    void restore() {
        for (const uint32_t block : list) {
            makeFresh(block << blockShift, (block + 1) << blockShift);
            marked[block] = false;
        }
        list.clear();
    }
    void restoreWhole() {
        makeFresh(0, videoMemoryStart);
        makeFresh(videoMemoryStart, videoMemoryEnd);
        makeFresh(videoMemoryEnd, host::memorySize);
        marked.fill(false);
        list.clear();
    }
};
static_assert(videoMemoryStart % WrittenBlocks::blockBytes == 0 &&
              videoMemoryEnd % WrittenBlocks::blockBytes == 0,
              "a block lies wholly inside video memory or wholly outside it");

WrittenBlocks writtenBlocks;

}  // namespace

std::optional<Adapter> adapterFromName(const std::string& name) {
    for (int i = 0; i < 7; ++i) {
        if (name == adapterTraits[i].name) {
            return static_cast<Adapter>(i);
        }
    }
    return std::nullopt;
}

const char* adapterName(Adapter adapter) {
    return traits(adapter).name;
}

std::string validate(const Config& config) {
    if (config.columns == 0 || config.columns > 255) {
        return "columns must be 1 to 255";
    }
    if (config.rows == 0 || config.rows > 256) {
        return "rows must be 1 to 256";
    }
    if (config.page > 7) {
        return "page must be 0 to 7";
    }
    const uint32_t size = pageBytes(config);
    if ((config.page + 1u) * size > bios::textWindowBytes) {
        return "page " + std::to_string(config.page) + " of " + std::to_string(config.columns) +
               "x" + std::to_string(config.rows) + " does not fit in 32 KiB of text video memory";
    }
    return "";
}

VirtualPC::VirtualPC(const Config& config) : VirtualPC(config, MemoryReset::whole) {}

VirtualPC::VirtualPC(const Config& config, MemoryReset memory) : config_(config) {
    if (memory == MemoryReset::written) {
        writtenBlocks.restore();
    } else {
        writtenBlocks.restoreWhole();
    }
    const uint16_t d = bios::dataSegment;
    setWord(d, bios::equipmentWord, isMonochrome(config) ? equipmentMono : equipmentColour);
    setByte(d, bios::videoModeByte, defaultMode(config));
    setWord(d, bios::screenColumns, config.columns);
    setWord(d, bios::pageSize, static_cast<uint16_t>(pageBytes(config)));
    setWord(d, bios::pageOffset, static_cast<uint16_t>(config.page * pageBytes(config)));
    setByte(d, bios::activePage, config.page);
    setWord(d, bios::crtcBasePort, isMonochrome(config) ? ports::monoCrtcIndex : ports::crtcIndex);
    setByte(d, bios::screenRowsMinusOne, static_cast<uint8_t>(config.rows - 1));
    setWord(d, bios::characterHeight, characterHeight(config));
    setWord(d, bios::keyBufferStart, bios::defaultKeyRingStart);
    setWord(d, bios::keyBufferEnd, bios::defaultKeyRingEnd);
    setWord(d, bios::keyBufferHead, bios::defaultKeyRingStart);
    setWord(d, bios::keyBufferTail, bios::defaultKeyRingStart);
    setTicks(config.ticks);

    switch (config.mouse) {
    case MouseDriver::installed:
        setWord(bios::vectorSegment, bios::mouseVectorOffset, mouseHandlerOffset);
        setWord(bios::vectorSegment, bios::mouseVectorSegment, mouseHandlerSegment);
        setByte(mouseHandlerSegment, mouseHandlerOffset, mouseHandlerFirstByte);
        break;
    case MouseDriver::iretVector:
        setWord(bios::vectorSegment, bios::mouseVectorOffset, iretOffset);
        setWord(bios::vectorSegment, bios::mouseVectorSegment, iretSegment);
        break;
    case MouseDriver::absent:
        break;
    }
    setByte(iretSegment, iretOffset, bios::iretOpcode);
    mouse_ = {config.mouseButtonsDown, config.mouseX, config.mouseY};

    crtc_.fill(0);
    host::interruptFlag = true;
    currentMachine = this;
    host::observer = this;
    writtenBlocks.owner = this;
    for (uint16_t key : config.keys) {
        typeKey(key);
    }
    for (const MemoryPoke& poke : config.pokes) {
        if (poke.word) {
            setWord(poke.segment, poke.offset, poke.value);
        } else {
            setByte(poke.segment, poke.offset, static_cast<uint8_t>(poke.value));
        }
    }
    mouse_ = insideScreen(mouse_);
}

VirtualPC::~VirtualPC() {
    if (currentMachine == this) {
        currentMachine = nullptr;
        host::observer = nullptr;
        host::interruptFlag = true;
    }
    if (writtenBlocks.owner == this) {
        writtenBlocks.owner = nullptr;
    }
}

// Member for member a new machine, so that whatever is added to the class is reset with the
// rest; only the access log keeps its buffer, which a logging fuzzer would otherwise grow anew
// for every input.
void VirtualPC::reset(const Config& config) {
    const Config copy = config;   // config may be this machine's own
    const MemoryReset memory = writtenBlocks.owner == this && currentMachine == this
                                   ? MemoryReset::written
                                   : MemoryReset::whole;
    std::vector<AccessRecord> log = std::move(log_);
    log.clear();
    this->~VirtualPC();
    new (this) VirtualPC(copy, memory);
    log_ = std::move(log);
}

VirtualPC* VirtualPC::current() {
    return currentMachine;
}

uint8_t VirtualPC::byteAt(uint16_t segment, uint16_t offset) const {
    return host::memory[lin(segment, offset)];
}

uint16_t VirtualPC::wordAt(uint16_t segment, uint16_t offset) const {
    return host::loadWord(segment, offset);
}

void VirtualPC::readWords(uint16_t segment, uint16_t offset, uint16_t* out,
                          size_t count) const {
    // The words that end at or before offset FFFFh are one block copy; the rest wrap.
    const size_t straight = std::min<size_t>(count, (0x10000u - offset) / 2u);
    std::memcpy(out, &host::memory[lin(segment, offset)], straight * 2u);
    for (size_t i = straight; i < count; ++i) {
        out[i] = host::loadWord(segment, static_cast<uint16_t>(offset + 2u * i));
    }
}

void VirtualPC::setByte(uint16_t segment, uint16_t offset, uint8_t value) {
    writtenBlocks.mark(lin(segment, offset));
    host::memory[lin(segment, offset)] = value;
}

void VirtualPC::setWord(uint16_t segment, uint16_t offset, uint16_t value) {
    writtenBlocks.markWord(segment, offset);
    host::storeWord(segment, offset, value);
}

uint16_t VirtualPC::textSegment() const {
    const bool mono = (wordAt(bios::dataSegment, bios::equipmentWord) & bios::equipmentVideoBits) ==
                      bios::equipmentMonochrome;
    return mono ? bios::monoTextSegment : bios::colourTextSegment;
}

unsigned VirtualPC::serviceCalls(uint8_t interrupt, uint16_t function) const {
    const auto it = calls_.find((static_cast<uint32_t>(interrupt) << 16) | function);
    return it == calls_.end() ? 0 : it->second;
}

unsigned VirtualPC::portReads(platform::Port port) const {
    const auto it = portReads_.find(port);
    return it == portReads_.end() ? 0 : it->second;
}

void VirtualPC::setObserved(bool on) {
    if (currentMachine == this) {
        host::observer = on ? this : nullptr;
    }
    if (!on && writtenBlocks.owner == this) {
        writtenBlocks.owner = nullptr;   // stores are no longer seen
    }
}

void VirtualPC::setLogging(bool on) {
    logging_ = on;
}

// --- observation ----------------------------------------------------------------------------

bool VirtualPC::isAllowedStore(uint16_t segment, uint16_t offset, unsigned bytes) const {
    const uint32_t first = lin(segment, offset);
    const uint32_t last = lin(segment, static_cast<uint16_t>(offset + bytes - 1));
    const uint32_t window = static_cast<uint32_t>(textSegment()) << 4;
    if (first >= window && last < window + bios::textWindowBytes && last >= first) {
        return true;
    }
    auto inside = [&](uint32_t a) {
        if (a >= window && a < window + bios::textWindowBytes) {
            return true;
        }
        const uint32_t bda = static_cast<uint32_t>(bios::dataSegment) << 4;
        if (a >= bda + bios::keyBufferHead && a < bda + bios::keyBufferTail + 2) {
            return true;
        }
        // The ring as the BIOS words place it, but never beyond the BIOS data area.
        const uint32_t start = bda + wordAt(bios::dataSegment, bios::keyBufferStart);
        const uint32_t end = bda + wordAt(bios::dataSegment, bios::keyBufferEnd);
        return a >= start && a < end && a < bda + biosDataAreaBytes;
    };
    return inside(first) && inside(last);
}

void VirtualPC::access(Access kind, uint16_t segment, uint16_t offset, uint16_t value) {
    ++accesses_;
    auto due = scheduledKeys_.begin();
    while (due != scheduledKeys_.end() && due->first <= accesses_) {
        pendingKeys_.push_back(due->second);
        due = scheduledKeys_.erase(due);
    }
    if (kind == Access::enableInterrupts) {
        host::interruptFlag = true;
    }
    if (host::interruptFlag) {
        fireDueInterrupts();
    }
    const AccessRecord record{kind, segment, offset, value, host::interruptFlag};
    if (logging_) {
        log_.push_back(record);
    }
    if (kind == Access::writeByte || kind == Access::writeWord) {
        const bool word = kind == Access::writeWord;
        if (word) {
            writtenBlocks.markWord(segment, offset);
        } else {
            writtenBlocks.mark(lin(segment, offset));
        }
        if (!isAllowedStore(segment, offset, word ? 2 : 1)) {
            stray_.push_back(record);
        }
    }
}

// Word by word as access sees them, unless nothing can happen between two of them and all of
// them land inside the text window: then the count, the written blocks and the stores are made
// in one go, which is what keeps a fuzzer's many screen fills cheap.
void VirtualPC::storeWords(uint16_t segment, uint16_t offset, uint16_t value, uint16_t count) {
    const uint32_t first = lin(segment, offset);
    const uint32_t end = first + 2u * count;
    const uint32_t window = static_cast<uint32_t>(textSegment()) << 4;
    const bool quiet = !logging_ && scheduledKeys_.empty() && pendingKeys_.empty();
    if (!quiet || count == 0 || offset + 2u * count > 0x10000u || first < window ||
        end > window + bios::textWindowBytes) {
        Observer::storeWords(segment, offset, value, count);
        return;
    }
    accesses_ += count;
    writtenBlocks.markRange(first, end);
    const uint64_t fourCells = value * 0x0001000100010001ull;
    uint32_t a = first;
    for (; a + 8 <= end; a += 8) {
        std::memcpy(&host::memory[a], &fourCells, 8);
    }
    for (; a < end; a += 2) {
        std::memcpy(&host::memory[a], &value, 2);
    }
}

void VirtualPC::fireDueInterrupts() {
    while (!pendingKeys_.empty()) {
        const uint16_t word = pendingKeys_.front();
        pendingKeys_.pop_front();
        typeKey(word);
    }
}

// --- keyboard -------------------------------------------------------------------------------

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
        ++dropped_;   // a real BIOS beeps and forgets the key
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
        setTicks(ticks() + ticksPerPoll_);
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

namespace {

constexpr uint8_t fillInCharacter = 0xF0;
constexpr uint8_t keypadScan = 0xE0;   // an enhanced keyboard's keypad Enter and /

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
            r.ax = present(wordAt(bios::dataSegment,
                                  wordAt(bios::dataSegment, bios::keyBufferHead)));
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

// --- video ----------------------------------------------------------------------------------

void VirtualPC::video(Registers& r) {
    const uint16_t d = bios::dataSegment;
    const AdapterTraits& t = traits(config_.adapter);
    switch (r.ah()) {
    case bios::int10::setCursorPosition: {
        const uint8_t page = r.bh() & 7;
        setWord(d, static_cast<uint16_t>(bios::cursorPositions + 2 * page), r.dx);
        break;
    }
    case bios::int10::readCursorPosition: {   // and the cursor's shape
        const uint8_t page = r.bh() & 7;
        r.dx = wordAt(d, static_cast<uint16_t>(bios::cursorPositions + 2 * page));
        r.cx = 0x0607;
        break;
    }
    case bios::int10::getVideoMode:
        r.ax = platform::makeWord(static_cast<uint8_t>(wordAt(d, bios::screenColumns)),
                                  byteAt(d, bios::videoModeByte));
        r.bx = static_cast<uint16_t>((byteAt(d, bios::activePage) << 8) | r.bl());
        break;
    case bios::int10::alternateSelect:
        if (r.bl() == bios::int10::egaInformation && t.egaInfo) {
            r.bx = platform::makeWord(isMonochrome(config_) ? 1 : 0, 0x03);
            r.cx = 0x0009;
        }
        break;
    case bios::int10::displayCombination: {
        if (r.al() != 0x00) {
            break;
        }
        std::optional<uint8_t> code = config_.displayCode;
        if (!code && t.displayCode) {
            // A VGA or MCGA driving a monochrome display reports the code one below.
            code = static_cast<uint8_t>(*t.displayCode - (isMonochrome(config_) &&
                                                          config_.adapter != Adapter::pgc));
        }
        if (code) {
            r.ax = static_cast<uint16_t>((r.ax & 0xFF00) | bios::int10::displayCombination);
            r.bx = *code;
        }
        break;
    }
    default:
        break;
    }
}

// --- mouse ----------------------------------------------------------------------------------

uint16_t VirtualPC::driverCellWidth() const {
    return mouseCellWidth(wordAt(bios::dataSegment, bios::screenColumns));
}

MouseStep VirtualPC::insideScreen(MouseStep step) const {
    const uint16_t d = bios::dataSegment;
    const uint32_t columns = std::max<uint16_t>(wordAt(d, bios::screenColumns), 1);
    const uint32_t rows = byteAt(d, bios::screenRowsMinusOne) + 1u;
    step.x = static_cast<uint16_t>(std::min<uint32_t>(step.x, columns * mouseCellWidth(columns) - 1));
    step.y = static_cast<uint16_t>(std::min<uint32_t>(step.y, rows * mouseCellHeight - 1));
    return step;
}

// Drawn only where the cell lies inside the text window: BIOS data that describe a screen
// larger than video memory leave the pointer undrawn rather than store past it.
void VirtualPC::drawMouseCursor() {
    const uint16_t d = bios::dataSegment;
    const uint16_t columns = wordAt(d, bios::screenColumns);
    const uint32_t offset = wordAt(d, bios::pageOffset) +
                            2u * (static_cast<uint32_t>(mouse_.y / mouseCellHeight) * columns +
                                  mouse_.x / mouseCellWidth(columns));
    if (offset + 2 > bios::textWindowBytes) {
        return;
    }
    cursorSegment_ = textSegment();
    cursorOffset_ = static_cast<uint16_t>(offset);
    cellUnderCursor_ = wordAt(cursorSegment_, cursorOffset_);
    setWord(cursorSegment_, cursorOffset_, static_cast<uint16_t>((cellUnderCursor_ & 0x77FF) ^ 0x7700));
    cursorDrawn_ = true;
}

void VirtualPC::eraseMouseCursor() {
    if (cursorDrawn_) {
        setWord(cursorSegment_, cursorOffset_, cellUnderCursor_);
        cursorDrawn_ = false;
    }
}

void VirtualPC::setMouse(const MouseStep& requested) {
    const MouseStep step = insideScreen(requested);
    for (unsigned b = 0; b < 3; ++b) {
        const bool was = (mouse_.buttons >> b) & 1;
        const bool is = (step.buttons >> b) & 1;
        ButtonRecord& record = buttons_[b];
        if (!was && is) {
            ++record.presses;
            record.pressX = step.x;
            record.pressY = step.y;
        } else if (was && !is) {
            ++record.releases;
            record.releaseX = step.x;
            record.releaseY = step.y;
        }
    }
    const bool moved = step.x != mouse_.x || step.y != mouse_.y;
    if (moved && cursorCounter_ == 0) {
        eraseMouseCursor();
        mouse_ = step;
        drawMouseCursor();
    }
    mouse_ = step;
}

void VirtualPC::queueMouseSteps(const std::vector<MouseStep>& steps) {
    mouseSteps_.insert(mouseSteps_.end(), steps.begin(), steps.end());
}

void VirtualPC::applyNextMouseStep() {
    if (!mouseSteps_.empty()) {
        setMouse(mouseSteps_.front());
        mouseSteps_.pop_front();
    }
}

void VirtualPC::mouseDriver(Registers& r) {
    switch (r.ax) {
    case bios::int33::reset:   // hides the cursor and forgets presses and releases
        r.ax = bios::int33::driverInstalled;
        r.bx = config_.mouseButtons;
        eraseMouseCursor();
        cursorCounter_ = -1;
        buttons_ = {};
        break;
    case bios::int33::showCursor:
        if (cursorCounter_ < 0 && ++cursorCounter_ == 0) {
            drawMouseCursor();
        }
        break;
    case bios::int33::hideCursor:
        if (cursorCounter_ == 0) {
            eraseMouseCursor();
        }
        --cursorCounter_;
        break;
    case bios::int33::positionAndButtons:
        applyNextMouseStep();
        r.bx = mouse_.buttons;
        r.cx = mouse_.x;
        r.dx = mouse_.y;
        break;
    case bios::int33::setPosition:
        setMouse({mouse_.buttons, r.cx, r.dx});
        break;
    case bios::int33::pressData:     // of button BX
    case bios::int33::releaseData: { // of button BX
        applyNextMouseStep();
        ButtonRecord& record = buttons_[buttonIndex(r.bx)];
        const bool press = r.ax == bios::int33::pressData;
        r.ax = mouse_.buttons;
        r.bx = press ? record.presses : record.releases;
        r.cx = press ? record.pressX : record.releaseX;
        r.dx = press ? record.pressY : record.releaseY;
        (press ? record.presses : record.releases) = 0;
        break;
    }
    default:
        break;
    }
}

uint8_t VirtualPC::cursorRow(uint8_t page) const {
    return byteAt(bios::dataSegment, static_cast<uint16_t>(bios::cursorPositions + 2 * (page & 7) + 1));
}

uint8_t VirtualPC::cursorCol(uint8_t page) const {
    return byteAt(bios::dataSegment, static_cast<uint16_t>(bios::cursorPositions + 2 * (page & 7)));
}

// --- ports ----------------------------------------------------------------------------------

uint8_t VirtualPC::readPort(uint16_t port) {
    // A retrace wait reads one port over and over: its count is kept at hand.
    if (lastPortRead_ == nullptr || lastPortRead_->first != port) {
        lastPortRead_ = &*portReads_.try_emplace(port, 0).first;
    }
    ++lastPortRead_->second;
    switch (port) {
    case ports::crtcData:
        if (traits(config_.adapter).crtcReadsBack && crtcIndex_ < crtc_.size()) {
            return crtc_[crtcIndex_];
        }
        return 0xFF;
    case ports::colourStatus:
        // Bit 0 alternates, so that both halves of a retrace wait finish.
        statusToggle_ ^= 1;
        return statusToggle_;
    default:
        return 0xFF;
    }
}

void VirtualPC::writePort(uint16_t port, uint8_t value) {
    switch (port) {
    case ports::crtcIndex:
        crtcIndex_ = value & 0x1F;
        break;
    case ports::crtcData:
        crtc_[crtcIndex_] = value;
        break;
    default:
        break;
    }
}

uint8_t servicePortIn(VirtualPC& pc, uint16_t port) {
    return pc.readPort(port);
}

void servicePortOut(VirtualPC& pc, uint16_t port, uint8_t value) {
    pc.writePort(port, value);
}

void serviceInterrupt(VirtualPC& pc, uint8_t number, Registers& r) {
    ++pc.calls_[(static_cast<uint32_t>(number) << 16) |
                (number == bios::mouseService ? r.ax : r.ah())];
    r.zeroFlag = false;
    switch (number) {
    case bios::videoService:
        pc.video(r);
        break;
    case bios::equipmentService:
        r.ax = pc.wordAt(bios::dataSegment, bios::equipmentWord);
        break;
    case bios::keyboardService:
        pc.keyboard(r);
        break;
    case bios::dosService:
        pc.dos(r);
        break;
    case bios::mouseService:
        pc.mouseDriver(r);
        break;
    default:
        break;
    }
}

}  // namespace pcscreen::vpc

namespace pcscreen::platform::host {

// Without a machine, nothing answers: ports float high and services change nothing.
uint8_t portIn(uint16_t port) {
    vpc::VirtualPC* pc = vpc::VirtualPC::current();
    return pc != nullptr ? vpc::servicePortIn(*pc, port) : 0xFF;
}

void portOut(uint16_t port, uint8_t value) {
    if (vpc::VirtualPC* pc = vpc::VirtualPC::current()) {
        vpc::servicePortOut(*pc, port, value);
    }
}

void interruptService(uint8_t number, Registers& registers) {
    if (vpc::VirtualPC* pc = vpc::VirtualPC::current()) {
        vpc::serviceInterrupt(*pc, number, registers);
    }
}

}  // namespace pcscreen::platform::host
