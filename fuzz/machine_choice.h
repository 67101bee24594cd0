// A machine configuration chosen by the fuzzer's bytes: every adapter, 40/80/132 columns,
// 25/43/50 rows, pages 0-3 where the page fits, monochrome or colour equipment, and each kind
// of mouse driver.
#pragma once

#include "fuzz_bytes.h"
#include "platform/virtual_pc/virtual_pc.h"

namespace pcscreen::fuzz {

inline vpc::Config chooseMachine(FuzzBytes& in) {
    static const vpc::Adapter adapters[] = {
        vpc::Adapter::vga, vpc::Adapter::mcga, vpc::Adapter::ega,    vpc::Adapter::cga,
        vpc::Adapter::mda, vpc::Adapter::pgc,  vpc::Adapter::unknown};
    static const uint16_t columns[] = {40, 80, 132};
    static const uint16_t rows[] = {25, 43, 50};
    static const vpc::MouseDriver mice[] = {vpc::MouseDriver::installed, vpc::MouseDriver::absent,
                                            vpc::MouseDriver::iretVector};
    vpc::Config c;
    const uint8_t shape = in.byte();
    c.adapter = adapters[shape % 7];
    c.columns = columns[(shape / 7) % 3];
    c.rows = rows[(shape / 21) % 3];
    const uint8_t more = in.byte();
    c.page = more % 4;
    switch ((more / 4) % 3) {
    case 0:
        break;  // the adapter's own equipment word
    case 1:
        c.monochrome = true;
        break;
    default:
        c.monochrome = false;
        break;
    }
    c.mouse = mice[(more / 12) % 3];
    c.mouseButtonsDown = (more / 36) % 8;
    c.mouseX = in.word();
    c.mouseY = in.word();
    // The highest page that fits: page 0 always does.
    while (!vpc::validate(c).empty()) {
        --c.page;
    }
    return c;
}

}  // namespace pcscreen::fuzz
