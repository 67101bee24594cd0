// The smallest pcscreen program: a titled box with a shadow in the middle of the screen, until a
// key; `hello --keys x --dump text` runs it headless and prints the screen.
#include <pcscreen/run.h>
#include <pcscreen/session.h>

#include <cstdio>

int main(int argc, char** argv) {
    using namespace pcscreen;
    std::string error;
    const auto session = Session::fromArguments(argc, argv, {}, error);
    if (session) {
        Tool hello;
        hello.draw = [](void*) {  // at the start, and laid out anew after a resize
            const ScreenGeometry g = screenGeometry();
            const int16_t row = g.maxRow / 2, column = g.maxCol / 2;
            fillScreen(colourToAttribute("B/N"), "\xB1");
            setBoxTitle(" Hello ", 1, colourToAttribute("GR+/B"));
            drawBox(row - 2, column - 16, row + 2, column + 16, doubleFrameFilled,
                    colourToAttribute("W+/B"));
            writeText(row, column - 11, "Press any key to leave", colourToAttribute("W+/B"));
        };
        hello.step = [](void*, const Event& e) {
            return StepResult{e.kind == EventKind::key ? StepOutcome::finished
                                                       : StepOutcome::ignored};
        };
        StandardInput input;
        run(hello, standardInput(input));
        error = session->finish();  // the recording, dump and picture, written whole or not
    }
    if (!error.empty()) {
        std::fprintf(stderr, "hello: %s\n", error.c_str());
    }
    return error.empty() ? 0 : 2;
}
