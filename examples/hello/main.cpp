// The smallest pcscreen program: a titled box with a shadow in the middle of the terminal.
#include <pcscreen/pcscreen.h>
#include <pcscreen/session.h>

#include <cstdio>

int main() {
    using namespace pcscreen;
    std::string error;
    const auto session = Session::onTerminal({}, error);
    if (!session) {
        std::fprintf(stderr, "hello: %s\n", error.c_str());
        return 2;
    }
    for (SessionEvent event = SessionEvent::resized;; event = session->poll()) {
        if (event == SessionEvent::resized) {  // at the start, and when the terminal is resized
            const ScreenGeometry g = screenGeometry();
            const int16_t row = g.maxRow / 2, column = g.maxCol / 2;
            fillScreen(colourToAttribute("B/N"), "\xB1");
            setBoxTitle(" Hello ", 1, colourToAttribute("GR+/B"));
            drawBox(row - 2, column - 16, row + 2, column + 16, doubleFrameFilled,
                    colourToAttribute("W+/B"));
            writeText(row, column - 11, "Press any key to leave", colourToAttribute("W+/B"));
        }
        if (readKeyPass().key != 0) {
            return 0;
        }
    }
}
