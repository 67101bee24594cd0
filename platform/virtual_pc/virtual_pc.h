// The virtual PC: a simulated IBM PC in this process, behind the host back end of the platform
// primitives. It holds the BIOS data area and text video memory, answers the video, equipment,
// keyboard, DOS console and mouse services, models the CRT controller and status ports, the
// interrupt flag and the timer tick count, and lets tests observe every access.
//
// One machine is current at a time: constructing a VirtualPC resets the memory and makes it
// current; destroying it detaches it. Tests make a fresh one per case; a fuzzer keeps one and
// resets it between inputs, which restores only the memory that the last input wrote.
#pragma once

#include <stdint.h>

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/bios_data.h"
#include "platform/platform.h"

namespace pcscreen::vpc {

enum class Adapter { vga, mcga, ega, cga, mda, pgc, unknown };

// Option name ("vga", ...) to adapter; nullopt for an unknown name.
std::optional<Adapter> adapterFromName(const std::string& name);
const char* adapterName(Adapter adapter);

enum class MouseDriver { installed, absent, iretVector };

struct MemoryPoke {
    uint16_t segment = 0;
    uint16_t offset = 0;
    uint16_t value = 0;
    bool word = false;
};

struct Config {
    Adapter adapter = Adapter::vga;
    std::optional<uint8_t> displayCode;  // --dcc: AX=1A00h answers with this code, any adapter
    std::optional<uint8_t> mode;         // default 3, or 7 on mda
    uint16_t columns = 80;
    uint16_t rows = 25;
    uint8_t page = 0;
    std::optional<bool> monochrome;  // equipment word bits 4-5; default: mda only
    std::vector<uint16_t> keys;      // keystroke words waiting in the BIOS buffer
    MouseDriver mouse = MouseDriver::installed;
    uint16_t mouseButtons = 2;  // what function 0 reports
    uint16_t mouseX = 0;
    uint16_t mouseY = 0;
    uint16_t mouseButtonsDown = 0;
    bool mouseWheel = true;  // the driver's wheel extension (function 11h, BH of function 3)
    uint32_t ticks = 0;
    std::vector<MemoryPoke> pokes;  // applied last
};

// An empty string when the configuration can be set up, else a one-line reason.
std::string validate(const Config& config);

// One observed primitive access.
struct AccessRecord {
    Access kind;
    uint16_t segment;
    uint16_t offset;  // memory offset, port, or interrupt number
    uint16_t value;   // value written, or AX of a service call
    bool interruptsEnabled;
};

// The mouse as its driver sees it at one poll: buttons down and pointer position.
struct MouseStep {
    uint16_t buttons = 0;
    uint16_t x = 0;
    uint16_t y = 0;
};

class VirtualPC final : private Observer {
public:
    explicit VirtualPC(const Config& config = {});
    ~VirtualPC();
    // Makes this machine what VirtualPC(config) would construct, and current. The memory is
    // brought back block by block, only where it was written since the last construction or
    // reset (through the primitives or setByte/setWord), so that the reset costs what was
    // changed; the whole memory is cleared when that is not known: the machine was not current
    // throughout, or was taken off the access path (setObserved(false)).
    void reset(const Config& config = {});
    VirtualPC(const VirtualPC&) = delete;
    VirtualPC& operator=(const VirtualPC&) = delete;

    // The machine that the platform primitives reach now, or null.
    static VirtualPC* current();

    const Config& config() const { return config_; }

    // Memory, without going through the observer.
    uint8_t byteAt(uint16_t segment, uint16_t offset) const;
    uint16_t wordAt(uint16_t segment, uint16_t offset) const;
    void setByte(uint16_t segment, uint16_t offset, uint8_t value);
    void setWord(uint16_t segment, uint16_t offset, uint16_t value);
    // count words from segment:offset on, wrapping inside the segment as wordAt does.
    void readWords(uint16_t segment, uint16_t offset, uint16_t* out, size_t count) const;
    // The bytes of segment:offset to offset + bytes that were stored into since the last call
    // that asked about them, as ranges from offset on, in order (whole 256-byte blocks, cut to the
    // bytes asked about): the presenter reads only these. The marks found are cleared. False,
    // with no ranges, for bytes that wrap past the segment's end: read them all.
    struct StoredRange {
        uint32_t begin;
        uint32_t end;
    };
    bool takeStored(uint16_t segment, uint16_t offset, uint32_t bytes,
                    std::vector<StoredRange>& ranges);
    // Segment of the text video memory that the equipment word selects.
    uint16_t textSegment() const;

    // Interrupt flag as the library left it.
    bool interruptsEnabled() const { return interruptFlag; }

    // Counts of service calls by interrupt number and AH (AX for INT 33h).
    unsigned serviceCalls(uint8_t interrupt, uint16_t function) const;
    unsigned mouseCalls(uint16_t function) const {
        return serviceCalls(bios::mouseService, function);
    }
    unsigned portReads(platform::Port port) const;

    // Access log: off by default; every primitive access while on.
    void setLogging(bool on);
    const std::vector<AccessRecord>& log() const { return log_; }
    void clearLog() { log_.clear(); }
    // Stores outside text video memory and the keyboard buffer words, always recorded.
    const std::vector<AccessRecord>& strayStores() const { return stray_; }
    // Primitive accesses since construction.
    uint64_t accessCount() const { return accesses_; }
    // False takes the machine off the access path, so that the primitives are plain memory
    // accesses; nothing is then counted, logged, guarded or injected. On (true) by default, for
    // tests and fuzzers; a session and the benchmarks switch it off.
    void setObserved(bool on);

    // Keyboard. typeKey appends a word as the keyboard interrupt does (dropped when the ring is
    // full: returns false). typeKeyAtAccess arms the interrupt to fire just before primitive
    // access number n (counted from 1 by accessCount); while interrupts are disabled it waits
    // for them to be enabled again, as the 8259 holds a pending request.
    bool typeKey(uint16_t word);
    void typeKeyAtAccess(uint64_t n, uint16_t word);
    std::vector<uint16_t> waitingKeys() const;  // oldest first
    bool keyWaiting() const;                    // the ring's head and tail differ
    unsigned droppedKeys() const { return dropped_; }
    void setShiftFlags(uint8_t flags);
    uint8_t shiftFlags() const;

    // Timer ticks at 0040:006C, stored as they are.
    void setTicks(uint32_t ticks);
    uint32_t ticks() const;
    // Time passing as the BIOS timer interrupt counts it: the count goes up by ticks and starts
    // again from 0 at midnight (1800h:00B0h ticks), where the midnight flag (0040:0070) is set.
    void passTicks(uint32_t ticks);
    // The ticks passed since the machine was set up, midnights included.
    uint64_t ticksPassed() const { return ticksPassed_; }
    // Added to the tick count at every keyboard status poll (INT 16h 01h/11h, INT 21h 06h), so
    // that idle time-outs elapse in a loop of key reads without a real clock. 0 by default.
    void setTicksPerPoll(uint32_t ticks) { ticksPerPoll_ = ticks; }
    // Called at every keyboard status poll, before the answer: a presenter shows the screen and
    // types the keys that a real terminal delivered. Null removes it.
    void setPollHook(std::function<void()> hook) { pollHook_ = std::move(hook); }

    // Mouse. The driver keeps the pointer inside the screen: x below the columns times 8 (16
    // under 80 columns: 0-639 on 80x25), y below the rows times 8 (0-199), as the BIOS data give
    // them when the driver takes its range: when the machine is set up (before its pokes), at
    // the driver's reset (INT 33h function 0) and at a mode set (setTextGeometry). setMouse
    // changes the state at once, counting presses and releases as the driver does. queueMouseSteps
    // gives the state for each following poll (function 3, 5 or 6): each poll first applies the
    // next step, then answers; once the queue is empty the state stays.
    void setMouse(const MouseStep& requested);
    void queueMouseSteps(const std::vector<MouseStep>& steps);
    // The wheel turned by notches (positive toward the user), counted until function 3 answers,
    // as a signed byte that stops at its ends; nothing without the wheel (Config::mouseWheel).
    void turnWheel(int8_t notches);
    int wheelNotches() const { return wheel_; }
    // The driver's answers about the buttons (functions 3, 5 and 6) since the machine was set
    // up: a presenter holds a key typed after a click until the program has looked.
    uint64_t mouseReads() const { return mouseReads_; }
    MouseStep mouse() const { return mouse_; }
    int mouseCursorCounter() const { return cursorCounter_; }  // 0: shown
    // Mouse units across one text cell, as the driver counts them on the screen as it is now.
    uint16_t driverCellWidth() const;

    // A mode set of the text mode in force to rows x columns, as the BIOS data and the mouse
    // driver see it: the geometry, the page size rounded up to 2 KiB, page 0 active, and the
    // driver's range taken anew. Video memory stays as it is.
    void setTextGeometry(uint16_t rows, uint16_t columns);

    // The hardware cursor of a page, as INT 10h function 02h left it.
    uint8_t cursorRow(uint8_t page) const;
    uint8_t cursorCol(uint8_t page) const;

    // A register of the CRT controller as the last write through its data port left it.
    uint8_t crtcRegister(uint8_t index) const { return crtc_[index & 0x1F]; }

private:
    enum class MemoryReset { whole, written };
    VirtualPC(const Config& config, MemoryReset memory);

    void access(Access kind, uint16_t segment, uint16_t offset, uint16_t value) override;
    void storeWords(uint16_t segment, uint16_t offset, uint16_t value, uint16_t count) override;
    void fireDueInterrupts();

    friend uint8_t servicePortIn(VirtualPC&, uint16_t);
    friend void servicePortOut(VirtualPC&, uint16_t, uint8_t);
    friend void serviceInterrupt(VirtualPC&, uint8_t, platform::Registers&);

    void video(platform::Registers& r);
    void keyboard(platform::Registers& r);
    void dos(platform::Registers& r);
    void mouseDriver(platform::Registers& r);
    uint8_t readPort(uint16_t port);
    void writePort(uint16_t port, uint8_t value);
    void pollTick();
    uint16_t takeKey();
    void applyNextMouseStep();
    void takeMouseRange();
    MouseStep insideScreen(MouseStep step) const;
    void drawMouseCursor();
    void eraseMouseCursor();
    bool isAllowedStore(uint16_t segment, uint16_t offset, unsigned bytes) const;

    struct ButtonRecord {
        uint16_t presses = 0;
        uint16_t releases = 0;
        uint16_t pressX = 0, pressY = 0;
        uint16_t releaseX = 0, releaseY = 0;
    };

    Config config_;
    std::map<uint32_t, unsigned> calls_;
    std::map<uint16_t, unsigned> portReads_;
    std::pair<const uint16_t, unsigned>* lastPortRead_ = nullptr;
    bool logging_ = false;
    std::vector<AccessRecord> log_;
    std::vector<AccessRecord> stray_;
    uint64_t accesses_ = 0;
    std::multimap<uint64_t, uint16_t> scheduledKeys_;
    std::deque<uint16_t> pendingKeys_;
    unsigned dropped_ = 0;
    uint32_t ticksPerPoll_ = 0;
    uint64_t ticksPassed_ = 0;
    std::function<void()> pollHook_;
    std::optional<uint8_t> dosPendingScan_;
    MouseStep mouse_;
    std::deque<MouseStep> mouseSteps_;
    std::array<ButtonRecord, 3> buttons_{};
    int wheel_ = 0;  // notches since function 3 last answered
    uint64_t mouseReads_ = 0;
    // The driver's range, the largest x and y it reports.
    uint16_t mouseMaxX_ = 639;
    uint16_t mouseMaxY_ = 199;
    int cursorCounter_ = -1;
    // The text-mode pointer as a real driver draws it: the cell under it is saved, then shown
    // with the default masks (AND 77FFh, XOR 7700h), and put back when the pointer hides or moves.
    bool cursorDrawn_ = false;
    uint16_t cursorSegment_ = 0;
    uint16_t cursorOffset_ = 0;
    uint16_t cellUnderCursor_ = 0;
    uint8_t crtcIndex_ = 0;
    std::array<uint8_t, 32> crtc_{};
    uint8_t statusToggle_ = 0;
};

}  // namespace pcscreen::vpc
