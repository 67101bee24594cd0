// The stock book in the terminal, or headless from its command line (--keys, --dump, --png,
// --record, --size: see <pcscreen/session.h>).
#include <pcscreen/session.h>

#include <cstdio>

#include "stockbook.h"

int main(int argc, char** argv) {
    pcscreen::SessionOptions options;
    options.application = "stockbook";
    std::string error;
    const auto session = pcscreen::Session::fromArguments(argc, argv, options, error);
    const int status = session ? runStockbook() : 2;
    if (session) {
        error = session->finish();
    }
    if (!error.empty()) {
        std::fprintf(stderr, "stockbook: %s\n", error.c_str());
    }
    return error.empty() ? status : 2;
}
