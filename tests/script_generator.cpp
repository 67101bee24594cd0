/*
 * Turns an adapter and a seed into a machine setup, the matching command-line options and a script
 * of random calls. The machine is drawn first, because later choices depend on it: rows and
 * columns set the range of positions, and the adapter decides which keys may be stuffed. Script
 * lines are then built from a table that gives each function's parameters a role, and the role
 * picks the kind of value. All draws come from one random engine, so adding, removing or
 * reordering a draw changes everything generated after it for the same seed.
 */
#include "script_generator.h"

#include <random>

#include "core/keyboard/key_stuffing.h"
#include "core/keyboard/key_translation.h"
#include "host/runtime/integer_conversion.h"

namespace pcscreen::testing {

namespace {

// What a parameter stands for, so that most values are ones the function makes something of.
enum class Role {
    row,
    column,
    colour,
    width,
    text,
    frame,
    colourString,
    logical,
    keyCode,
    // Also the role of surplus parameters, those beyond the ones a function lists.
    small,
    shadowPosition,
    placement
};

// The length of the role list is the function's natural parameter count, from which call()
// sometimes departs.
struct Function {
    const char* name;
    std::vector<Role> parameters;
};

using R = Role;

// Every script function of the library.
const Function functions[] = {
    {"CLS", {R::colour, R::text}},
    {"PRINT", {R::row, R::column, R::text, R::colour, R::width, R::width}},
    {"SETSNOW", {R::small}},
    {"BOX",
     {R::row, R::column, R::row, R::column, R::frame, R::colour, R::shadowPosition, R::colour,
      R::frame}},
    {"BOXFRAME", {R::frame}},
    {"BOXTITLE", {R::text, R::placement, R::colour}},
    {"MAKESHADOW", {R::row, R::column, R::row, R::column}},
    {"SETSHADOW", {R::logical}},
    {"SHADOWTYPE", {R::shadowPosition, R::colour, R::frame}},
    {"STANDARD", {R::colour}},
    {"ATOATTR", {R::colourString}},
    {"__NSTUFF", {R::keyCode}},
    {"KEYPASS", {}},
    {"NSTUFFSTR", {R::text}},
    {"ISMOUSE", {}},
    {"M_CSRON", {}},
    {"M_CSROFF", {}},
    {"M_INROW", {}},
    {"M_INCOL", {}},
    {"_ISBUTTON", {R::small}},
};

// Calls whose result another call may take as a parameter.
const char* const valueCalls[] = {
    "STANDARD()", "ATOATTR(\"GR+/B\")", "M_INROW()",    "M_INCOL()",         "KEYPASS()",
    "SETSNOW()",  "ISMOUSE()",          "_ISBUTTON(0)", "NSTUFFSTR(\"ok\")", "SETSHADOW(.T.)"};

// 302 is 256 + 2Eh, and 2Eh is the scan code that keyWord() treats as the abort key. keyCode()
// lets it through just one time in ten.
constexpr int16_t abortKey = 302;

// A word that DOS on a CGA or MDA machine passes over (as the virtual PC's DOS input does).
// DOSBox's DOS waits for a key when nothing but such words is waiting, where a real one reports
// none: so a run there never stuffs them, and the words given on the command line end with one
// that is read.
bool passedOverByDos(vpc::Adapter adapter, uint16_t word) {
    // The scan code is the high byte and the character the low one. On a CGA, 8500h and 1EF0h are
    // passed over, while 8400h, 00F0h and words with scan code E0h are read. On other adapters
    // than CGA and MDA the answer is false for every word.
    const uint8_t scan = static_cast<uint8_t>(word >> 8);
    const bool fillIn = (word & 0xFF) == 0xF0 && scan != 0;
    return (adapter == vpc::Adapter::cga || adapter == vpc::Adapter::mda) && scan != 0xE0 &&
           (scan > 0x84 || fillIn);
}

// Good for one run: run() adds to run_ and never clears it, so a second call would append to the
// first result. generateRun() makes a new one each time.
class Generator {
public:
    Generator(vpc::Adapter adapter, uint32_t seed) : random_(seed) {
        run_.machine.adapter = adapter;
    }

    GeneratedRun run() {
        // Has to come before the statements, which read the geometry and the adapter from
        // run_.machine.
        machine();
        // 3 to 20 statements.
        const unsigned statements = 3 + below(18);
        for (unsigned i = 0; i < statements; ++i) {
            statement();
        }
        return run_;
    }

private:
    // Gives 0 to n - 1, so n must not be 0. The plain remainder keeps the result the same with
    // every standard library, which the library's own distributions do not promise.
    unsigned below(unsigned n) { return static_cast<unsigned>(random_() % n); }
    bool oneIn(unsigned n) { return below(n) == 0; }

    // For options with a value, which take two entries in the list; bare switches are pushed
    // directly. Whatever is set in the machine must be written here too, or the two descriptions
    // of the run drift apart.
    void option(const std::string& name, const std::string& value) {
        run_.options.push_back(name);
        run_.options.push_back(value);
    }

    // A geometry, page, keys, mouse, tick count and shift flags that DOSBox's machine takes.
    void machine() {
        vpc::Config& c = run_.machine;
        const bool mda = c.adapter == vpc::Adapter::mda;
        const bool egaClass = c.adapter == vpc::Adapter::vga || c.adapter == vpc::Adapter::ega;
        // Settings left at their default get no option. 40 columns and extra rows exclude each
        // other through the else, and an MDA gets neither. 50 rows need a VGA; an EGA is given 43.
        if (!mda && oneIn(4)) {
            c.columns = 40;
            option("--cols", "40");
        } else if (egaClass && oneIn(5)) {
            c.rows = c.adapter == vpc::Adapter::vga && oneIn(2) ? 50 : 43;
            option("--rows", std::to_string(c.rows));
        }
        if (!mda && c.rows == 25 && oneIn(3)) {
            // Four pages for a CGA in 80 columns, eight otherwise. Page 0 is the default, so the
            // draw gives 1 to 3 or 1 to 7.
            const unsigned pages = c.adapter == vpc::Adapter::cga && c.columns == 80 ? 4 : 8;
            c.page = static_cast<uint8_t>(1 + below(pages - 1));
            option("--page", std::to_string(c.page));
        }
        // Fifteen words fill the BIOS key ring, which has sixteen slots and keeps one free;
        // otherwise 0 to 4 keys wait.
        const unsigned keys = oneIn(6) ? 15 : below(5);
        for (unsigned i = 0; i < keys; ++i) {
            uint16_t word = keyWord();
            // Just the last word is drawn again; those before it may be ones DOS passes over,
            // since a readable one follows them.
            while (i + 1 == keys && passedOverByDos(c.adapter, word)) {
                word = keyWord();
            }
            c.keys.push_back(word);
            option("--key", std::to_string(word));
        }
        switch (below(8)) {
        case 0:
            c.mouse = vpc::MouseDriver::absent;
            run_.options.push_back("--no-mouse");
            break;
        case 1:
            c.mouse = vpc::MouseDriver::iretVector;
            run_.options.push_back("--mouse-iret");
            break;
        // Six runs in eight have an ordinary driver with a pointer position. In 40 columns x stays
        // below 8, so both divisions give column 0.
        default:
            // DOSBox's driver puts the pointer at x / 8 in 40 columns, a real one at x / 16.
            c.mouseX = static_cast<uint16_t>(below(c.columns == 40 ? 8 : 640));
            c.mouseY = static_cast<uint16_t>(below(200));
            option("--mouse", std::to_string(c.mouseX) + "," + std::to_string(c.mouseY) + ",0");
            break;
        }
        if (oneIn(4)) {
            c.ticks = below(0x1800B0);
            option("--ticks", std::to_string(c.ticks));
        }
        if (oneIn(5)) {
            const uint8_t flags = static_cast<uint8_t>(below(256));
            c.pokes.push_back({0x40, 0x17, flags, false});
            // The address is written in hexadecimal but the value in decimal.
            option("--poke", "0040:0017=" + std::to_string(flags));
        }
    }

    // A keystroke word of any kind but 0000h, which DOSBox reads as no key at all; the abort key
    // seldom, since it ends the run.
    uint16_t keyWord() {
        for (;;) {
            const uint8_t scan = static_cast<uint8_t>(below(256));
            static const uint8_t extendedCharacters[] = {0x00, 0xE0, 0xF0};
            uint16_t word = 0;
            // Half of the words pair a scan code with an extended character, a quarter with any
            // character but 0, and a quarter are 16 random bits. Only the random and extended ones
            // can come out as 0000h.
            switch (below(4)) {
            case 0:
                word = platform::makeWord(scan, static_cast<uint8_t>(1 + below(255)));
                break;
            case 1:
                word = static_cast<uint16_t>(random_());
                break;
            default:
                word = platform::makeWord(scan, extendedCharacters[below(3)]);
                break;
            }
            const uint8_t character = static_cast<uint8_t>(word);
            // 2E00h, 2EE0h and 2EF0h count as the abort key; the same scan code with another
            // character, such as 2E63h, does not. One in twenty of them is kept, and the others
            // are drawn again.
            const bool abort = (word >> 8) == 0x2E &&
                               (character == 0x00 || character == 0xE0 || character == 0xF0);
            if (word != 0 && (!abort || oneIn(20))) {
                return word;
            }
        }
    }

    void statement() {
        const Function& f = functions[below(sizeof functions / sizeof functions[0])];
        std::string line = oneIn(2) ? "? " : "";
        line += call(f, true);
        run_.script += line + "\n";
    }

    std::string call(const Function& f, bool outermost) {
        const size_t natural = f.parameters.size();
        size_t count = natural;
        // Two calls in three have their natural count. The others have anything from none to two
        // more than natural, so missing and surplus parameters both occur.
        if (oneIn(3)) {
            count = below(static_cast<unsigned>(natural + 3));
        }
        // Without a parameter this function would stuff the word 0000h, which keyCode() takes care
        // to avoid.
        if (std::string(f.name) == "__NSTUFF") {
            count = std::max<size_t>(count, 1);
        }
        std::string text = std::string(f.name) + "(";
        for (size_t i = 0; i < count; ++i) {
            if (i != 0) {
                text += ", ";
            }
            const Role role = i < natural ? f.parameters[i] : Role::small;
            text += argument(role, outermost, i + 1 < count);
        }
        return text + ")";
    }

    std::string argument(Role role, bool outermost, bool notLast) {
        // Taken before the odd values below, because NIL, a logical or a string here would get
        // round the checks in keyCode().
        if (role == Role::keyCode) {
            return keyCode();
        }
        // One parameter in five may be of a type the role does not call for. The last of the six
        // cases falls out of the switch and uses the role after all.
        if (oneIn(5)) {
            switch (below(6)) {
            case 0:
                // An omitted parameter leaves nothing between the commas, so it is used just where
                // another one follows; in last place NIL stands instead.
                return notLast && oneIn(2) ? "" : "NIL";
            case 1:
                return oneIn(2) ? ".T." : ".F.";
            case 2:
                return number();
            case 3:
                return string(text());
            case 4:
                if (outermost) {
                    return valueCalls[below(sizeof valueCalls / sizeof valueCalls[0])];
                }
                return "NIL";
            default:
                break;
            }
        }
        const vpc::Config& c = run_.machine;
        switch (role) {
        case Role::row:
            // Up to two past the last row: 0 to 27 on 25 rows. Columns are drawn the same way.
            return oneIn(8) ? number() : std::to_string(below(c.rows + 3));
        case Role::column:
            return oneIn(8) ? number() : std::to_string(below(c.columns + 3));
        case Role::colour:
            // One in six is -3 to 0, around the values with a special meaning. The cast comes
            // before the subtraction because below() is unsigned: 1u - 3 would be a huge positive
            // number.
            return oneIn(6)   ? std::to_string(static_cast<int>(below(4)) - 3)
                   : oneIn(8) ? number()
                              : std::to_string(below(256));
        case Role::width:
            return oneIn(6) ? number() : std::to_string(below(90));
        case Role::text:
            return string(text());
        case Role::frame:
            return string(frame());
        case Role::colourString:
            return string(colourString());
        case Role::logical:
            return oneIn(2) ? ".T." : ".F.";
        case Role::small:
            return std::to_string(static_cast<int>(below(6)) - 1);
        case Role::shadowPosition:
            // -3 to 10.
            return std::to_string(static_cast<int>(below(14)) - 3);
        case Role::placement:
            return std::to_string(static_cast<int>(below(7)) - 3);
        case Role::keyCode:
            break;
        }
        return "NIL";
    }

    // A script key code for __NSTUFF that does not stuff the word 0000h (no argument, 0, 256,
    // or anything else that converts to them), nor a word passed over by DOS.
    std::string keyCode() {
        for (;;) {
            std::string code;
            switch (below(5)) {
            case 0: {
                const KeyPair& pair =
                    standardKeyPairs[below(sizeof standardKeyPairs / sizeof standardKeyPairs[0])];
                code = std::to_string(pair.scriptCode);
                break;
            }
            case 1:
                code = std::to_string(1 + below(255));
                break;
            case 2:
                code = std::to_string(256 + below(256));
                break;
            default:
                code = number();
                break;
            }
            // The checks are made on the converted word rather than the text, since different
            // numbers can give the same word. Case 2 can draw 256, for example, which converts to
            // 0000h and is drawn again.
            const int16_t value = runtime::toInt16(std::stod(code));
            const uint16_t word = toBiosWord(value);
            if (word != 0 && !passedOverByDos(run_.machine.adapter, word) &&
                (value != abortKey || oneIn(10))) {
                return code;
            }
        }
    }

    // Across and beyond 16 bits, negative, with fractions.
    std::string number() {
        // In order: the full signed 16-bit range, -200000 to 199999, a fraction up to 299.99, -0.5
        // to -9.5, and for the remaining two cases 0 to 99.
        switch (below(6)) {
        case 0:
            return std::to_string(static_cast<int>(below(65536)) - 32768);
        case 1:
            return std::to_string(static_cast<int>(below(400000)) - 200000);
        case 2:
            return std::to_string(below(300)) + "." + std::to_string(below(100));
        case 3:
            return std::string(1, '-') += std::to_string(below(10)) + ".5";
        default:
            return std::to_string(below(100));
        }
    }

    std::string text() {
        std::string bytes;
        // One text in six is empty. Most others have up to 24 characters, but one in eight of them
        // may reach 120, longer than a row.
        const unsigned length = oneIn(6) ? 0 : 1 + below(oneIn(8) ? 120 : 24);
        for (unsigned i = 0; i < length; ++i) {
            // Mostly printable characters, 20h to 7Eh; one in eight is any byte from 1, so zero
            // never occurs.
            bytes += static_cast<char>(oneIn(8) ? 1 + below(255) : ' ' + below(95));
        }
        return bytes;
    }

    std::string frame() {
        std::string bytes;
        const unsigned length = below(12);
        for (unsigned i = 0; i < length; ++i) {
            // Two bytes in three lie in B0h to DFh, where code page 437 has its shades,
            // line-drawing characters and blocks.
            bytes += static_cast<char>(oneIn(3) ? ' ' + below(95) : 0xB0 + below(0x30));
        }
        return bytes;
    }

    std::string colourString() {
        static const char letters[] = "NBGRWUXIbgrwnx+*/ ";
        std::string bytes;
        const unsigned length = below(9);
        for (unsigned i = 0; i < length; ++i) {
            // The size less one leaves out the terminating zero of the array.
            bytes += letters[below(sizeof letters - 1)];
        }
        return bytes;
    }

    // Printable runs in quotes, every other byte as CHR(n).
    static std::string string(const std::string& bytes) {
        // Without this the loop would produce nothing, and the parameter would read as a missing
        // one instead of an empty string.
        if (bytes.empty()) {
            return "\"\"";
        }
        std::string out;
        std::string run;
        auto join = [&out](const std::string& piece) {
            out += (out.empty() ? "" : " + ") + piece;
        };
        for (const char c : bytes) {
            // Plain char may be signed, and B0h would then print as CHR(-80) instead of CHR(176).
            const auto byte = static_cast<unsigned char>(c);
            // A quote would end the literal, so it goes out as CHR(34). The bytes 'a', B0h, 'b'
            // become "a" + CHR(176) + "b".
            if (byte >= ' ' && byte < 0x7F && byte != '"') {
                run += c;
                continue;
            }
            if (!run.empty()) {
                join("\"" + run + "\"");
                run.clear();
            }
            join("CHR(" + std::to_string(byte) + ")");
        }
        // A string that ends in printable characters still has its last run waiting here.
        if (!run.empty()) {
            join("\"" + run + "\"");
        }
        return out;
    }

    std::mt19937 random_;
    GeneratedRun run_;
};

}  // namespace

GeneratedRun generateRun(vpc::Adapter adapter, uint32_t seed) {
    return Generator(adapter, seed).run();
}

}  // namespace pcscreen::testing
