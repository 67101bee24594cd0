/*
 * Translates a machine configuration into a DOSBox machine name and a byte list of setup steps, or
 * into a refusal naming the first setting DOSBox cannot reproduce. planSetup makes all its checks
 * before it writes a step, so a refused plan has none. Its helpers choose the video mode and sort
 * the row-count steps into those needed before the mode set and those needed after it.
 */
#include "host/dosbox/dosbox_target.h"

#include "dos/runner/call_list.h"

namespace pcscreen::dosbox {

namespace {

using dos::Step;
using vpc::Adapter;

void put(std::vector<uint8_t>& out, Step step) {
    out.push_back(static_cast<uint8_t>(step));
}

void putWord(std::vector<uint8_t>& out, uint16_t word) {
    out.push_back(static_cast<uint8_t>(word));
    out.push_back(static_cast<uint8_t>(word >> 8));
}

std::string name(Adapter adapter) {
    return vpc::adapterName(adapter);
}

// The text mode that gives the requested columns on this machine, or a refusal.
std::string textMode(const vpc::Config& c, uint8_t& mode) {
    if (c.adapter == Adapter::mda) {
        if (c.columns != 80) {
            return "DOSBox's hercules machine has only 80 columns";
        }
        // Mode 7 is the BIOS's 80-column monochrome text mode; 3 and 1 below are the colour modes
        // for 80 and 40 columns.
        mode = 7;
    } else if (c.columns == 80 || c.columns == 40) {
        mode = c.columns == 80 ? 3 : 1;
    } else {
        return "DOSBox sets 80 or 40 columns through the video BIOS, not " +
               std::to_string(c.columns);
    }
    // A mode asked for explicitly must be the one chosen here: 80 columns on cga gives mode 3, so
    // a request for mode 2 is refused.
    if (c.mode && *c.mode != mode) {
        return "DOSBox's " + name(c.adapter) + " machine runs mode " + std::to_string(mode) +
               " for " + std::to_string(c.columns) + " columns, not mode " +
               std::to_string(*c.mode);
    }
    return "";
}

// Fills before and after with the steps around the mode set. Both stay empty for 25 rows, which
// the mode set gives by itself.
std::string rowSteps(const vpc::Config& c, std::vector<uint8_t>& before,
                     std::vector<uint8_t>& after) {
    if (c.rows == 25) {
        return "";
    }
    // VGA text has 400 scan lines, and 400 / 8 gives 50 rows of the 8-line font.
    if (c.rows == 50 && c.adapter == Adapter::vga) {
        put(after, Step::font8x8);
        return "";
    }
    if (c.rows == 43 && (c.adapter == Adapter::vga || c.adapter == Adapter::ega)) {
        // 350 lines / 8 gives 43 full rows. EGA text already has 350 lines, but VGA must be
        // switched from 400, and that choice takes effect only at the next mode set.
        if (c.adapter == Adapter::vga) {
            put(before, Step::scanLines350);
        }
        put(after, Step::font8x8);
        return "";
    }
    return "DOSBox's " + name(c.adapter) + " machine cannot show " + std::to_string(c.rows) +
           " rows (25, 43 on ega and vga, 50 on vga)";
}

}  // namespace

std::optional<std::string> dosboxMachine(Adapter adapter) {
    switch (adapter) {
    case Adapter::vga:
        return "vgaonly";
    case Adapter::ega:
        return "ega";
    case Adapter::cga:
        return "cga";
    case Adapter::mda:
        return "hercules";
    default:
        return std::nullopt;
    }
}

// A known adapter name that DOSBox has no machine for gives nullopt, just like an unknown name.
std::optional<Adapter> adapterOfTarget(const std::string& target) {
    const std::optional<Adapter> adapter = vpc::adapterFromName(target);
    if (adapter && dosboxMachine(*adapter)) {
        return adapter;
    }
    return std::nullopt;
}

SetupPlan planSetup(const vpc::Config& c) {
    SetupPlan plan;
    const std::optional<std::string> machine = dosboxMachine(c.adapter);
    if (!machine) {
        plan.refusal = "DOSBox has no " + name(c.adapter) + " machine (vga, ega, cga, mda)";
        return plan;
    }
    plan.machine = *machine;
    if (c.displayCode) {
        plan.refusal = "--dcc cannot be honoured: DOSBox's video BIOS gives its own display code";
        return plan;
    }
    const bool mdaMachine = c.adapter == Adapter::mda;
    // An unset option passes; a set one must agree with the machine, so monochrome is accepted
    // only on mda and colour only on the others.
    if (c.monochrome && *c.monochrome != mdaMachine) {
        plan.refusal = std::string(mdaMachine ? "--colour" : "--mono") +
                       " cannot be honoured: DOSBox's " + name(c.adapter) +
                       " machine sets its own equipment word";
        return plan;
    }
    if (mdaMachine && c.page != 0) {
        plan.refusal = "DOSBox's hercules machine has only page 0 in text mode";
        return plan;
    }
    // The CGA's 16 KB holds four 80-column pages of 4 KB each; at 40 columns a page takes half of
    // that.
    if (c.adapter == Adapter::cga && c.columns == 80 && c.page > 3) {
        plan.refusal = "DOSBox's cga machine has pages 0 to 3 at 80 columns";
        return plan;
    }
    if (c.mouseButtonsDown != 0) {
        plan.refusal =
            "--mouse with buttons down cannot be honoured: DOSBox's mouse driver "
            "takes no button state from a program";
        return plan;
    }
    if (c.mouseX > 639 || c.mouseY > 199) {
        plan.refusal =
            "--mouse: DOSBox's mouse driver keeps the pointer inside x 0-639, y 0-199 "
            "in text modes";
        return plan;
    }
    // Below 8 both divisions give column 0. At x = 8 they part: 8/8 is column 1, but 8/16 is still
    // 0.
    if (c.columns == 40 && c.mouseX >= 8) {
        plan.refusal =
            "--mouse with --cols 40: DOSBox's driver draws the pointer at column x/8, "
            "a real driver at x/16; use an x below 8";
        return plan;
    }
    uint8_t mode = 0;
    if (std::string why = textMode(c, mode); !why.empty()) {
        plan.refusal = why;
        return plan;
    }
    std::vector<uint8_t> before;
    std::vector<uint8_t> after;
    if (std::string why = rowSteps(c, before, after); !why.empty()) {
        plan.refusal = why;
        return plan;
    }
    if (c.rows != 25 && c.page != 0) {
        plan.refusal = "DOSBox's page layout differs beyond 25 rows: use --page 0 with --rows";
        return plan;
    }

    // The order matters from here on. The mode set reloads the default font and returns to page 0,
    // so the 8x8 font and the page selection have to follow it.
    std::vector<uint8_t>& s = plan.steps;
    s.insert(s.end(), before.begin(), before.end());
    put(s, Step::setMode);
    s.push_back(mode);
    s.insert(s.end(), after.begin(), after.end());
    if (c.page != 0) {
        put(s, Step::selectPage);
        s.push_back(c.page);
    }
    // Emptied first, so that the buffer holds just the configured keys, in their order.
    put(s, Step::resetKeyBuffer);
    for (uint16_t key : c.keys) {
        put(s, Step::typeKey);
        putWord(s, key);
    }
    switch (c.mouse) {
    case vpc::MouseDriver::installed:
        put(s, Step::mousePosition);
        putWord(s, c.mouseX);
        putWord(s, c.mouseY);
        break;
    case vpc::MouseDriver::absent:
        put(s, Step::mouseVectorNull);
        break;
    case vpc::MouseDriver::iretVector:
        put(s, Step::mouseVectorIret);
        break;
    }
    put(s, Step::ticks);
    // Low word first: 0x00012345 goes out as 0x2345, then 0x0001.
    putWord(s, static_cast<uint16_t>(c.ticks));
    putWord(s, static_cast<uint16_t>(c.ticks >> 16));
    // Pokes come last so that the steps above cannot overwrite them; where two overlap, the later
    // one wins.
    for (const vpc::MemoryPoke& poke : c.pokes) {
        put(s, poke.word ? Step::pokeWord : Step::pokeByte);
        putWord(s, poke.segment);
        putWord(s, poke.offset);
        if (poke.word) {
            putWord(s, poke.value);
        } else {
            s.push_back(static_cast<uint8_t>(poke.value));
        }
    }
    return plan;
}

}  // namespace pcscreen::dosbox
