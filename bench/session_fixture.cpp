#include "bench/session_fixture.h"

#include <pcscreen/session.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "core/binding/static_records.h"

namespace pcscreen::bench {

namespace {

std::unique_ptr<Session> session;

void startSession(int rows) {
    session.reset();
    // The benchmark process runs many sessions one after the other; a program runs one, and
    // finds the library's records at their initial values.
    resetStaticRecords();
    SessionOptions options;
    options.rows = rows;
    options.startSeconds = 0;
    std::string error;
    session = Session::headless(options, error);
    if (!session) {
        std::fprintf(stderr, "pcscreen_bench: no headless session: %s\n", error.c_str());
        std::exit(1);
    }
}

}  // namespace

void startSession25() {
    startSession(25);
}

void startSession50() {
    startSession(50);
}

void stopSession() {
    session.reset();
}

}  // namespace pcscreen::bench
