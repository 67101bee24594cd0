// What the abort key's exit, which ends the process without coming back to the command, still
// owes the user: the recording settled, the dumps and pictures asked for.
#pragma once

#include <functional>

namespace pcscreen::cli {

// While one lives, the abort key's exit runs owed first; the exit status stays the abort key's.
class OwedAtAbort {
public:
    explicit OwedAtAbort(std::function<void()> owed);
    ~OwedAtAbort();
    OwedAtAbort(const OwedAtAbort&) = delete;
    OwedAtAbort& operator=(const OwedAtAbort&) = delete;
};

}  // namespace pcscreen::cli
