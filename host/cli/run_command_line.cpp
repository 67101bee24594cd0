/*
 * Turns the arguments into a RunCommandLine in one pass: an option is looked up in a table whose
 * setter checks the value and writes it into the line, and any other argument becomes the script.
 * Helpers and setters report bad input by throwing OptionError, which parseRunCommandLine catches
 * and turns into the line's error. Checks that need the whole line, on the machine, its geometry
 * and clashing picture files, wait until the loop has ended, since a later option can still change
 * their outcome.
 */
#include "host/cli/run_command_line.h"

#include <optional>

#include "host/cli/number_argument.h"
#include "host/cli/output_paths.h"
#include "host/cli/screen_geometry.h"
#include "host/cli/shown_text.h"

namespace pcscreen::cli {

namespace {

// The BIOS ring of 001Eh-003Dh holds sixteen words, one of which always stays free.
constexpr size_t keyBufferCapacity = 15;

struct OptionError {
    std::string message;
};

// The upper bound is handed to parseNumber and only the lower one is tested here. Callers cast the
// result to narrower types and rely on most to make it fit.
uint32_t number(std::string_view option, std::string_view text, uint32_t least, uint32_t most) {
    const std::optional<uint32_t> value = parseNumber(text, most);
    if (!value || *value < least) {
        throw OptionError{std::string(option) + ": '" + shownText(text) +
                          "' is not a number from " + std::to_string(least) + " to " +
                          std::to_string(most) + " (decimal, or hex with 0x)"};
    }
    return *value;
}

uint32_t number(std::string_view option, std::string_view text, uint32_t most) {
    return number(option, text, 0, most);
}

// "X,Y,BUTTONS"
void mousePosition(std::string_view text, vpc::Config& machine) {
    const size_t first = text.find(',');
    // Without a first comma the second search is skipped, because npos + 1 wraps to 0 and would
    // scan from the start. The one test of second then covers either comma missing.
    const size_t second = first == std::string_view::npos ? first : text.find(',', first + 1);
    if (second == std::string_view::npos) {
        throw OptionError{"--mouse: '" + shownText(text) + "' is not X,Y,BUTTONS"};
    }
    // For "10,20,1" first is 2 and second is 5, which gives "10", "20" and "1".
    machine.mouseX = static_cast<uint16_t>(number("--mouse X", text.substr(0, first), 0xFFFF));
    machine.mouseY = static_cast<uint16_t>(
        number("--mouse Y", text.substr(first + 1, second - first - 1), 0xFFFF));
    // Bit 0 left, bit 1 right, bit 2 middle.
    machine.mouseButtonsDown =
        static_cast<uint16_t>(number("--mouse BUTTONS", text.substr(second + 1), 7));
}

// "SEG:OFF=VALUE": the address in hex as PC references write it, the value a number.
vpc::MemoryPoke poke(std::string_view option, std::string_view text, bool word) {
    const size_t colon = text.find(':');
    // Only an '=' after the colon counts. "0040:0017=0x20" has its colon at 4 and its '=' at 9, so
    // the parts are "0040", "0017" and "0x20".
    const size_t equals = colon == std::string_view::npos ? colon : text.find('=', colon + 1);
    const std::string form = std::string("SEG:OFF=") + (word ? "WORD" : "BYTE");
    if (equals == std::string_view::npos) {
        throw OptionError{std::string(option) + ": '" + shownText(text) + "' is not " + form};
    }
    const auto wrong = [&](std::string_view part, std::string_view value, std::string_view is) {
        return OptionError{std::string(option) + " " + shownText(text) + ": " + std::string(part) +
                           " '" + shownText(value) + "' is not " + std::string(is)};
    };
    const std::string_view segment = text.substr(0, colon);
    const std::string_view offset = text.substr(colon + 1, equals - colon - 1);
    const std::string_view value = text.substr(equals + 1);
    const std::optional<uint16_t> segmentValue = parseHexWord(segment);
    if (!segmentValue) {
        throw wrong("segment", segment, "hex from 0 to FFFF (0040, B800, 0xB800)");
    }
    const std::optional<uint16_t> offsetValue = parseHexWord(offset);
    if (!offsetValue) {
        throw wrong("offset", offset, "hex from 0 to FFFF (0017, 004A, 0x004A)");
    }
    // A byte poke above FFh is refused, not cut to its low byte. Either limit fits the uint16_t
    // that the value is cast to below.
    const uint32_t most = word ? 0xFFFF : 0xFF;
    const std::optional<uint32_t> number = parseNumber(value, most);
    if (!number) {
        throw wrong("value", value,
                    "a number from 0 to " + std::to_string(most) + " (decimal, or hex with 0x)");
    }
    vpc::MemoryPoke result;
    result.word = word;
    result.segment = *segmentValue;
    result.offset = *offsetValue;
    result.value = static_cast<uint16_t>(*number);
    return result;
}

// Why the library reads another number of rows than was asked.
std::string rowsReason(const vpc::Config& config, const FirstReading& reading) {
    // Called once the counts are known to differ. The adapter comes first, since where the rows
    // byte is not read its content cannot matter; a poke is what remains when neither edge value,
    // 1 or 256, explains the difference.
    if (!reading.readsRowsByte) {
        return "it reads the BIOS rows byte only on EGA-class adapters and counts 25 rows on "
               "any other";
    }
    if (config.rows == 1) {
        return "the BIOS rows byte 0040:0084 holds rows - 1, and it reads 0 there as 25 rows";
    }
    if (config.rows == 256) {
        return "it keeps the row count in a byte, where 256 is 0";
    }
    return "it reads the BIOS rows byte 0040:0084 as it was poked";
}

// --rows and --cols that the library would take for another geometry on this machine.
void checkGeometry(const RunCommandLine& line) {
    const vpc::Config& config = line.options.machine;
    const FirstReading reading = firstReading(config);
    // Only a count given on the command line is held to the reading; a default that the library
    // reads differently passes.
    if (line.rowsGiven && reading.rows != config.rows) {
        throw OptionError{"--rows " + std::to_string(config.rows) + ": the library would read " +
                          std::to_string(reading.rows) + " rows on this machine (" +
                          rowsReason(config, reading) + ")"};
    }
    if (line.columnsGiven && reading.columns != config.columns) {
        throw OptionError{"--cols " + std::to_string(config.columns) + ": the library would read " +
                          std::to_string(reading.columns) + " columns on this machine"};
    }
}

DumpKind dumpKind(std::string_view text) {
    if (text == "hex") {
        return DumpKind::hex;
    }
    if (text == "text") {
        return DumpKind::text;
    }
    if (text == "state") {
        return DumpKind::state;
    }
    throw OptionError{"--dump: '" + shownText(text) + "' is not hex, text or state"};
}

using Setter = void (*)(std::string_view value, RunCommandLine& line);

// An entry of the option table. Setter is a plain function pointer, so the lambdas capture nothing
// and reach the result only through line. Where takesValue is false, set gets an empty value and
// ignores it.
struct Option {
    std::string_view name;
    bool takesValue;
    Setter set;
};

vpc::Config& machine(RunCommandLine& line) {
    return line.options.machine;
}

// Setters run in command-line order, so where two write the same field the last one wins, as with
// --mono and --colour, while --key, --poke, --pokew, --dump and --png add to a list.
const Option options[] = {
    {"--help", false,
     [](std::string_view, RunCommandLine& l) {
         l.help = true;
     }},
    {"-h", false,
     [](std::string_view, RunCommandLine& l) {
         l.help = true;
     }},
    {"--version", false,
     [](std::string_view, RunCommandLine& l) {
         l.version = true;
     }},
    {"--functions", false,
     [](std::string_view, RunCommandLine& l) {
         l.functions = true;
     }},
    {"--adapter", true,
     [](std::string_view v, RunCommandLine& l) {
         const std::optional<vpc::Adapter> adapter = vpc::adapterFromName(std::string(v));
         if (!adapter) {
             throw OptionError{"--adapter: '" + shownText(v) +
                               "' is not vga, mcga, ega, cga, mda, pgc or unknown"};
         }
         machine(l).adapter = *adapter;
     }},
    {"--dcc", true,
     [](std::string_view v, RunCommandLine& l) {
         machine(l).displayCode = static_cast<uint8_t>(number("--dcc", v, 0xFF));
     }},
    {"--mode", true,
     [](std::string_view v, RunCommandLine& l) {
         machine(l).mode = static_cast<uint8_t>(number("--mode", v, 0xFF));
     }},
    {"--cols", true,
     [](std::string_view v, RunCommandLine& l) {
         machine(l).columns = static_cast<uint16_t>(number("--cols", v, 1, 255));
         l.columnsGiven = true;
     }},
    {"--rows", true,
     [](std::string_view v, RunCommandLine& l) {
         // 256 passes here and needs the uint16_t; whether the library reads it back as 256 is
         // left to checkGeometry.
         machine(l).rows = static_cast<uint16_t>(number("--rows", v, 1, 256));
         l.rowsGiven = true;
     }},
    {"--page", true,
     [](std::string_view v, RunCommandLine& l) {
         machine(l).page = static_cast<uint8_t>(number("--page", v, 7));
     }},
    {"--mono", false,
     [](std::string_view, RunCommandLine& l) {
         machine(l).monochrome = true;
     }},
    {"--colour", false,
     [](std::string_view, RunCommandLine& l) {
         machine(l).monochrome = false;
     }},
    {"--key", true,
     [](std::string_view v, RunCommandLine& l) {
         // Tested before the value is parsed, so a sixteenth --key gets this message even if its
         // value is malformed.
         if (machine(l).keys.size() == keyBufferCapacity) {
             throw OptionError{"--key: the BIOS keyboard buffer holds at most " +
                               std::to_string(keyBufferCapacity) + " keys"};
         }
         machine(l).keys.push_back(static_cast<uint16_t>(number("--key", v, 0xFFFF)));
     }},
    {"--no-mouse", false,
     [](std::string_view, RunCommandLine& l) {
         machine(l).mouse = vpc::MouseDriver::absent;
     }},
    {"--mouse-iret", false,
     [](std::string_view, RunCommandLine& l) {
         machine(l).mouse = vpc::MouseDriver::iretVector;
     }},
    {"--mouse", true,
     [](std::string_view v, RunCommandLine& l) {
         mousePosition(v, machine(l));
     }},
    {"--ticks", true,
     [](std::string_view v, RunCommandLine& l) {
         machine(l).ticks = number("--ticks", v, 0xFFFFFFFF);
     }},
    {"--poke", true,
     [](std::string_view v, RunCommandLine& l) {
         machine(l).pokes.push_back(poke("--poke", v, false));
     }},
    {"--pokew", true,
     [](std::string_view v, RunCommandLine& l) {
         machine(l).pokes.push_back(poke("--pokew", v, true));
     }},
    {"--on", true,
     [](std::string_view v, RunCommandLine& l) {
         l.options.on = std::string(v);
     }},
    {"--dump", true,
     [](std::string_view v, RunCommandLine& l) {
         l.options.dumps.push_back(dumpKind(v));
     }},
    {"--png", true,
     [](std::string_view v, RunCommandLine& l) {
         // "--png=" and an empty next argument both arrive here as an empty value.
         if (v.empty()) {
             throw OptionError{"--png needs a file name"};
         }
         l.options.pngs.emplace_back(v);
     }},
};

// Gives a pointer into the static table, or null for an unknown name. Names match whole, so --row
// is not taken for --rows.
const Option* findOption(std::string_view name) {
    for (const Option& option : options) {
        if (option.name == name) {
            return &option;
        }
    }
    return nullptr;
}

// haveScript is kept apart from the script's text, so that an empty argument counts as a script
// too and a second one is still refused.
void setScript(std::string_view argument, RunCommandLine& line, bool& haveScript) {
    if (haveScript) {
        throw OptionError{"more than one script given: '" + shownText(line.options.script) +
                          "' and '" + shownText(argument) + "'"};
    }
    line.options.script = std::string(argument);
    haveScript = true;
}

}  // namespace

RunCommandLine parseRunCommandLine(std::span<const std::string_view> arguments) {
    RunCommandLine line;
    bool haveScript = false;
    bool optionsEnded = false;
    try {
        for (size_t i = 0; i < arguments.size(); ++i) {
            const std::string_view argument = arguments[i];
            // A lone "-" is a script name, not an option. After "--" every argument is one, which
            // lets a file called -demo be given.
            if (optionsEnded || argument == "-" || !argument.starts_with('-')) {
                setScript(argument, line, haveScript);
                continue;
            }
            if (argument == "--") {
                optionsEnded = true;
                continue;
            }
            // Splits at the first '=' only: --poke=0040:0017=0x20 gives the name --poke and the
            // value 0040:0017=0x20. Without an '=', substr up to npos takes the whole argument.
            const size_t equals = argument.find('=');
            const std::string_view name = argument.substr(0, equals);
            const Option* option = findOption(name);
            if (option == nullptr) {
                throw OptionError{"unknown option '" + shownText(name) +
                                  "' (pcscreen run --help lists them)"};
            }
            std::string_view value;
            if (equals != std::string_view::npos) {
                if (!option->takesValue) {
                    throw OptionError{std::string(name) + " takes no value"};
                }
                value = argument.substr(equals + 1);
            } else if (option->takesValue) {
                if (i + 1 == arguments.size()) {
                    throw OptionError{std::string(name) + " needs a value"};
                }
                // The increment keeps the loop from reading the value as an argument of its own.
                // It is taken whatever it looks like: "--png --help" names a picture --help.
                value = arguments[++i];
            }
            option->set(value, line);
        }
        // These requests need neither a script nor a machine, so the checks below are skipped. The
        // whole line has been parsed by now, so a bad option beside --help is still an error.
        if (line.help || line.version || line.functions) {
            return line;
        }
        if (!haveScript) {
            throw OptionError{"run needs a SCRIPT: a file, or - for standard input"};
        }
        // Must come before checkGeometry, which builds a virtual PC from the same config.
        const std::string reason = vpc::validate(line.options.machine);
        if (!reason.empty()) {
            throw OptionError{reason};
        }
        checkGeometry(line);
        // The table above has no --record, so the second parameter keeps its default and only
        // pictures are compared.
        if (const std::string twice = sameFileTwice(line.options.pngs); !twice.empty()) {
            throw OptionError{twice};
        }
    } catch (OptionError& error) {
        // What was set before the throw stays in line, so a caller must look at error before the
        // other fields.
        line.error = std::move(error.message);
    }
    return line;
}

}  // namespace pcscreen::cli
