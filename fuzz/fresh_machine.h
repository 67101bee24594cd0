// The fuzzers' one virtual PC, made fresh for each input by a reset that restores only what the
// last input changed. It is reset once more when the input is done, so that every input frees
// what it allocated: libFuzzer runs an input that leaves more allocations than it freed again,
// looking for a leak.
#pragma once

#include "platform/virtual_pc/virtual_pc.h"

namespace pcscreen::fuzz {

class FreshMachine {
public:
    explicit FreshMachine(const vpc::Config& config) { machine().reset(config); }
    ~FreshMachine() { machine().reset(); }
    FreshMachine(const FreshMachine&) = delete;
    FreshMachine& operator=(const FreshMachine&) = delete;

    vpc::VirtualPC& operator*() const { return machine(); }

private:
    static vpc::VirtualPC& machine() {
        static vpc::VirtualPC pc;
        return pc;
    }
};

}  // namespace pcscreen::fuzz
