/*
 * Matches options that carry a value and stores dump and picture requests, reporting a bad value
 * through error.
 */
#include "host/cli/option_value.h"

#include "host/cli/shown_text.h"

namespace pcscreen::cli {

// True means the argument was this option, even if its value is missing; value then keeps what it
// held, so callers pass it in null and test it.
bool optionValue(std::string_view name, std::span<const std::string_view> arguments, size_t& i,
                 std::optional<std::string_view>& value, std::string& error) {
    const std::string_view argument = arguments[i];
    if (argument == name) {
        if (i + 1 == arguments.size()) {
            error = std::string(name) + " needs a value";
            return true;
        }
        // Whatever follows is taken, even "--dump" after --keys; advancing i keeps the caller's
        // loop from reading it again.
        value = arguments[++i];
        return true;
    }
    // "--keys=" gives a present but empty value, while "--keysX=1" does not match.
    if (argument.size() > name.size() && argument.substr(0, name.size()) == name &&
        argument[name.size()] == '=') {
        value = argument.substr(name.size() + 1);
        return true;
    }
    return false;
}

void addDump(std::string_view value, std::vector<DumpKind>& dumps, std::string& error) {
    if (value == "hex") {
        dumps.push_back(DumpKind::hex);
    } else if (value == "text") {
        dumps.push_back(DumpKind::text);
    } else {
        error = "--dump: '" + shownText(value) + "' is not hex or text";
    }
}

void addPicture(std::string_view value, std::vector<std::string>& pngs, std::string& error) {
    if (value.empty()) {
        error = "--png needs a file name";
    } else {
        pngs.emplace_back(value);
    }
}

}  // namespace pcscreen::cli
