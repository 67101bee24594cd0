// What the abort key's exit, which ends the process without coming back to the command, still
// owes the user: the recording settled, the dumps and pictures asked for.
#pragma once

#include <functional>

namespace pcscreen::cli {

// While one lives, the abort key's exit hides the mouse pointer, as a DOS program's exit does,
// and runs owed; the exit status stays the abort key's.
class OwedAtAbort {
public:
    explicit OwedAtAbort(std::function<void()> owed);
    ~OwedAtAbort();
    OwedAtAbort(const OwedAtAbort&) = delete;
    OwedAtAbort& operator=(const OwedAtAbort&) = delete;
};

}  // namespace pcscreen::cli
