// A colour-string workbench on pcscreen: type a colour string ("W+/B", "GR+/R", "N/BG") and see
// the attribute ATOATTR makes of it, and a sample box in it with its title; the arrow keys move
// the box's drop shadow through the eight directions around it. Esc leaves.
//
//   workbench                        in the terminal, at its size, resized at will
//   workbench --keys KEYS [--hex]    headless on an 80x25 screen, typing KEYS (steps as in
//                                    `pcscreen demo --help`), then prints the screen as text
//                                    (or hex) and the last attribute
#include <pcscreen/calls.h>
#include <pcscreen/pcscreen.h>
#include <pcscreen/session.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

namespace {

using namespace pcscreen;

constexpr std::size_t longestColours = 20;

// The eight shadow directions as the numeric keypad lays them out, 5 the box itself.
const char* const directionNames[] = {"", "below left", "below",      "below right", "left",
                                      "", "right",      "above left", "above",       "above right"};

class Workbench {
public:
    // False once the person leaves.
    bool onKey(int16_t key);
    void draw();
    int16_t attribute() const { return attribute_; }

private:
    void moveShadow(int rowStep, int columnStep);

    std::string colours_ = "W+/B";
    int16_t attribute_ = 0;
    int16_t direction_ = shadow::belowRight;
};

bool Workbench::onKey(int16_t key) {
    switch (key) {
    case key::esc:
        return false;
    case key::up:
        moveShadow(-1, 0);
        break;
    case key::down:
        moveShadow(1, 0);
        break;
    case key::left:
        moveShadow(0, -1);
        break;
    case key::right:
        moveShadow(0, 1);
        break;
    case key::backspace:
        if (!colours_.empty()) {
            colours_.pop_back();
        }
        break;
    default:
        if (key >= ' ' && key < 127 && colours_.size() < longestColours) {
            colours_ += static_cast<char>(key);
        }
        break;
    }
    draw();
    return true;
}

// One step across the keypad's rows (7 8 9 at the top) and columns, over the middle.
void Workbench::moveShadow(int rowStep, int columnStep) {
    int row = 2 - (direction_ - 1) / 3;  // 0 top
    int column = (direction_ - 1) % 3;
    for (int step = 0; step < 2; ++step) {
        row += rowStep;
        column += columnStep;
        if (row < 0 || row > 2 || column < 0 || column > 2) {
            return;  // at the edge: it stays
        }
        if (row != 1 || column != 1) {
            direction_ = static_cast<int16_t>((2 - row) * 3 + column + 1);
            return;
        }
    }
}

void Workbench::draw() {
    attribute_ = asInteger(call("ATOATTR", {colours_}));
    const ScreenGeometry g = screenGeometry();
    const int16_t plain = colourToAttribute("W/N");
    const int16_t bar = colourToAttribute("N/W");
    MousePointerHidden hidden;
    fillScreen(plain, " ");
    writeField(0, 0, " Colour-string workbench", bar, g.columns, 0, 1);

    char line[96];
    std::snprintf(line, sizeof line, "Colour string: %-20s", colours_.c_str());
    writeText(2, 2, line, plain);
    std::snprintf(line, sizeof line, "ATOATTR gives %3d (%02Xh)   shadow %d, %s", attribute_,
                  attribute_, direction_, directionNames[direction_]);
    writeText(3, 2, line, plain);

    const int16_t top = g.rows / 2 - 3, left = g.columns / 2 - 16;
    setBoxTitle(" Sample ", 1, attribute_);
    setShadowType(direction_, 0x08, keepCharacters);
    drawBox(top, left, top + 7, left + 32, singleFrameFilled, attribute_);
    writeText(top + 3, left + 4, "The quick brown fox jumps", attribute_);
    writeText(top + 4, left + 4, "over the lazy dog.", attribute_);
    writeField(g.maxRow, 0, " Type a colour  Backspace Erase  \x18\x19\x1B\x1A Shadow  Esc Leave",
               bar, g.columns, 0, 1);
    setCursor(2, static_cast<int16_t>(17 + colours_.size()));
}

int run(Session& session, Workbench& bench) {
    bench.draw();
    if (mousePresent() != 0) {
        showMouseCursor();  // once the screen under it is drawn; draw() hides it while it draws
    }
    for (;;) {
        switch (session.poll()) {
        case SessionEvent::finished:
            return 0;
        case SessionEvent::resized:
            bench.draw();
            break;
        case SessionEvent::none:
            break;
        }
        const int16_t key = readKeyPass().key;
        if (key != 0 && !bench.onKey(key)) {
            hideMouseCursor();
            fillScreen(-2, " ");
            setCursor(0, 0);
            return 0;
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    SessionOptions options;
    bool headless = false;
    bool hex = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--keys") == 0 && i + 1 < argc) {
            options.keys = argv[++i];
            headless = true;
        } else if (std::strcmp(argv[i], "--hex") == 0) {
            hex = true;
        } else {
            std::fprintf(stderr, "usage: workbench [--keys KEYS [--hex]]\n");
            return 2;
        }
    }
    std::string error;
    const std::unique_ptr<Session> session =
        headless ? Session::headless(options, error) : Session::onTerminal(options, error);
    if (!session) {
        std::fprintf(stderr, "workbench: %s\n", error.c_str());
        return 2;
    }
    Workbench bench;
    const int status = run(*session, bench);
    if (headless) {
        std::fputs((hex ? session->hexDump() : session->textDump()).c_str(), stdout);
        std::printf("attribute %d\n", bench.attribute());
    }
    return status;
}
