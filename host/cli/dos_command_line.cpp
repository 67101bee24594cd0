/*
 * Reads the arguments after "dos" from left to right into a DosCommandLine that starts from the
 * defaults its struct declares. optionValue recognises each option that takes a value and moves
 * the index past a value standing in its own argument. The first error ends the loop and leaves
 * later arguments unread, so a caller must look at error before it uses the other fields. Checks
 * that need the whole line come after the loop.
 */
#include "host/cli/dos_command_line.h"

#include <charconv>

#include "host/cli/option_value.h"
#include "host/cli/output_paths.h"
#include "host/cli/shown_text.h"

namespace pcscreen::cli {

namespace {

// The message for a bad --time-limit spells this bound out as 3600, so the two change together.
constexpr int maxTimeLimitSeconds = 3600;

}  // namespace

DosCommandLine parseDosCommandLine(std::span<const std::string_view> arguments) {
    DosCommandLine line;
    bool optionsEnded = false;
    for (size_t i = 0; i < arguments.size() && line.error.empty(); ++i) {
        const std::string_view argument = arguments[i];
        std::optional<std::string_view> value;
        // After --, even -X.COM is taken as the program; before it, a lone - is an unknown option.
        if (optionsEnded || !argument.starts_with('-')) {
            if (line.program.empty()) {
                line.program = std::string(argument);
            } else {
                line.error = "a second program '" + shownText(argument) +
                             "' (pcscreen dos --help lists the options)";
            }
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--help" || argument == "-h") {
            line.help = true;
        } else if (argument == "--version") {
            line.version = true;
        } else if (optionValue("--keys", arguments, i, value, line.error)) {
            // Tests presence, not length: --keys= followed by --keys=Esc counts as given twice.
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
        } else if (optionValue("--on", arguments, i, value, line.error)) {
            if (value) {
                line.on = std::string(*value);
            }
        } else if (optionValue("--time-limit", arguments, i, value, line.error)) {
            if (value) {
                int seconds = 0;
                const auto [end, failed] =
                    std::from_chars(value->data(), value->data() + value->size(), seconds);
                // The end test refuses 10s, which from_chars reads as 10 before it stops at the s.
                if (failed != std::errc() || end != value->data() + value->size() || seconds < 1 ||
                    seconds > maxTimeLimitSeconds) {
                    line.error = "--time-limit: '" + shownText(*value) +
                                 "' is not a whole number of seconds from 1 to 3600";
                }
                line.timeLimitSeconds = seconds;
            }
        } else {
            line.error = "unknown option '" + shownText(argument) +
                         "' (pcscreen dos --help lists the options)";
        }
    }
    if (line.error.empty() && !line.help && !line.version && line.program.empty()) {
        line.error = "no program (pcscreen dos PROGRAM.COM --keys KEYS)";
    }
    if (line.error.empty()) {
        // Compared once the list of pictures is complete, and skipped after an earlier error,
        // which this assignment would overwrite.
        line.error = sameFileTwice(line.pngs);
    }
    return line;
}

}  // namespace pcscreen::cli
