// A program's standard options, as Session::fromArguments reads them.
#pragma once

#include <string>

#include "pcscreen/session.h"

namespace pcscreen::api {

enum class DumpKind { none, hex, text };

struct SessionArguments {
    SessionOptions options;
    bool headless = false;  // --keys was given
    DumpKind dump = DumpKind::none;
    std::string png;
    std::string error;  // one line; empty when the arguments are good
};

// --keys KEYS, --dump hex|text, --png FILE, --record FILE and --size COLSxROWS, each as
// "--name value" or "--name=value", each at most once, over the options given.
SessionArguments parseSessionArguments(int argc, const char* const* argv,
                                       const SessionOptions& options);

}  // namespace pcscreen::api
