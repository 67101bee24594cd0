/*
 * Keeps the memory of the virtual PC and the machine that watches it. Constructing a machine
 * restores memory to a fresh state, fills in the BIOS data area and installs the machine as the
 * observer; from then on the platform primitives report to access before they store, and
 * interrupts arrive through serviceInterrupt. Two sets of block marks run side by side:
 * storedBlocks, which takeStored reads and clears for the presenter, and writtenBlocks, which lets
 * reset restore only what was written. Memory, marks and observer are global, so the machine built
 * last is the one that is current.
 */
#include "platform/virtual_pc/virtual_pc.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "platform/bios_data.h"
#include "platform/ports.h"
#include "platform/virtual_pc/adapter_traits.h"

namespace pcscreen::vpc {

// The size covers the highest address a segment and offset can form, FFFFh:FFFFh or 10FFEFh, so an
// address needs no bounds check.
uint8_t memory[memorySize];
uint8_t storedBlocks[storedBlockCount + 8];
static_assert(storedBlockCount << storedBlockShift == memorySize,
              "a mark for every block of memory");
// Null sends the primitives down their fast paths, which bypass the machine's counting, logging
// and written blocks.
Observer* observer = nullptr;
bool interruptFlag = true;

// The observer is used without a test, so callers must have found it installed.
void notifyObserver(Access kind, uint16_t segment, uint16_t offset, uint16_t value) {
    observer->access(kind, segment, offset, value);
}

// The observer is told before memory changes. The presenter's marks are not made here:
// VirtualPC::access makes them on the notification.
void pokeWordObserved(uint16_t segment, uint16_t offset, uint16_t value) {
    notifyObserver(Access::writeWord, segment, offset, value);
    storeWord(segment, offset, value);
}

// Expects a range that does run past offset FFFFh; for one that fits, the second end below would
// underflow. A length of 64 KiB or more touches the whole segment.
void markStoredWrapping(uint16_t segment, uint16_t offset, uint32_t bytes) {
    const uint32_t base = static_cast<uint32_t>(segment) << 4;
    if (bytes >= 0x10000u) {
        markStoredLinear(base, base + 0xFFFFu);
        return;
    }
    markStoredLinear(base + offset, base + 0xFFFFu);
    // The wrapped part ends at offset + bytes - 10001h from the segment's start: 4 bytes from
    // FFFEh leave offsets 0 and 1.
    markStoredLinear(base, base + offset + bytes - 0x10001u);
}

void storeWordsObserved(uint16_t segment, uint16_t offset, uint16_t value, uint16_t count) {
    observer->storeWords(segment, offset, value, count);
}

namespace {

using platform::Registers;

// The machine built last, or null once that one is destroyed.
VirtualPC* currentMachine = nullptr;

constexpr uint32_t videoMemoryStart = 0xB0000;
constexpr uint32_t videoMemoryEnd = 0xC0000;
// A space with attribute 07h, what fresh video memory is filled with.
constexpr uint16_t blankCell = 0x0720;

constexpr uint16_t equipmentColour = 0xD426;  // 80x25 colour, as DOSBox reports
constexpr uint16_t equipmentMono = 0xD436;    // 80x25 monochrome
// The underline cursor that a mode set leaves, in 8 and in 14 scan lines.
constexpr uint16_t colourCursorShape = 0x0607;
constexpr uint16_t monoCursorShape = 0x0B0C;

// Where the vectors point: the first byte tells the library whether a driver is there.
constexpr uint16_t mouseHandlerSegment = 0xC7FF;
constexpr uint16_t mouseHandlerOffset = 0x0010;
constexpr uint8_t mouseHandlerFirstByte = 0xEB;
constexpr uint16_t iretSegment = 0xF000;
constexpr uint16_t iretOffset = 0xFF53;

// Upper limit for the key ring in isAllowedStore, whatever the ring's own words say.
constexpr uint32_t biosDataAreaBytes = 0x100;

// As a BIOS mode set leaves it: 7 on an MDA, else the colour text mode of the width (1 for 40
// columns, 3 for 80).
uint8_t defaultMode(const Config& config) {
    if (config.adapter == Adapter::mda) {
        return config.mode.value_or(7);
    }
    return config.mode.value_or(config.columns == 40 ? 1 : 3);
}

// 43 rows on an EGA or VGA and 50 rows on a VGA are what the BIOS gives after loading its 8x8
// font (INT 10h AX=1112h), which sets the character height word to 8.
uint16_t characterHeight(const Config& config) {
    const bool eightByEight =
        (config.adapter == Adapter::vga && (config.rows == 43 || config.rows == 50)) ||
        (config.adapter == Adapter::ega && config.rows == 43);
    return eightByEight ? 8 : traits(config.adapter).characterHeight;
}

// Page size as a BIOS mode set computes it: the screen's bytes rounded up to 2 KiB.
uint32_t pageBytes(const Config& config) {
    // 80x25 takes 4000 bytes and gets 4096; 40x25 takes 2000 and gets 2048.
    const uint32_t bytes = 2u * config.rows * config.columns;
    return (bytes + 0x7FFu) & ~0x7FFu;
}

// Eight block marks at once, so that unmarked stretches are crossed eight at a time.
bool noneMarked(const uint8_t* marks) {
    // Reads eight marks, so the caller must know that many lie in its range. The copy makes any
    // alignment of marks acceptable.
    uint64_t eight;
    std::memcpy(&eight, marks, 8);
    return eight == 0;
}

uint32_t lin(uint16_t segment, uint16_t offset) {
    return vpc::linear(segment, offset);
}

// The 256-byte blocks of memory written since it was last made as a fresh machine finds it: zero,
// and blank cells in video memory. owner is the machine that has seen every store since, or null
// when nobody has.
struct WrittenBlocks {
    static constexpr unsigned blockShift = 8;
    static constexpr uint32_t blockBytes = 1u << blockShift;
    static constexpr uint32_t blocks = vpc::memorySize >> blockShift;

    // The flags keep a block from being listed twice, and the list lets restore go straight to the
    // written blocks without scanning all the flags.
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
    // The end is exclusive and must lie above from: an empty range at address 0 would wrap to - 1
    // around.
    void markRange(uint32_t from, uint32_t to) {
        for (uint32_t block = from >> blockShift; block <= (to - 1) >> blockShift; ++block) {
            mark(block << blockShift);
        }
    }
    // A word at offset FFFFh has its high byte at offset 0 of the segment.
    void markWord(uint16_t segment, uint16_t offset) {
        const uint32_t low = lin(segment, offset);
        mark(low);
        // The high byte can fall in another block in two ways. Either the low byte is the last of
        // its block, or the offset wraps: 0001h:FFFFh is address 1000Fh, in mid-block, but its
        // high byte is at 00010h.
        if ((low & (blockBytes - 1)) == blockBytes - 1 || offset == 0xFFFF) {
            mark(lin(segment, static_cast<uint16_t>(offset + 1)));
        }
    }

    // A range must lie wholly inside or wholly outside video memory, since one test decides for
    // all of it; inside, it is filled eight bytes at a time and must be a multiple of that.
    static void makeFresh(uint32_t from, uint32_t to) {
        if (from >= videoMemoryStart && to <= videoMemoryEnd) {
            constexpr uint64_t fourBlanks = blankCell * 0x0001000100010001ull;
            for (uint32_t a = from; a < to; a += 8) {
                std::memcpy(&vpc::memory[a], &fourBlanks, 8);
            }
        } else {
            std::memset(&vpc::memory[from], 0, to - from);
        }
    }
    // Costs only as much as was written, but is right only if every store since the last restore
    // was marked; owner records whether that holds.
    void restore() {
        for (const uint32_t block : list) {
            makeFresh(block << blockShift, (block + 1) << blockShift);
            marked[block] = false;
        }
        list.clear();
    }
    // For when the marks cannot be relied on: all of memory is rewritten in three parts, split
    // where the fill changes.
    void restoreWhole() {
        makeFresh(0, videoMemoryStart);
        makeFresh(videoMemoryStart, videoMemoryEnd);
        makeFresh(videoMemoryEnd, vpc::memorySize);
        marked.fill(false);
        list.clear();
    }
};
static_assert(videoMemoryStart % WrittenBlocks::blockBytes == 0 &&
                  videoMemoryEnd % WrittenBlocks::blockBytes == 0,
              "a block lies wholly inside video memory or wholly outside it");

// One for the whole program, as memory is, and so handed from machine to machine through owner.
WrittenBlocks writtenBlocks;

}  // namespace

std::optional<Adapter> adapterFromName(const std::string& name) {
    // The index becomes the enumerator, so the table must list the adapters in the order of the
    // enum. Names must match exactly, case included.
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

// An empty string means the configuration is good. The constructor does not check again, so
// callers validate first. The limits follow from bytes the BIOS uses: columns are reported in AH,
// and rows are stored less one, which lets 256 through.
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
    // Counts the pages up to and including the chosen one: at 80x50 a page is 8192 bytes, so page
    // 3 ends exactly at 32 KiB and page 4 is refused.
    if ((config.page + 1u) * size > bios::textWindowBytes) {
        return "page " + std::to_string(config.page) + " of " + std::to_string(config.columns) +
               "x" + std::to_string(config.rows) + " does not fit in 32 KiB of text video memory";
    }
    return "";
}

// Nothing is known here about who stored what before, so the whole memory is made fresh.
VirtualPC::VirtualPC(const Config& config) : VirtualPC(config, MemoryReset::whole) {}

VirtualPC::VirtualPC(const Config& config, MemoryReset memory) : config_(config) {
    // Comes before any setByte or setWord below, whose values it would otherwise wipe out.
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
    setWord(d, bios::cursorShape, isMonochrome(config) ? monoCursorShape : colourCursorShape);
    setWord(d, bios::keyBufferStart, bios::defaultKeyRingStart);
    setWord(d, bios::keyBufferEnd, bios::defaultKeyRingEnd);
    // Head equal to tail is an empty ring.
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
    // The vector stays zero, as fresh memory left it.
    case MouseDriver::absent:
        break;
    }
    setByte(iretSegment, iretOffset, bios::iretOpcode);
    mouse_ = {config.mouseButtonsDown, config.mouseX, config.mouseY};
    // Follows the mode and geometry words set above, which the mouse range is taken from.
    takeMouseRange();

    crtc_.fill(0);
    // Whatever the memory held before, the presenter reads every cell again.
    vpc::markStoredLinear(videoMemoryStart, videoMemoryEnd - 1);
    vpc::interruptFlag = true;
    // Takes over from any earlier machine. Being owner is justified because memory was just made
    // fresh and the stores made since went through setByte and setWord, which mark them.
    currentMachine = this;
    vpc::observer = this;
    writtenBlocks.owner = this;
    for (uint16_t key : config.keys) {
        typeKey(key);
    }
    // Last, so that a poke can override anything set up above, typed keys included. Pokes go
    // through setWord and setByte and are therefore neither counted nor logged as accesses.
    for (const MemoryPoke& poke : config.pokes) {
        if (poke.word) {
            setWord(poke.segment, poke.offset, poke.value);
        } else {
            setByte(poke.segment, poke.offset, static_cast<uint8_t>(poke.value));
        }
    }
}

VirtualPC::~VirtualPC() {
    // If a later machine has taken over, it stays installed: destroying the older one must not
    // remove the newer one's observer.
    if (currentMachine == this) {
        currentMachine = nullptr;
        vpc::observer = nullptr;
        vpc::interruptFlag = true;
    }
    if (writtenBlocks.owner == this) {
        writtenBlocks.owner = nullptr;
    }
}

// Member for member a new machine, so that whatever is added to the class is reset with the
// rest; only the access log keeps its buffer, which a logging fuzzer would otherwise grow anew
// for every input.
void VirtualPC::reset(const Config& config) {
    const Config copy = config;  // config may be this machine's own
    // Decided before the destructor runs, as that clears both pointers. Only a machine that is
    // still current and has seen every store may restore just the written blocks.
    const MemoryReset memory = writtenBlocks.owner == this && currentMachine == this
                                   ? MemoryReset::written
                                   : MemoryReset::whole;
    std::vector<AccessRecord> log = std::move(log_);
    log.clear();
    // The new machine is built at the same address, so pointers to it stay good. The log has to be
    // moved out first, or its buffer would go with the old object.
    this->~VirtualPC();
    new (this) VirtualPC(copy, memory);
    log_ = std::move(log);
}

VirtualPC* VirtualPC::current() {
    return currentMachine;
}

uint8_t VirtualPC::byteAt(uint16_t segment, uint16_t offset) const {
    return vpc::memory[lin(segment, offset)];
}

uint16_t VirtualPC::wordAt(uint16_t segment, uint16_t offset) const {
    return vpc::loadWord(segment, offset);
}

void VirtualPC::readWords(uint16_t segment, uint16_t offset, uint16_t* out, size_t count) const {
    // The words that end at or before offset FFFFh are one block copy; the rest wrap.
    const size_t straight = std::min<size_t>(count, (0x10000u - offset) / 2u);
    std::memcpy(out, &vpc::memory[lin(segment, offset)], straight * 2u);
    for (size_t i = straight; i < count; ++i) {
        out[i] = vpc::loadWord(segment, static_cast<uint16_t>(offset + 2u * i));
    }
}

void VirtualPC::setByte(uint16_t segment, uint16_t offset, uint8_t value) {
    // Marks for both the next reset and the presenter, but does not go through access, so the
    // machine's own stores are not counted, logged or checked as stray.
    writtenBlocks.mark(lin(segment, offset));
    vpc::markStored(segment, offset, 1);
    vpc::memory[lin(segment, offset)] = value;
}

void VirtualPC::setWord(uint16_t segment, uint16_t offset, uint16_t value) {
    writtenBlocks.markWord(segment, offset);
    vpc::markStored(segment, offset, 2);
    vpc::storeWord(segment, offset, value);
}

// Fills ranges with the stored parts, as byte offsets from the start of the area with the end
// exclusive, and clears their marks, so a second call reports only newer stores. False means the
// area is empty or wraps and nothing was looked at; true with no ranges means nothing was stored.
bool VirtualPC::takeStored(uint16_t segment, uint16_t offset, uint32_t bytes,
                           std::vector<StoredRange>& ranges) {
    ranges.clear();
    if (bytes == 0 || offset + bytes > 0x10000u) {
        return false;
    }
    const uint32_t start = lin(segment, offset);
    const uint32_t endBlock = ((start + bytes - 1) >> vpc::storedBlockShift) + 1;
    uint8_t* const marks = vpc::storedBlocks;
    uint32_t block = start >> vpc::storedBlockShift;
    while (block < endBlock) {
        // Jumps eight only when all eight lie in the area; the remainder is tested mark by mark.
        if (block + 8 <= endBlock && noneMarked(&marks[block])) {
            block += 8;
            continue;
        }
        if (marks[block] == 0) {
            ++block;
            continue;
        }
        // Neighbouring marked blocks become one range.
        const uint32_t from = block;
        for (; block < endBlock && marks[block] != 0; ++block) {
            marks[block] = 0;
        }
        // Clipped to the area, as blocks rarely start where it does: with start at B8050h and only
        // block B8000h marked, the range is 0 to B0h.
        const uint32_t begin = std::max(from << vpc::storedBlockShift, start) - start;
        const uint32_t end = std::min(block << vpc::storedBlockShift, start + bytes) - start;
        ranges.push_back({begin, end});
    }
    return true;
}

uint16_t VirtualPC::textSegment() const {
    // Read from the equipment word each time, so a program that changes it moves the text window,
    // and with it what isAllowedStore accepts.
    const bool mono = (wordAt(bios::dataSegment, bios::equipmentWord) & bios::equipmentVideoBits) ==
                      bios::equipmentMonochrome;
    return mono ? bios::monoTextSegment : bios::colourTextSegment;
}

unsigned VirtualPC::serviceCalls(uint8_t interrupt, uint16_t function) const {
    // Looked up with find, so that asking about a call never made adds no entry.
    const auto it = calls_.find((static_cast<uint32_t>(interrupt) << 16) | function);
    return it == calls_.end() ? 0 : it->second;
}

unsigned VirtualPC::portReads(platform::Port port) const {
    const auto it = portReads_.find(port);
    return it == portReads_.end() ? 0 : it->second;
}

void VirtualPC::setObserved(bool on) {
    if (currentMachine == this) {
        vpc::observer = on ? this : nullptr;
    }
    if (!on && writtenBlocks.owner == this) {
        // The next reset then restores all of memory. Turning observation on again does not bring
        // ownership back; only construction does.
        writtenBlocks.owner = nullptr;  // stores are no longer seen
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
    // The common case, a store wholly in the window. The last test rejects a word that wraps,
    // whose second byte lies below its first; its bytes are judged one by one further down.
    if (first >= window && last < window + bios::textWindowBytes && last >= first) {
        return true;
    }
    auto inside = [&](uint32_t a) {
        if (a >= window && a < window + bios::textWindowBytes) {
            return true;
        }
        const uint32_t bda = static_cast<uint32_t>(bios::dataSegment) << 4;
        // The head and tail words of the key ring, which a program moves when it reads or adds
        // keys.
        if (a >= bda + bios::keyBufferHead && a < bda + bios::keyBufferTail + 2) {
            return true;
        }
        // The ring as the BIOS words place it, but never beyond the BIOS data area.
        const uint32_t start = bda + wordAt(bios::dataSegment, bios::keyBufferStart);
        const uint32_t end = bda + wordAt(bios::dataSegment, bios::keyBufferEnd);
        return a >= start && a < end && a < bda + biosDataAreaBytes;
    };
    // Testing the two ends is enough, because access passes one or two bytes.
    return inside(first) && inside(last);
}

// Runs before the access takes effect. The order matters: keys that have become due are queued,
// then delivered if interrupts are on, and only then is the access recorded, with the interrupt
// flag as it stands at that point.
void VirtualPC::access(Access kind, uint16_t segment, uint16_t offset, uint16_t value) {
    ++accesses_;
    auto due = scheduledKeys_.begin();
    // Stops at the first key not yet due, so the schedule must be in ascending order. Keys due
    // while interrupts are off wait in pendingKeys_.
    while (due != scheduledKeys_.end() && due->first <= accesses_) {
        pendingKeys_.push_back(due->second);
        due = scheduledKeys_.erase(due);
    }
    // Set here because the primitive sets it only after notifying; waiting keys are thus delivered
    // at the enabling access itself, not at the next one.
    if (kind == Access::enableInterrupts) {
        vpc::interruptFlag = true;
    }
    if (vpc::interruptFlag) {
        fireDueInterrupts();
    }
    const AccessRecord record{kind, segment, offset, value, vpc::interruptFlag};
    if (logging_) {
        log_.push_back(record);
    }
    if (kind == Access::writeByte || kind == Access::writeWord) {
        const bool word = kind == Access::writeWord;
        vpc::markStored(segment, offset, word ? 2 : 1);
        if (word) {
            writtenBlocks.markWord(segment, offset);
        } else {
            writtenBlocks.mark(lin(segment, offset));
        }
        // A stray store is only noted; it still reaches memory.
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
    // A log needs a record for each word, and a scheduled key could fall due in the middle of the
    // fill, so either sends it the slow way.
    const bool quiet = !logging_ && scheduledKeys_.empty() && pendingKeys_.empty();
    if (!quiet || count == 0 || offset + 2u * count > 0x10000u || first < window ||
        end > window + bios::textWindowBytes) {
        Observer::storeWords(segment, offset, value, count);
        return;
    }
    // Adds what the word by word way would have, so keys scheduled later fall due at the same
    // count.
    accesses_ += count;
    writtenBlocks.markRange(first, end);
    vpc::markStoredLinear(first, end - 1);
    // The cell repeated four times. Ten cells are 20 bytes: two passes of eight bytes, then two
    // single words.
    const uint64_t fourCells = value * 0x0001000100010001ull;
    uint32_t a = first;
    for (; a + 8 <= end; a += 8) {
        std::memcpy(&vpc::memory[a], &fourCells, 8);
    }
    for (; a < end; a += 2) {
        std::memcpy(&vpc::memory[a], &value, 2);
    }
}

// Types the waiting keys, oldest first. The caller has checked that interrupts are on.
void VirtualPC::fireDueInterrupts() {
    while (!pendingKeys_.empty()) {
        const uint16_t word = pendingKeys_.front();
        pendingKeys_.pop_front();
        typeKey(word);
    }
}

void serviceInterrupt(VirtualPC& pc, uint8_t number, Registers& r) {
    // Counted before dispatch, since the service may overwrite AX. The key joins interrupt and
    // function: INT 10h with AH = 2 counts under 100002h. The mouse service is keyed by all of AX,
    // which serviceCalls must be given too.
    ++pc.calls_[(static_cast<uint32_t>(number) << 16) |
                (number == bios::mouseService ? r.ax : r.ah())];
    // Cleared for every interrupt, so a service that answers through the flag has to set it
    // itself.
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
    // An interrupt with no service is still counted, and its other registers stay as they were.
    default:
        break;
    }
}

// Without a machine, nothing answers: services change nothing.
void interruptService(uint8_t number, Registers& registers) {
    if (VirtualPC* pc = VirtualPC::current()) {
        serviceInterrupt(*pc, number, registers);
    }
}

}  // namespace pcscreen::vpc
