#include "host/terminal/input_decoder.h"

#include <algorithm>
#include <array>
#include <utility>

#include "host/screen/cp437.h"

namespace pcscreen::terminal {

namespace {

constexpr char esc = '\x1B';

// xterm's modifier parameter: 1 + (1 Shift, 2 Alt, 4 Ctrl, 8 Meta).
uint8_t modifiersFromParameter(unsigned p) {
    if (p < 2) {
        return 0;
    }
    const unsigned bits = p - 1;
    uint8_t flags = 0;
    if (bits & 1) {
        flags |= leftShiftFlag;
    }
    if (bits & (2 | 8)) {
        flags |= altFlag;
    }
    if (bits & 4) {
        flags |= ctrlFlag;
    }
    return flags;
}

// The "n~" keys of VT220-style terminals; the 25-34 ones are Shift-F3 to Shift-F10 in rxvt and
// the Linux console.
struct TildeKey {
    unsigned number;
    ExtendedKey key;
    bool shifted;
};
constexpr TildeKey tildeKeys[] = {
    {1, ExtendedKey::home, false},   {2, ExtendedKey::insert, false},
    {3, ExtendedKey::del, false},    {4, ExtendedKey::end, false},
    {5, ExtendedKey::pageUp, false}, {6, ExtendedKey::pageDown, false},
    {7, ExtendedKey::home, false},   {8, ExtendedKey::end, false},
    {11, ExtendedKey::f1, false},    {12, ExtendedKey::f2, false},
    {13, ExtendedKey::f3, false},    {14, ExtendedKey::f4, false},
    {15, ExtendedKey::f5, false},    {17, ExtendedKey::f6, false},
    {18, ExtendedKey::f7, false},    {19, ExtendedKey::f8, false},
    {20, ExtendedKey::f9, false},    {21, ExtendedKey::f10, false},
    {23, ExtendedKey::f11, false},   {24, ExtendedKey::f12, false},
    {25, ExtendedKey::f3, true},     {26, ExtendedKey::f4, true},
    {28, ExtendedKey::f5, true},     {29, ExtendedKey::f6, true},
    {31, ExtendedKey::f7, true},     {32, ExtendedKey::f8, true},
    {33, ExtendedKey::f9, true},     {34, ExtendedKey::f10, true},
};

// Final letters of CSI and SS3 sequences that name a key.
std::optional<ExtendedKey> letterKey(char final) {
    switch (final) {
    case 'A':
        return ExtendedKey::up;
    case 'B':
        return ExtendedKey::down;
    case 'C':
        return ExtendedKey::right;
    case 'D':
        return ExtendedKey::left;
    case 'H':
        return ExtendedKey::home;
    case 'F':
        return ExtendedKey::end;
    case 'P':
        return ExtendedKey::f1;
    case 'Q':
        return ExtendedKey::f2;
    case 'R':
        return ExtendedKey::f3;
    case 'S':
        return ExtendedKey::f4;
    default:
        return std::nullopt;
    }
}

// Parameters "a;b;c" as numbers; a missing one reads as 0.
std::vector<unsigned> parameters(std::string_view text) {
    std::vector<unsigned> values(1, 0);
    for (char c : text) {
        if (c == ';') {
            values.push_back(0);
        } else if (c >= '0' && c <= '9' && values.back() < 100000) {
            values.back() = values.back() * 10 + static_cast<unsigned>(c - '0');
        }
    }
    return values;
}

// The character code whose glyph a typed character is; 00h, a blank, is never typed so. A
// table sorted by code point, so that a paste of box characters costs a search, not a scan.
std::optional<uint8_t> cp437Code(char32_t codePoint) {
    using Glyph = std::pair<char32_t, uint8_t>;
    static const std::array<Glyph, 255> byCodePoint = [] {
        std::array<Glyph, 255> glyphs{};
        for (unsigned code = 1; code < 256; ++code) {
            glyphs[code - 1] = {screen::cp437ToUnicode[code], static_cast<uint8_t>(code)};
        }
        std::sort(glyphs.begin(), glyphs.end());
        return glyphs;
    }();
    const auto found =
        std::lower_bound(byCodePoint.begin(), byCodePoint.end(), Glyph{codePoint, 0});
    if (found == byCodePoint.end() || found->first != codePoint) {
        return std::nullopt;
    }
    return found->second;
}

// CSI parameter and intermediate bytes, and the final bytes that end a sequence.
bool isParameterByte(char c) {
    return c >= 0x20 && c <= 0x3F;
}

bool isFinalByte(char c) {
    return c >= 0x40 && c <= 0x7E;
}

size_t utf8Length(uint8_t lead) {
    if (lead < 0x80)
        return 1;
    if ((lead & 0xE0) == 0xC0)
        return 2;
    if ((lead & 0xF0) == 0xE0)
        return 3;
    if ((lead & 0xF8) == 0xF0)
        return 4;
    return 0;
}

}  // namespace

void InputDecoder::feed(std::string_view bytes, uint64_t nowMs, std::vector<InputEvent>& out) {
    expire(nowMs, out);
    if (!waiting()) {
        pendingSince_ = nowMs;
    }
    if (pending_.empty()) {
        run(bytes, false, out);
        return;
    }
    std::string joined = std::move(pending_);
    pending_.clear();
    joined.append(bytes);
    run(joined, false, out);
}

void InputDecoder::expire(uint64_t nowMs, std::vector<InputEvent>& out) {
    now_ = nowMs;
    if (waiting() && nowMs - pendingSince_ >= escapeTimeoutMs) {
        skipping_ = false;
        const std::string held = std::move(pending_);
        pending_.clear();
        run(held, true, out);
    }
    if (modifiersHeld_ && nowMs - lastKeyAt_ >= modifierHoldMs) {
        modifiersHeld_ = false;
        InputEvent e;
        e.kind = InputEvent::Kind::modifiersReleased;
        out.push_back(e);
    }
}

std::optional<uint64_t> InputDecoder::deadline() const {
    std::optional<uint64_t> when;
    if (waiting()) {
        when = pendingSince_ + escapeTimeoutMs;
    }
    if (modifiersHeld_) {
        const uint64_t release = lastKeyAt_ + modifierHoldMs;
        when = when ? std::min(*when, release) : release;
    }
    return when;
}

// One pass over the input, front to back; only an unfinished sequence at its end is kept, so
// that the work and the bytes held stay in proportion to what arrives.
void InputDecoder::run(std::string_view in, bool flush, std::vector<InputEvent>& out) {
    size_t at = 0;
    while (at < in.size()) {
        if (skipping_) {
            at += skipParameters(in.substr(at));
            pendingSince_ = now_;
            continue;
        }
        size_t used = 0;
        if (decodeOne(in.substr(at), flush, out, used) == Step::needMore) {
            break;
        }
        at += used;
        pendingSince_ = now_;
    }
    pending_.assign(in.substr(at));
}

size_t InputDecoder::skipParameters(std::string_view in) {
    size_t i = 0;
    while (i < in.size() && isParameterByte(in[i])) {
        ++i;
    }
    if (i < in.size()) {
        skipping_ = false;
        if (isFinalByte(in[i])) {
            ++i;
        }
    }
    return i;
}

void InputDecoder::emitKey(const KeyStroke& key, std::vector<InputEvent>& out) {
    InputEvent e;
    e.kind = InputEvent::Kind::key;
    e.key = key;
    out.push_back(e);
    modifiersHeld_ = key.modifiers != 0;
    lastKeyAt_ = now_;
}

void InputDecoder::emitMouse(unsigned code, unsigned x, unsigned y, bool press,
                             std::vector<InputEvent>& out) {
    // Shift, Meta and Ctrl (4, 8, 16) ride on the code; 64 and 65 are the wheel away and toward
    // the user, 66 and 67 a sideways wheel, 128 on buttons that INT 33h has not.
    const unsigned button = code & ~(4u | 8u | 16u);
    int8_t wheel = 0;
    if (button >= 64) {
        if (!press || (button != 64 && button != 65)) {
            return;
        }
        wheel = button == 64 ? -1 : 1;
    }
    // Terminal buttons 0 left, 1 middle, 2 right; 3 is no button (motion only).
    static constexpr uint16_t pcButton[] = {0x1, 0x4, 0x2, 0x0};
    const uint16_t bit = pcButton[code & 3];
    if ((code & (32 | 64)) == 0) {
        if (press) {
            buttons_ = static_cast<uint16_t>(buttons_ | bit);
        } else {
            buttons_ = static_cast<uint16_t>(buttons_ & ~bit);
        }
    }
    InputEvent e;
    e.kind = InputEvent::Kind::mouse;
    e.buttons = buttons_;
    e.column = static_cast<uint16_t>(x > 0 ? std::min(x - 1, 0xFFFFu) : 0);
    e.row = static_cast<uint16_t>(y > 0 ? std::min(y - 1, 0xFFFFu) : 0);
    e.wheel = wheel;
    out.push_back(e);
}

InputDecoder::Step InputDecoder::decodeOne(std::string_view in, bool flush,
                                           std::vector<InputEvent>& out, size_t& used) {
    if (in[0] == esc) {
        return decodeEscape(in, flush, out, used);
    }
    return decodeCharacter(in, 0, false, flush, out, used);
}

InputDecoder::Step InputDecoder::decodeEscape(std::string_view in, bool flush,
                                              std::vector<InputEvent>& out, size_t& used) {
    if (in.size() == 1) {
        if (!flush) {
            return Step::needMore;
        }
        emitKey(plainKey(0x1B), out);
        used = 1;
        return Step::done;
    }
    switch (in[1]) {
    case '[':
        return decodeCsi(in, flush, out, used);
    case 'O':
        return decodeSs3(in, flush, out, used);
    case esc:
        // Two ESCs: the first is a key of its own.
        emitKey(plainKey(0x1B), out);
        used = 1;
        return Step::done;
    default:
        return decodeCharacter(in, 1, true, flush, out, used);
    }
}

InputDecoder::Step InputDecoder::decodeCsi(std::string_view in, bool flush,
                                           std::vector<InputEvent>& out, size_t& used) {
    // The Linux console's F1-F5: ESC [ [ A to ESC [ [ E.
    if (in.size() >= 3 && in[2] == '[') {
        if (in.size() < 4) {
            if (!flush) {
                return Step::needMore;
            }
            used = in.size();
            return Step::done;
        }
        const char f = in[3];
        if (f >= 'A' && f <= 'E') {
            emitKey(extendedKey(
                        static_cast<ExtendedKey>(static_cast<int>(ExtendedKey::f1) + (f - 'A')), 0),
                    out);
        }
        used = 4;
        return Step::done;
    }
    const size_t overlong = 2 + longestParameters + 1;
    size_t i = 2;
    while (i < in.size() && i < overlong && isParameterByte(in[i])) {
        ++i;
    }
    if (i == overlong) {
        skipping_ = true;
        used = i;
        return Step::done;
    }
    if (i == in.size()) {
        if (!flush) {
            return Step::needMore;
        }
        if (in.size() == 2) {
            emitKey(altKey('['), out);  // Alt-[ alone
            used = 2;
        } else {
            used = in.size();  // an unfinished sequence: dropped
        }
        return Step::done;
    }
    const char final = in[i];
    if (i == 2 && final == 'M') {
        return decodeX10Mouse(in, flush, out, used);
    }
    used = i + 1;
    if (!isFinalByte(final)) {
        used = i;  // broken sequence: drop what came before the stray byte
        return Step::done;
    }
    const std::string_view body = in.substr(2, i - 2);
    if (!body.empty() && body[0] == '<') {
        if (final == 'M' || final == 'm') {
            const std::vector<unsigned> p = parameters(body.substr(1));
            if (p.size() >= 3) {
                emitMouse(p[0], p[1], p[2], final == 'M', out);
            }
        }
        return Step::done;
    }
    if (!body.empty() && (body[0] < '0' || body[0] > ';')) {
        return Step::done;  // private sequences (replies, focus) carry no keys
    }
    const std::vector<unsigned> p = parameters(body);
    const uint8_t mods = modifiersFromParameter(p.size() >= 2 ? p[1] : 0);
    if (final == '~') {
        for (const TildeKey& t : tildeKeys) {
            if (t.number == p[0]) {
                emitKey(extendedKey(t.key,
                                    t.shifted ? static_cast<uint8_t>(mods | leftShiftFlag) : mods),
                        out);
                break;
            }
        }
        return Step::done;
    }
    if (final == 'Z') {
        emitKey({0x0F00, leftShiftFlag}, out);  // Shift-Tab
        return Step::done;
    }
    if (const std::optional<ExtendedKey> key = letterKey(final)) {
        emitKey(extendedKey(*key, mods), out);
    }
    return Step::done;
}

// ESC [ M and three bytes, each 32 above its value: the code, the column and the row. The code's
// button 3 is a release, of whichever buttons were down.
InputDecoder::Step InputDecoder::decodeX10Mouse(std::string_view in, bool flush,
                                                std::vector<InputEvent>& out, size_t& used) {
    constexpr size_t length = 6;
    if (in.size() < length) {
        if (!flush) {
            return Step::needMore;
        }
        used = in.size();
        return Step::done;
    }
    used = length;
    const auto value = [&](size_t at) {
        const auto byte = static_cast<uint8_t>(in[at]);
        return byte > 32 ? byte - 32u : 0u;
    };
    const unsigned code = value(3);
    if ((code & (3 | 32 | 64)) == 3) {
        buttons_ = 0;
    }
    emitMouse(code, value(4), value(5), true, out);
    return Step::done;
}

InputDecoder::Step InputDecoder::decodeSs3(std::string_view in, bool flush,
                                           std::vector<InputEvent>& out, size_t& used) {
    const size_t overlong = 2 + longestParameters + 1;
    size_t i = 2;
    while (i < in.size() && i < overlong && in[i] >= '0' && in[i] <= '9') {
        ++i;
    }
    if (i == overlong) {
        skipping_ = true;
        used = i;
        return Step::done;
    }
    if (i == in.size()) {
        if (!flush) {
            return Step::needMore;
        }
        if (in.size() == 2) {
            emitKey(altKey('O'), out);
            used = 2;
        } else {
            used = in.size();
        }
        return Step::done;
    }
    used = i + 1;
    const char final = in[i];
    const uint8_t mods = modifiersFromParameter(parameters(in.substr(2, i - 2))[0]);
    if (final == 'M') {
        emitKey(plainKey(0x0D), out);  // keypad Enter
    } else if (const std::optional<ExtendedKey> key = letterKey(final)) {
        emitKey(extendedKey(*key, mods), out);
    }
    return Step::done;
}

InputDecoder::Step InputDecoder::decodeCharacter(std::string_view in, size_t at, bool alt,
                                                 bool flush, std::vector<InputEvent>& out,
                                                 size_t& used) {
    const auto lead = static_cast<uint8_t>(in[at]);
    if (lead < 0x80) {
        emitKey(alt ? altKey(lead) : plainKey(lead), out);
        used = at + 1;
        return Step::done;
    }
    if (!charset_.utf8) {
        used = at + 1;
        if (const std::optional<uint8_t> code = cp437Code(charset_.upper[lead - 0x80])) {
            emitKey(characterKey(*code), out);
        }
        return Step::done;
    }
    const size_t length = utf8Length(lead);
    if (length == 0) {
        used = at + 1;  // not a lead byte: dropped
        return Step::done;
    }
    if (in.size() < at + length) {
        if (!flush) {
            return Step::needMore;
        }
        used = in.size();
        return Step::done;
    }
    char32_t c = lead & (0xFF >> (length + 1));
    for (size_t k = 1; k < length; ++k) {
        const auto b = static_cast<uint8_t>(in[at + k]);
        if ((b & 0xC0) != 0x80) {
            used = at + k;  // broken sequence: dropped up to the byte that broke it
            return Step::done;
        }
        c = (c << 6) | (b & 0x3F);
    }
    used = at + length;
    // An overlong form (an ASCII letter in two bytes, say) is no character: no terminal sends
    // one, and it must not pass for a key typed on the keypad with Alt.
    constexpr char32_t leastOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < leastOfLength[length]) {
        return Step::done;
    }
    if (const std::optional<uint8_t> code = cp437Code(c)) {
        emitKey(characterKey(*code), out);
    }
    return Step::done;
}

}  // namespace pcscreen::terminal
