#include "include/pcscreen/progress.h"

#include "include/pcscreen/key_codes.h"
#include "include/pcscreen/pcscreen.h"
#include "include/pcscreen/regions.h"
#include "include/pcscreen/text.h"

namespace pcscreen {

namespace {

constexpr int16_t boxRows = 6;
constexpr uint8_t fullBlock = 0xDB;
constexpr uint8_t lightShade = 0xB0;

void layOut(ProgressDisplay& p) {
    const ScreenGeometry g = screenGeometry();
    const int16_t width =
        p.width <= 0 || p.width > g.columns - 4 ? static_cast<int16_t>(g.columns - 4) : p.width;
    p.top = static_cast<int16_t>((g.rows - boxRows) / 2);
    p.left = static_cast<int16_t>((g.columns - width) / 2);
    p.bottom = static_cast<int16_t>(p.top + boxRows - 1);
    p.right = static_cast<int16_t>(p.left + width - 1);
    // Room for a shadow on whichever side boxes cast it now.
    p.layer.top = static_cast<int16_t>(p.top - 1);
    p.layer.left = static_cast<int16_t>(p.left - 2);
    p.layer.bottom = static_cast<int16_t>(p.bottom + 1);
    p.layer.right = static_cast<int16_t>(p.right + 2);
}

void draw(void* context) {
    ProgressDisplay& p = *static_cast<ProgressDisplay*>(context);
    layOut(p);
    const MousePointerHidden hidden;
    drawTitledBox(p.top, p.left, p.bottom, p.right, p.title, p.attribute);
    const auto inside = static_cast<int16_t>(p.right - p.left - 3);
    if (inside <= 0) {
        return;
    }
    const auto column = static_cast<int16_t>(p.left + 2);
    writeField(static_cast<int16_t>(p.top + 1), column, p.text, p.attribute, inside, 0, 1);
    char bar[256];
    const uint16_t cells = inside < 255 ? static_cast<uint16_t>(inside) : uint16_t{255};
    // Both scaled below 65536 first, so that the product fits 32 bits.
    uint32_t done = p.total != 0 && p.done > p.total ? p.total : p.done;
    uint32_t total = p.total;
    while (total > 0xFFFFu) {
        total >>= 1;
        done >>= 1;
    }
    const uint32_t filled = total == 0 ? 0 : done * cells / total;
    for (uint16_t i = 0; i < cells; ++i) {
        bar[i] = static_cast<char>(i < filled ? fullBlock : lightShade);
    }
    bar[cells] = '\0';
    writeField(static_cast<int16_t>(p.top + 2), column, bar, p.attribute, inside, 0, 1);
    char count[48];
    TextBuilder text(count, sizeof count);
    text.addNumber(static_cast<int32_t>(p.done));
    if (p.total != 0) {
        text.add(" of ").addNumber(static_cast<int32_t>(p.total));
    }
    text.add("   Esc stops");
    writeField(static_cast<int16_t>(p.top + 3), column, count, p.attribute, inside, 0, 1);
}

}  // namespace

uint16_t progressCells(const ProgressDisplay& progress) {
    ProgressDisplay p;
    p.width = progress.width;
    layOut(p);
    return regionCells(p.layer.top, p.layer.left, p.layer.bottom, p.layer.right);
}

int16_t openProgress(ProgressDisplay& progress) {
    progress.layer.draw = draw;
    progress.layer.context = &progress;
    progress.layer.buffer = progress.buffer;
    progress.layer.bufferCells = progress.bufferCells;
    layOut(progress);
    return pushLayer(progress.layer);
}

bool showProgress(ProgressDisplay& progress, uint32_t done, uint32_t total,
                  const InputSource& input) {
    progress.done = done;
    progress.total = total;
    for (Event event = nextEvent(input); event.kind != EventKind::none; event = nextEvent(input)) {
        if (event.kind == EventKind::stop ||
            (event.kind == EventKind::key && event.key == key::esc)) {
            return false;
        }
        if (event.kind == EventKind::resize) {
            redrawLayers();
        }
    }
    if (progress.layer.pushed) {
        draw(&progress);
    }
    return true;
}

void closeProgress(ProgressDisplay& progress) {
    popLayer(progress.layer);
}

}  // namespace pcscreen
