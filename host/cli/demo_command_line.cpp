/*
 * Reads the demo's arguments in one pass, then checks which of the options found may stand
 * together. The error string controls both stages: the loop ends once it is set and each later
 * check runs only while it is empty, so the caller gets the first problem alone. An option that
 * was not given leaves its optional or list empty, and both the checks here and demoCommand tell
 * the modes apart by that.
 */
#include "host/cli/demo_command_line.h"

#include "host/cli/number_argument.h"
#include "host/cli/option_value.h"
#include "host/cli/output_paths.h"
#include "host/cli/shown_text.h"
#include "host/sample/sample_tables.h"

namespace pcscreen::cli {

// Fields read before an error stay filled, so a caller has to look at error before anything else.
DemoCommandLine parseDemoCommandLine(std::span<const std::string_view> arguments) {
    DemoCommandLine line;
    bool optionsEnded = false;
    // optionValue gets i as well, since a value may stand in the next argument. It can match a
    // name without yielding a value, which is why each branch tests value before using it.
    for (size_t i = 0; i < arguments.size() && line.error.empty(); ++i) {
        const std::string_view argument = arguments[i];
        std::optional<std::string_view> value;
        // The demo takes no plain arguments, so everything after "--" is refused, even "--help".
        // An empty argument is refused here too, while a lone "-" goes on and ends as an unknown
        // option.
        if (optionsEnded || !argument.starts_with('-')) {
            line.error = "unexpected argument '" + shownText(argument) +
                         "' (pcscreen demo --help lists its options)";
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--help" || argument == "-h") {
            line.help = true;
        } else if (argument == "--version") {
            line.version = true;
        } else if (optionValue("--keys", arguments, i, value, line.error)) {
            if (value && line.keys) {
                line.error = "--keys given twice: put every step in one list (Down,Enter,Esc)";
            } else if (value) {
                line.keys = std::string(*value);
            }
        } else if (optionValue("--dump", arguments, i, value, line.error)) {
            if (value) {
                addDump(*value, line.dumps, line.error);
            }
        } else if (optionValue("--png", arguments, i, value, line.error)) {
            if (value) {
                addPicture(*value, line.pngs, line.error);
            }
        } else if (optionValue("--record", arguments, i, value, line.error)) {
            if (value && value->empty()) {
                line.error = "--record needs a file name";
            } else if (value && line.record) {
                line.error = "--record given twice: a run makes one recording";
            } else if (value) {
                line.record = std::string(*value);
            }
        } else if (optionValue("--on", arguments, i, value, line.error)) {
            // A repeat is not refused here as it is for --keys and --record: the last one given
            // holds. The same goes for --data, --report, --to, --town and --landlord.
            if (value) {
                line.on = std::string(*value);
            }
        } else if (optionValue("--data", arguments, i, value, line.error)) {
            if (value) {
                line.data = std::string(*value);
            }
        } else if (optionValue("--sample", arguments, i, value, line.error)) {
            if (value) {
                line.sample = parseNumber(*value, sample::maxSampleProperties);
            }
            // parseNumber is given only the upper limit, so 0 needs a test of its own.
            if (value && (!line.sample || *line.sample == 0)) {
                line.error = "--sample takes a count of properties from 1 to " +
                             std::to_string(sample::maxSampleProperties);
            }
        } else if (optionValue("--report", arguments, i, value, line.error)) {
            if (value) {
                line.report = std::string(*value);
            }
        } else if (optionValue("--to", arguments, i, value, line.error)) {
            if (value && value->empty()) {
                line.error = "--to needs a file name";
            } else if (value) {
                line.to = std::string(*value);
            }
        } else if (optionValue("--town", arguments, i, value, line.error)) {
            if (value) {
                line.town = std::string(*value);
            }
        } else if (optionValue("--landlord", arguments, i, value, line.error)) {
            if (value) {
                line.landlord = std::string(*value);
            }
        } else if (optionValue("--days", arguments, i, value, line.error)) {
            if (value) {
                // The limit keeps the number within the uint16_t that demoReportCommand narrows it
                // to.
                line.days = parseNumber(*value, 9999);
            }
            // Tests whether a number was read, not what it is, so --days 0 is accepted.
            if (value && !line.days) {
                line.error = "--days '" + shownText(*value) + "': a number from 0 to 9999";
            }
        } else {
            line.error =
                "unknown option '" + shownText(argument) + "' (pcscreen demo --help lists them)";
        }
    }
    if (line.error.empty() && !line.keys && (!line.dumps.empty() || !line.pngs.empty())) {
        line.error = "--dump and --png need --keys: on the terminal the screen is yours to see";
    }
    // The report's own options are not listed: with --report they fail here, and without it they
    // fail the next check.
    if (line.error.empty() && line.sample &&
        (line.keys || line.on || line.record || line.report || !line.dumps.empty() ||
         !line.pngs.empty())) {
        line.error = "--sample writes the tables and runs nothing: give it with --data alone";
    }
    // These are optionals, so this asks whether each was given; --days 0 counts.
    const bool reportOption = line.to || line.town || line.landlord || line.days;
    if (line.error.empty() && reportOption && !line.report) {
        line.error = "--to, --days, --town and --landlord need --report NAME";
    }
    if (line.error.empty() && line.report &&
        (line.keys || line.on || line.record || !line.dumps.empty() || !line.pngs.empty())) {
        line.error =
            "--report writes a report without the screen: it takes no --keys, --on, "
            "--record, --dump or --png";
    }
    // Left to the end, so files are compared only for a line that is otherwise good.
    if (line.error.empty()) {
        line.error = sameFileTwice(line.pngs, line.record);
    }
    return line;
}

}  // namespace pcscreen::cli
