// `pcscreen demo --on dosbox[:MACHINE] --keys KEYS`: DEMO.COM, the demo's application code built
// for real mode, runs under DOSBox on the machine's own BIOS, DOS and mouse driver, and types the
// key steps in as the virtual PC's run does; the screen it left then goes into a virtual PC, whose
// dumps print exactly as after `pcscreen demo --keys KEYS`.
#include "host/cli/demo_on_dosbox.h"

#include <iostream>

#include "host/api/key_script.h"
#include "host/api/screen_dumps.h"
#include "host/cli/exit_status.h"
#include "host/cli/final_output.h"
#include "host/cli/scripted_start.h"
#include "host/cli/shown_text.h"
#include "host/dosbox/demo_run.h"
#include "host/dosbox/dosbox_target.h"
#include "host/dosbox/key_steps_file.h"
#include "host/dosbox/machine_image.h"
#include "host/png/screenshot.h"
#include "host/runtime/process_exit.h"
#include "platform/virtual_pc/virtual_pc.h"

namespace pcscreen::cli {

namespace {

int fail(const std::string& message) {
    std::cerr << "pcscreen: demo: " << shownText(message) << '\n';
    return exitFailure;
}

}  // namespace

int demoOnDosbox(const DemoCommandLine& line) {
    const std::string& on = *line.on;
    std::optional<vpc::Adapter> adapter = vpc::Adapter::vga;
    if (on != "dosbox") {
        const std::string prefix = "dosbox:";
        adapter = on.starts_with(prefix) ? dosbox::adapterOfTarget(on.substr(prefix.size()))
                                         : std::nullopt;
        if (!adapter) {
            return fail("--on: '" + shownText(on) +
                        "' is not dosbox, dosbox:vga, dosbox:ega, dosbox:cga or dosbox:mda");
        }
    }
    if (!line.keys) {
        return fail(
            "--on dosbox needs --keys (DOSBox's own window runs DEMO.COM: "
            "dosbox build/dos/DEMO.COM)");
    }
    if (line.record) {
        return fail("--record cannot be honoured on DOSBox: it records a terminal's frames");
    }
    std::vector<api::KeyStep> steps;
    if (const std::string error = api::parseKeyScript(*line.keys, steps); !error.empty()) {
        return fail(error);
    }
    const dosbox::KeyStepsFile file = dosbox::makeKeyStepsFile(steps, scriptedStartTicks);
    if (!file.refusal.empty()) {
        return fail("--on dosbox: " + file.refusal);
    }
    std::string error;
    const std::optional<dosbox::PlayerReport> report = dosbox::runDemo(
        *dosbox::dosboxMachine(*adapter), file.bytes, line.data.value_or("."), error);
    if (!report) {
        return fail("--on dosbox: " + error);
    }
    vpc::Config config;
    config.adapter = *adapter;
    vpc::VirtualPC pc(config);
    if (const std::string imageError = dosbox::loadMachineImage(*report, pc); !imageError.empty()) {
        return fail("--on dosbox: " + imageError);
    }
    for (const DumpKind kind : line.dumps) {
        std::cout << (kind == DumpKind::hex ? api::hexDump(pc) : api::textDump(pc));
    }
    std::cout.flush();
    const int pictures = savePictures(
        line.pngs, [&pc](const std::string& path) { return png::saveScreenshot(pc, path); });
    return report->aborted ? runtime::abortExitStatus : pictures;
}

}  // namespace pcscreen::cli
