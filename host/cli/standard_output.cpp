#include "host/cli/standard_output.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

#include "host/cli/exit_status.h"

namespace pcscreen::cli {

int finishStandardOutput(int status) {
    std::cout.flush();
    errno = 0;
    const bool flushed = std::fflush(stdout) == 0;
    int reason = errno;
    if (flushed && std::ferror(stdout) == 0 && std::cout.good()) {
        return status;
    }
    // An earlier flush may have failed where this one found nothing to write, and its reason is
    // gone; a closed descriptor at least can still be told.
    if (reason == 0 && fcntl(STDOUT_FILENO, F_GETFL) < 0) {
        reason = errno;
    }
    std::cerr << "pcscreen: cannot write standard output"
              << (reason != 0 ? std::string(": ") + std::strerror(reason) : std::string()) << '\n';
    return exitOutputFailure;
}

}  // namespace pcscreen::cli
