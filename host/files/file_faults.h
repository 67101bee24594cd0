// Faults in the host's file calls (platform/files.h), for the tests of what a failure leaves on
// disk. Every call counts, the first after setFileFaults being call 1.
#pragma once

namespace pcscreen::files {

enum class FaultKind {
    none,
    alone,      // call `call` fails and every other one succeeds
    fromThere,  // call `call` and every one after it fail, as if the process had stopped
};

// The calls, as the log of calls names them.
enum class FileCall {
    open,
    create,
    read,
    write,
    resize,
    size,
    sync,
    close,
    time,
    rename,
    remove,
    find,
    lock,
    unlock,
};

// A write that fails writes half of its bytes first, as a write cut short does.
void setFileFaults(FaultKind kind, long call);
// The file calls made since setFileFaults, and what call n (from 1) was.
long fileCallsMade();
FileCall fileCallMade(long n);

}  // namespace pcscreen::files
