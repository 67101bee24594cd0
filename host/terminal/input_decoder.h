// Terminal input to PC input: the bytes that xterm, VT220-style terminals and the Linux console
// send for keys, and xterm's SGR (1006) and X10-encoded mouse reports, wheel included, turned into
// keystroke words, shift flags and mouse states. A pure state machine of bytes and time, so that it
// is testable without a terminal: the caller passes the clock in milliseconds.
#pragma once

#include <stdint.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/terminal/key_words.h"
#include "host/terminal/terminal_charset.h"

namespace pcscreen::terminal {

struct InputEvent {
    enum class Kind : uint8_t {
        key,                // a keystroke: key
        mouse,              // the mouse after a report: buttons, row, column, wheel
        modifiersReleased,  // no key for a while: Shift, Ctrl and Alt count as let go
    };
    Kind kind = Kind::key;
    KeyStroke key;
    uint16_t buttons = 0;  // bit 0 left, bit 1 right, bit 2 middle, as INT 33h reports them
    uint16_t row = 0;      // zero-based cell
    uint16_t column = 0;
    int8_t wheel = 0;  // notches the wheel turned at the report: 1 toward the user, -1 away

    bool operator==(const InputEvent&) const = default;
};

class InputDecoder {
public:
    // An ESC with nothing after it for this long is the Esc key.
    static constexpr uint64_t escapeTimeoutMs = 50;
    // Terminals report no key releases: modifiers count as released this long after a key.
    static constexpr uint64_t modifierHoldMs = 200;

    // Characters come in the terminal's character set: UTF-8, or one byte a character.
    explicit InputDecoder(TerminalCharset charset = {}) : charset_(std::move(charset)) {}

    // Decodes what can be decoded; an unfinished sequence waits for more bytes or its time-out.
    void feed(std::string_view bytes, uint64_t nowMs, std::vector<InputEvent>& out);
    // Ends what has timed out by now.
    void expire(uint64_t nowMs, std::vector<InputEvent>& out);
    // When expire next has something to do, if ever.
    std::optional<uint64_t> deadline() const;

    // The parameter bytes of a CSI or SS3 sequence that can wait for its final byte: a longer
    // one is no key or report that a terminal sends, and is dropped up to its final byte.
    static constexpr size_t longestParameters = 256;
    // Bytes held back as the start of an unfinished sequence; never more than
    // longestParameters + 2, however the input arrives.
    size_t pendingBytes() const { return pending_.size(); }

private:
    enum class Step { done, needMore };
    Step decodeOne(std::string_view in, bool flush, std::vector<InputEvent>& out, size_t& used);
    Step decodeEscape(std::string_view in, bool flush, std::vector<InputEvent>& out, size_t& used);
    Step decodeCsi(std::string_view in, bool flush, std::vector<InputEvent>& out, size_t& used);
    Step decodeX10Mouse(std::string_view in, bool flush, std::vector<InputEvent>& out,
                        size_t& used);
    Step decodeSs3(std::string_view in, bool flush, std::vector<InputEvent>& out, size_t& used);
    Step decodeCharacter(std::string_view in, size_t at, bool alt, bool flush,
                         std::vector<InputEvent>& out, size_t& used);
    size_t skipParameters(std::string_view in);
    void emitKey(const KeyStroke& key, std::vector<InputEvent>& out);
    void emitMouse(unsigned code, unsigned x, unsigned y, bool press, std::vector<InputEvent>& out);
    void run(std::string_view in, bool flush, std::vector<InputEvent>& out);
    bool waiting() const { return !pending_.empty() || skipping_; }

    // The start of an unfinished sequence, kept until the rest arrives or it times out.
    std::string pending_;
    // Inside an overlong sequence: its parameter bytes and final byte are dropped as they come.
    bool skipping_ = false;
    uint64_t pendingSince_ = 0;
    uint64_t now_ = 0;
    bool modifiersHeld_ = false;
    uint64_t lastKeyAt_ = 0;
    uint16_t buttons_ = 0;
    TerminalCharset charset_;
};

}  // namespace pcscreen::terminal
