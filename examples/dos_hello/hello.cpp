// A DOS program on pcscreen: a box on a blue desktop, until a key is pressed.
#include <pcscreen/pcscreen.h>

using namespace pcscreen;

int main() {
    fillScreen(colourToAttribute("W/B"), "\xB0");
    setBoxTitle(" Hello ", 1, colourToAttribute("GR+/R"));
    drawBox(8, 20, 14, 59, doubleFrameFilled, colourToAttribute("W+/R"));
    writeText(11, 27, "pcscreen on real-mode DOS", colourToAttribute("W+/R"));
    writeField(24, 0, " Press any key", colourToAttribute("N/W"), 80, 0, 1);
    setCursor(25, 0);  // parked below the screen: no cursor
    while (readKeyPass().key == 0) {
    }
    setCursor(24, 0);  // DOS's prompt comes back on the last line
    return 0;
}
