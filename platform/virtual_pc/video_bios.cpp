// The virtual PC's video BIOS: cursor positions, the video mode and the adapter's identification.
#include "platform/virtual_pc/virtual_pc.h"

#include "platform/bios_data.h"
#include "platform/virtual_pc/adapter_traits.h"

namespace pcscreen::vpc {

using platform::Registers;

// AH picks the service. Everything is kept in the BIOS data area instead of in the machine, so a
// program that writes those words directly sees its own values returned here. An unknown function
// leaves the registers as they came.
void VirtualPC::video(Registers& r) {
    const uint16_t d = bios::dataSegment;
    const AdapterTraits& t = traits(config_.adapter);
    switch (r.ah()) {
    case bios::int10::setCursorShape:
        setWord(d, bios::cursorShape, r.cx);
        break;
    case bios::int10::setCursorPosition: {
        // The data area has a cursor word for eight pages, so the number wraps: page 9 uses page
        // 1's word, at offset 2.
        const uint8_t page = r.bh() & 7;
        setWord(d, static_cast<uint16_t>(bios::cursorPositions + 2 * page), r.dx);
        break;
    }
    case bios::int10::readCursorPosition: {  // and the cursor's shape
        const uint8_t page = r.bh() & 7;
        r.dx = wordAt(d, static_cast<uint16_t>(bios::cursorPositions + 2 * page));
        r.cx = wordAt(d, bios::cursorShape);
        break;
    }
    case bios::int10::getVideoMode:
        // AH takes the columns and AL the mode: 80 columns in mode 3 give 5003h.
        r.ax = platform::makeWord(static_cast<uint8_t>(wordAt(d, bios::screenColumns)),
                                  byteAt(d, bios::videoModeByte));
        // Only BH is an answer; BL goes back unchanged.
        r.bx = static_cast<uint16_t>((byteAt(d, bios::activePage) << 8) | r.bl());
        break;
    case bios::int10::alternateSelect:
        // An adapter without this information leaves BX and CX untouched, which is how a caller
        // can tell that nothing answered.
        if (r.bl() == bios::int10::egaInformation && t.egaInfo) {
            r.bx = platform::makeWord(isMonochrome(config_) ? 1 : 0, 0x03);
            r.cx = 0x0009;
        }
        break;
    case bios::int10::displayCombination: {
        if (r.al() != 0x00) {
            break;
        }
        // A configured code is reported as it stands; the step down for a monochrome display
        // applies only to the adapter's own code, so that 8 becomes 7.
        std::optional<uint8_t> code = config_.displayCode;
        if (!code && t.displayCode) {
            // A VGA or MCGA driving a monochrome display reports the code one below.
            code = static_cast<uint8_t>(*t.displayCode -
                                        (isMonochrome(config_) && config_.adapter != Adapter::pgc));
        }
        if (code) {
            // AL repeating the function number tells the caller that the call is supported. With
            // no code at all, AX and BX stay as they were.
            r.ax = static_cast<uint16_t>((r.ax & 0xFF00) | bios::int10::displayCombination);
            r.bx = *code;
        }
        break;
    }
    default:
        break;
    }
}

void VirtualPC::setTextGeometry(uint16_t rows, uint16_t columns) {
    const uint16_t d = bios::dataSegment;
    const auto bytes = static_cast<uint32_t>(2u * rows * columns);
    setWord(d, bios::screenColumns, columns);
    setByte(d, bios::screenRowsMinusOne, static_cast<uint8_t>(rows - 1));
    // Rounded up to 2 KiB: 50 rows of 80 take 8000 bytes and get a page of 8192.
    setWord(d, bios::pageSize, static_cast<uint16_t>((bytes + 0x7FFu) & ~0x7FFu));
    setWord(d, bios::pageOffset, 0);
    setByte(d, bios::activePage, 0);
    // A driver hooks the mode set and takes its range from the new mode.
    takeMouseRange();
}

uint8_t VirtualPC::cursorRow(uint8_t page) const {
    // The word is stored as DX came, column in the low byte and row in the high one, hence the 1
    // added for the row.
    return byteAt(bios::dataSegment,
                  static_cast<uint16_t>(bios::cursorPositions + 2 * (page & 7) + 1));
}

uint8_t VirtualPC::cursorCol(uint8_t page) const {
    return byteAt(bios::dataSegment, static_cast<uint16_t>(bios::cursorPositions + 2 * (page & 7)));
}

}  // namespace pcscreen::vpc
