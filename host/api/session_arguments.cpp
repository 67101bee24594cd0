/*
 * Turns a program's argument vector into a SessionArguments, starting from the options the caller
 * passes in. A first pass matches each argument against a small table of options and notes its
 * value; a second takes the values from the table, checks them and copies them out. The error
 * string steers both: the loop stops once it is set, and later checks run only while it is empty,
 * so the first problem found is the one told.
 */
#include "host/api/session_arguments.h"

#include <cstdlib>
#include <string_view>

#include "host/process/same_file.h"

namespace pcscreen::api {

namespace {

struct Option {
    std::string_view name;
    bool given = false;
    std::string value;
};

// COLSxROWS with each a number of at most three digits; false for anything else.
bool parseSize(const std::string& text, int& columns, int& rows) {
    const size_t x = text.find('x');
    // x is both the separator's index and the count of digits before it. The part from x on
    // includes the separator, so 4 there allows three digits: 80x25 has x = 2 and 5 - 2 = 3.
    if (x == std::string::npos || x == 0 || x + 1 == text.size() || x > 3 || text.size() - x > 4) {
        return false;
    }
    for (size_t i = 0; i < text.size(); ++i) {
        // Only the first x is skipped, so a second one fails as a non-digit: 8x2x5 passes the
        // length test and is refused here.
        if (i != x && (text[i] < '0' || text[i] > '9')) {
            return false;
        }
    }
    // With at most three digits on each side, atoi cannot overflow. The outputs are written only
    // now, so a refused text leaves them as they were.
    columns = std::atoi(text.substr(0, x).c_str());
    rows = std::atoi(text.substr(x + 1).c_str());
    return true;
}

}  // namespace

SessionArguments parseSessionArguments(int argc, const char* const* argv,
                                       const SessionOptions& options) {
    SessionArguments a;
    a.options = options;
    Option all[] = {{"--keys", false, {}},
                    {"--dump", false, {}},
                    {"--png", false, {}},
                    {"--record", false, {}},
                    {"--size", false, {}}};
    for (int i = 1; i < argc && a.error.empty(); ++i) {
        const std::string_view argument = argv[i];
        Option* found = nullptr;
        std::string value;
        for (Option& o : all) {
            if (argument == o.name) {
                found = &o;
                if (i + 1 == argc) {
                    a.error = std::string(o.name) + " needs a value";
                } else {
                    // The next argument is taken whatever it looks like: in "--keys --dump",
                    // --dump is the keys.
                    value = argv[++i];
                }
            } else if (argument.substr(0, o.name.size()) == o.name &&
                       argument.size() > o.name.size() && argument[o.name.size()] == '=') {
                found = &o;
                value = std::string(argument.substr(o.name.size() + 1));
            }
            if (found != nullptr) {
                break;
            }
        }
        if (found == nullptr) {
            a.error = "unknown option '" + std::string(argument) +
                      "' (the options are --keys, --dump, --png, --record and --size)";
        } else if (a.error.empty() && found->given) {
            a.error = std::string(found->name) + " given twice";
        } else if (a.error.empty()) {
            found->given = true;
            found->value = value;
        }
    }
    // These indexes follow the order of the table above; a new option in its middle shifts them.
    const Option& keys = all[0];
    const Option& dump = all[1];
    const Option& png = all[2];
    const Option& record = all[3];
    const Option& size = all[4];
    if (!a.error.empty()) {
        return a;
    }
    // Presence decides, not the value: "--keys=" is headless with no keys to type.
    a.headless = keys.given;
    a.options.keys = keys.value;
    if (dump.given) {
        if (dump.value == "hex") {
            a.dump = DumpKind::hex;
        } else if (dump.value == "text") {
            a.dump = DumpKind::text;
        } else {
            a.error = "--dump takes hex or text, not '" + dump.value + "'";
        }
    }
    if (a.error.empty() && png.given && png.value.empty()) {
        a.error = "--png needs a file name";
    }
    a.png = png.value;
    if (a.error.empty() && record.given && record.value.empty()) {
        a.error = "--record needs a file name";
    }
    a.options.record = record.value;
    if (a.error.empty() && record.given && png.given &&
        process::sameFile(record.value, png.value)) {
        a.error = "--png and --record name the same file '" + png.value + "'";
    }
    if (a.error.empty() && size.given &&
        !parseSize(size.value, a.options.columns, a.options.rows)) {
        a.error = "--size takes COLSxROWS (80x25), not '" + size.value + "'";
    }
    // --record is not in this test, as a recording can be made on the terminal too.
    if (a.error.empty() && !a.headless && (size.given || dump.given || png.given)) {
        a.error =
            "--size, --dump and --png need --keys: on the terminal the screen is the "
            "terminal's, and yours to see";
    }
    return a;
}

}  // namespace pcscreen::api
