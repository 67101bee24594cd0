// A program that never ends and never reads its keys: it draws a line, then counts for ever.
#include <pcscreen/pcscreen.h>

int main() {
    pcscreen::writeText(0, 0, "counting for ever", 0x07);
    volatile uint16_t count = 0;
    for (;;) {
        count = static_cast<uint16_t>(count + 1);
    }
}
