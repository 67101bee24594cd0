// The same operations called by name through the script-callable functions, as an application
// calls them with values it holds: fresh call parameters per call over those values, the
// parameters fetched through the run time's parameter interface. The difference to pcscreen/...
// is the cost of that interface.
#include <string>
#include <vector>

#include "bench/machine_fixture.h"
#include "bench/operation.h"
#include "bench/workload.h"
#include "core/binding/script_functions.h"
#include "host/runtime/call_parameters.h"
#include "host/runtime/symbol_table.h"
#include "host/runtime/value.h"

namespace pcscreen::bench {

namespace {

using runtime::Value;

// Filled once by a setup, so that neither the lookup by name nor the building of strings falls
// within the counted runs.
struct Call {
    binding::ScriptFunction function = nullptr;
    std::vector<Value> parameters;
};

// Shared by every operation here, and each setup overwrites it: callByName does the job of
// whichever setup ran last.
Call call;

void prepare(const char* name, std::vector<Value> parameters) {
    call.function = runtime::SymbolTable::library().find(name);
    call.parameters = std::move(parameters);
}

void callByName() {
    runtime::callScriptFunction(call.function, call.parameters.data(), call.parameters.size());
}

std::string text(const char* characters) {
    return std::string(characters);
}

void startCls() {
    startMachine50();
    // 23 is 0x17, the attribute that the API's fill passes; script numbers are given as doubles.
    prepare("CLS", {23.0});
}

void startPrint() {
    startMachine25();
    prepare("PRINT", {10.0, 0.0, text(text80Characters), 31.0});
}

void startBox() {
    startMachine25();
    prepare("BOX", {0.0, 0.0, 24.0, 79.0, text(singleFrameFilled), 31.0});
}

void startShadowedBox() {
    startMachine25();
    // The shadow travels as the last three of nine parameters, where the API's job sets it
    // beforehand, so fetching them is part of each counted call.
    prepare("BOX", {double(box40Top), double(box40Left), double(box40Bottom), double(box40Right),
                    text(singleFrameFilled), 31.0, 3.0, 8.0, text("\xFF\xFF\x01")});
}

void startStrip() {
    startMachine25();
    // Called directly rather than through prepare, because call holds a single function and that
    // place belongs to MAKESHADOW, the one measured. This call therefore stays in the setup.
    runtime::callScriptFunction(runtime::SymbolTable::library().find("SHADOWTYPE"),
                                {2.0, 8.0, text("\xFF\xFF")});
    prepare("MAKESHADOW", {0.0, 0.0, 10.0, 79.0});
}

void startPrintField() {
    startMachine25();
    // The last parameter is one more than the fieldSkip that the API's field job passes.
    prepare("PRINT", {10.0, 0.0, text(fieldText), 31.0, double(fieldWidth), double(fieldSkip + 1)});
}

// The run function is callByName throughout, so an entry's setup alone decides what is drawn, and
// its cell count must match that setup: startCls takes the 50-row machine, hence 80 * 50.
const int registered[] = {
    registerOperation(
        {"binding/fill_4000", 80 * 50, callByName, startCls, stopMachine, currentScreen}),
    registerOperation({"binding/text_80", 80, callByName, startPrint, stopMachine, currentScreen}),
    registerOperation(
        {"binding/field_80", fieldWidth, callByName, startPrintField, stopMachine, currentScreen}),
    registerOperation(
        {"binding/box_filled_80x25", 80 * 25, callByName, startBox, stopMachine, currentScreen}),
    registerOperation({"binding/box_40x10_shadow", box40ShadowedCells, callByName, startShadowedBox,
                       stopMachine, currentScreen}),
    registerOperation(
        {"binding/shadow_strip_80", 80, callByName, startStrip, stopMachine, currentScreen}),
};

}  // namespace

}  // namespace pcscreen::bench
