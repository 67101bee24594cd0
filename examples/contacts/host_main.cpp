// The contacts book in the terminal, or headless with `--keys KEYS` (a key script, see
// <pcscreen/session.h>), after which the screen is printed as text.
#include <pcscreen/session.h>

#include <cstdio>
#include <string>

#include "contacts.h"

int main(int argc, char** argv) {
    using namespace pcscreen;
    SessionOptions options;
    options.application = "contacts";
    std::string error;
    const bool headless = argc == 3 && std::string(argv[1]) == "--keys";
    if (headless) {
        options.keys = argv[2];
    }
    const auto session =
        headless ? Session::headless(options, error) : Session::onTerminal(options, error);
    if (!session) {
        std::fprintf(stderr, "contacts: %s\n", error.c_str());
        return 2;
    }
    const int status = runContacts();
    if (headless) {
        std::fputs(session->hexDump().c_str(), stdout);
    }
    return status;
}
