// Sequences of script function calls on a machine that the input chooses. Every function of the
// symbol table is a candidate, so new functions are fuzzed as they are added. Parameters come
// in any number and type: NIL, numbers over the whole 16-bit range and far beyond it, strings of
// any bytes from 0 to 300 long, logicals; now and then the BIOS data area's geometry disagrees
// with the machine. After each call the machine must show no store outside
// text video memory and the keyboard buffer words, interrupts enabled, and a video state that is
// initialised once the screen has been touched. Strings reach the library in buffers of their
// exact size, so AddressSanitizer sees a read past a terminating zero.
#include <stddef.h>
#include <stdint.h>

#include <cmath>
#include <limits>
#include <vector>

#include "core/binding/script_functions.h"
#include "fresh_machine.h"
#include "fuzz_bytes.h"
#include "host/runtime/call_parameters.h"
#include "host/runtime/value.h"
#include "library_records.h"
#include "machine_choice.h"
#include "platform/bios_data.h"
#include "platform/virtual_pc/virtual_pc.h"
#include "require.h"

namespace pcscreen::fuzz {
namespace {

using runtime::Value;

constexpr size_t mostCalls = 48;
constexpr unsigned mostParameters = 10;
constexpr size_t longestString = 300;

size_t symbolCount() {
    size_t n = 0;
    while (binding::scriptSymbols[n].name != nullptr) {
        ++n;
    }
    return n;
}

double number(FuzzBytes& in) {
    static const double beyond[] = {
        65535,
        65536,
        65537,
        -32769,
        100000,
        -100000,
        1e10,
        -1e10,
        1e300,
        -1e300,
        0.5,
        -0.5,
        -0.9,
        32767.9,
        65536.5,
        std::numeric_limits<double>::infinity(),
        -std::numeric_limits<double>::infinity(),
        std::numeric_limits<double>::quiet_NaN(),
        std::numeric_limits<double>::denorm_min(),
        4294967296.0 + 7,
    };
    switch (in.byte() % 4) {
    case 0:
        return static_cast<int16_t>(in.word());
    case 1:
        return static_cast<int8_t>(in.byte());  // near the screen and its edges
    case 2:
        return static_cast<int32_t>(in.dword());
    default:
        return beyond[in.byte() % (sizeof beyond / sizeof beyond[0])];
    }
}

Value parameter(FuzzBytes& in) {
    switch (in.byte() % 4) {
    case 0:
        return runtime::Nil{};
    case 1:
        return number(in);
    case 2: {
        // Mostly short strings, which are the ones shorter than what a routine reads.
        const uint8_t size = in.byte();
        const size_t length = size < 192 ? size % 12 : in.word() % (longestString + 1);
        return in.bytes(length);
    }
    default:
        return (in.byte() & 1) != 0;
    }
}

// Whether the call reached the screen: video memory or the video services.
bool touchedScreen(const vpc::VirtualPC& pc) {
    for (const vpc::AccessRecord& r : pc.log()) {
        const bool memory = r.kind == vpc::Access::readByte || r.kind == vpc::Access::readWord ||
                            r.kind == vpc::Access::writeByte || r.kind == vpc::Access::writeWord;
        if (memory &&
            (r.segment == bios::colourTextSegment || r.segment == bios::monoTextSegment)) {
            return true;
        }
        if (r.kind == vpc::Access::interrupt && r.offset == bios::videoService) {
            return true;
        }
    }
    return false;
}

}  // namespace
}  // namespace pcscreen::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace pcscreen;
    using namespace pcscreen::fuzz;
    static const size_t symbols = symbolCount();
    FuzzBytes in(data, size);
    resetLibraryRecords();
    vpc::Config config = chooseMachine(in);
    // Now and then BIOS data that disagrees with the machine: rows, columns, page offset.
    if (in.byte() >= 224) {
        config.pokes = {{bios::dataSegment, bios::screenRowsMinusOne, in.byte(), false},
                        {bios::dataSegment, bios::screenColumns, in.word(), true},
                        {bios::dataSegment, bios::pageOffset, in.word(), true}};
    }
    const FreshMachine machine(config);
    vpc::VirtualPC& pc = *machine;
    pc.setLogging(true);
    bool screenTouched = false;
    for (size_t call = 0; call < mostCalls && !in.empty(); ++call) {
        const binding::ScriptSymbol& symbol = binding::scriptSymbols[in.byte() % symbols];
        std::vector<runtime::Value> parameters(in.byte() % (mostParameters + 1));
        for (runtime::Value& p : parameters) {
            p = parameter(in);
        }
        runtime::callScriptFunction(symbol.function, std::move(parameters));
        require(pc.strayStores().empty(), "no store outside text video memory and the key buffer");
        require(pc.interruptsEnabled(), "interrupts enabled after every call");
        if (!screenTouched && touchedScreen(pc)) {
            screenTouched = true;
            // From here on the property needs no log.
            pc.setLogging(false);
        }
        require(!screenTouched || videoState.initialised == 1,
                "video state initialised once the screen was touched");
        pc.clearLog();
    }
    return 0;
}
