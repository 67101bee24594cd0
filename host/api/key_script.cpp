/*
 * Turns a comma-separated key script into a list of KeyStep values. parseKeyScript cuts the text
 * at the commas and tests each piece, lower-cased, against the step keywords, then as a
 * hexadecimal word, and last as a key name through keyOf. keyOf strips the modifier prefixes,
 * looks the rest up in two tables or takes it as one character, and builds the stroke mostly with
 * the terminal helpers. The first bad piece ends the parse with a message, so a caller must test
 * the result before it uses the steps.
 */
#include "host/api/key_script.h"

#include <cctype>
#include <charconv>
#include <optional>

#include "host/api/screen_fit.h"

namespace pcscreen::api {

namespace {

using terminal::ExtendedKey;
using terminal::KeyStroke;

struct NamedKey {
    std::string_view name;
    ExtendedKey key;
};

// The names are in lower case because keyOf compares them with a lower-cased step.
constexpr NamedKey extendedNames[] = {
    {"up", ExtendedKey::up},       {"down", ExtendedKey::down},     {"left", ExtendedKey::left},
    {"right", ExtendedKey::right}, {"home", ExtendedKey::home},     {"end", ExtendedKey::end},
    {"pgup", ExtendedKey::pageUp}, {"pgdn", ExtendedKey::pageDown}, {"ins", ExtendedKey::insert},
    {"del", ExtendedKey::del},     {"f1", ExtendedKey::f1},         {"f2", ExtendedKey::f2},
    {"f3", ExtendedKey::f3},       {"f4", ExtendedKey::f4},         {"f5", ExtendedKey::f5},
    {"f6", ExtendedKey::f6},       {"f7", ExtendedKey::f7},         {"f8", ExtendedKey::f8},
    {"f9", ExtendedKey::f9},       {"f10", ExtendedKey::f10},       {"f11", ExtendedKey::f11},
    {"f12", ExtendedKey::f12},
};

struct NamedCharacter {
    std::string_view name;
    uint8_t byte;
};

// Comma needs a name of its own because the script is split at that character before a step is
// looked at.
constexpr NamedCharacter characterNames[] = {
    {"enter", '\r'},     {"esc", 0x1B},  {"tab", '\t'},
    {"backspace", 0x7F}, {"space", ' '}, {"comma", ','},
};

// Scan code 0x0F in the high byte and character 0 in the low byte.
constexpr uint16_t shiftTabWord = 0x0F00;

// The cast to unsigned char matters: std::tolower is undefined for a negative char. The length
// does not change, which keyOf relies on to find the typed spelling again.
std::string lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

// The name must be longer than the prefix, so at least one character is left after the cut. A bare
// "shift-" therefore stays whole and ends as an unknown key.
bool takePrefix(std::string& name, std::string_view prefix) {
    if (name.size() > prefix.size() && name.compare(0, prefix.size(), prefix) == 0) {
        name.erase(0, prefix.size());
        return true;
    }
    return false;
}

// The whole text must be digits: from_chars takes no sign or leading space for an unsigned value,
// the end check refuses "12a", and a value beyond 32 bits comes back as an error.
std::optional<uint32_t> decimal(std::string_view text) {
    uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return value;
}

// "ROW:COL" of a click or a wheel step, each up to 255.
bool cellOf(std::string_view text, KeyStep& s) {
    // Without a colon the row is read from the whole text and the column stays empty, which fails
    // below. With "3:4:5" the column text is "4:5", which decimal refuses.
    const size_t colon = text.find(':');
    const std::optional<uint32_t> row = decimal(text.substr(0, colon));
    const std::optional<uint32_t> column =
        colon == std::string_view::npos ? std::nullopt : decimal(text.substr(colon + 1));
    if (!row || !column || *row > 255 || *column > 255) {
        return false;
    }
    s.row = static_cast<uint16_t>(*row);
    s.column = static_cast<uint16_t>(*column);
    return true;
}

// A key name with its prefixes, as typed (case kept for single characters).
std::optional<KeyStroke> keyOf(std::string_view step) {
    // A lone character skips the lower-casing, so Q stays a capital. It also lets "-" be typed as
    // itself.
    if (step.size() == 1) {
        return terminal::plainKey(static_cast<uint8_t>(step[0]));
    }
    std::string name = lower(step);
    uint8_t mods = 0;
    // Prefixes may come in any order, one per pass, until none matches. "Ctrl-Shift-Left" leaves
    // "left" with both flags set.
    for (bool more = true; more;) {
        more = false;
        if (takePrefix(name, "shift-")) {
            mods |= terminal::leftShiftFlag;
            more = true;
        } else if (takePrefix(name, "ctrl-")) {
            mods |= terminal::ctrlFlag;
            more = true;
        } else if (takePrefix(name, "alt-")) {
            mods |= terminal::altFlag;
            more = true;
        }
    }
    // The character of a one-letter name keeps the case it was typed in.
    const std::string_view original = step.substr(step.size() - name.size());
    // Extended keys take any mix of modifiers, so they are settled before the character rules
    // below, which refuse some mixes.
    for (const NamedKey& k : extendedNames) {
        if (name == k.name) {
            return terminal::extendedKey(k.key, mods);
        }
    }
    std::optional<uint8_t> byte;
    for (const NamedCharacter& c : characterNames) {
        if (name == c.name) {
            byte = c.byte;
        }
    }
    if (!byte && original.size() == 1) {
        byte = static_cast<uint8_t>(original[0]);
    }
    if (!byte) {
        return std::nullopt;
    }
    // With a prefix a letter's case does not count; Shift- makes it a capital.
    if (mods != 0 && std::isalpha(*byte)) {
        const bool shifted = (mods & terminal::leftShiftFlag) != 0;
        byte = static_cast<uint8_t>(shifted ? std::toupper(*byte) : std::tolower(*byte));
        if (mods == terminal::leftShiftFlag) {
            // Shift alone on a letter is the plain capital, with no modifier flag requested here:
            // "Shift-a" gives the same stroke as "A".
            return terminal::plainKey(*byte);
        }
    }
    if (*byte == '\t' && mods == terminal::leftShiftFlag) {
        return KeyStroke{shiftTabWord, mods};
    }
    if ((mods & terminal::altFlag) != 0) {
        return terminal::altKey(*byte);
    }
    if ((mods & terminal::ctrlFlag) != 0) {
        // The low five bits of a letter are its control code: 'c' is 0x63 and gives 0x03. Other
        // characters have no such code here, so "Ctrl-1" is refused.
        if (std::isalpha(*byte)) {
            return terminal::plainKey(static_cast<uint8_t>(*byte & 0x1F));
        }
        return std::nullopt;
    }
    // What still has modifiers here is Shift with a character that is neither a letter nor Tab.
    // "Shift-1" is refused; the shifted character has to be given itself, as in "!".
    return mods == 0 ? std::optional(terminal::plainKey(*byte)) : std::nullopt;
}

}  // namespace

// Empty input is a success with no steps. After an error the vector still holds the steps read
// before the bad one.
std::string parseKeyScript(std::string_view keys, std::vector<KeyStep>& steps) {
    steps.clear();
    if (keys.empty()) {
        return "";
    }
    size_t at = 0;
    // The bound is inclusive so that the empty piece after a trailing comma is seen. For "a," the
    // second pass starts at 2, the size, and breaks; for "a" the position is already past the end.
    while (at <= keys.size()) {
        size_t end = keys.find(',', at);
        if (end == std::string_view::npos) {
            end = keys.size();
        }
        const std::string_view step = keys.substr(at, end - at);
        at = end + 1;
        if (step.empty()) {
            // An empty piece is forgiven at the very end and after at least one step, so "," and
            // "a,,b" are both errors.
            if (end == keys.size() && !steps.empty()) {
                break;  // a trailing comma
            }
            return "--keys: an empty step (a comma is typed as Comma)";
        }
        // Keywords are matched in lower case, but the arguments and the messages come from the
        // step as typed.
        const std::string name = lower(step);
        KeyStep s;
        if (name.rfind("click:", 0) == 0) {
            if (!cellOf(step.substr(6), s)) {
                return "--keys: '" + std::string(step) + "' is not Click:ROW:COL";
            }
            s.kind = KeyStep::Kind::click;
        } else if (name.rfind("wheelup:", 0) == 0 || name.rfind("wheeldown:", 0) == 0) {
            const bool up = name.rfind("wheelup:", 0) == 0;
            if (!cellOf(step.substr(up ? 8 : 10), s)) {
                return "--keys: '" + std::string(step) + "' is not " +
                       (up ? "WheelUp" : "WheelDown") + ":ROW:COL";
            }
            s.kind = KeyStep::Kind::wheel;
            s.notches = up ? -1 : 1;
        } else if (name.rfind("wait:", 0) == 0) {
            const std::optional<uint32_t> seconds = decimal(step.substr(5));
            if (!seconds || *seconds > 3600) {
                return "--keys: '" + std::string(step) + "' is not Wait:SECONDS (up to 3600)";
            }
            // The product needs 64 bits, since 3600 * 1193182 is more than 32 bits hold. One
            // second gives (1193182 + 65535) / 65536 = 19 ticks, and zero seconds give none.
            s.kind = KeyStep::Kind::wait;
            // Rounded up, so that the BIOS clock has moved on by the whole time.
            s.ticks = static_cast<uint32_t>((uint64_t{*seconds} * 1193182u + 65535u) / 65536u);
        } else if (name.rfind("resize:", 0) == 0) {
            const std::string_view rest = step.substr(7);
            // Searching a lower-cased copy accepts "80X25" too, and the position holds for the
            // original text.
            const size_t by = lower(rest).find('x');
            const std::optional<uint32_t> columns = decimal(rest.substr(0, by));
            const std::optional<uint32_t> rows =
                by == std::string_view::npos ? std::nullopt : decimal(rest.substr(by + 1));
            // 256 rows pass here, and unusableSize then refuses them with a message that gives the
            // limits.
            if (!columns || !rows || *columns > 255 || *rows > 256) {
                return "--keys: '" + std::string(step) + "' is not Resize:COLSxROWS";
            }
            const std::string unusable =
                unusableSize({static_cast<int>(*rows), static_cast<int>(*columns)});
            if (!unusable.empty()) {
                return "--keys: " + std::string(step) + ": " + unusable;
            }
            s.kind = KeyStep::Kind::resize;
            s.row = static_cast<uint16_t>(*rows);
            s.column = static_cast<uint16_t>(*columns);
        } else if (name.size() > 2 && name.rfind("0x", 0) == 0) {
            // from_chars does not accept the 0x itself, so reading starts after it. The whole rest
            // must be hex digits and fit in 16 bits.
            uint32_t word = 0;
            const auto [end2, error] =
                std::from_chars(name.data() + 2, name.data() + name.size(), word, 16);
            if (error != std::errc() || end2 != name.data() + name.size() || word > 0xFFFF) {
                return "--keys: '" + std::string(step) + "' is not a keystroke word";
            }
            // A raw word asks for no modifiers, whatever key it stands for.
            s.key = {static_cast<uint16_t>(word), 0};
        } else if (const std::optional<KeyStroke> key = keyOf(step)) {
            s.key = *key;
        } else {
            return "--keys: unknown key '" + std::string(step) + "'";
        }
        steps.push_back(s);
    }
    return "";
}

}  // namespace pcscreen::api
