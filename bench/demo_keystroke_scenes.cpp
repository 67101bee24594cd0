#include "bench/demo_keystroke_scenes.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "bench/scene_measure.h"
#include "demo/app/lettings_demo.h"
#include "host/screen/screen_mirror.h"
#include "host/terminal/screen_painter.h"
#include "host/terminal/terminal_caps.h"
#include "platform/virtual_pc/virtual_pc.h"

namespace pcscreen::bench {

namespace {

constexpr int rows = 25;
constexpr int columns = 80;

// Keystroke words as the BIOS stores them (scan code, character).
constexpr uint16_t keyDown = 0x5000;
constexpr uint16_t keyEnter = 0x1C0D;
constexpr uint16_t keyPageDown = 0x5100;

struct Keystroke {
    const char* scene;
    uint16_t key;
    std::vector<uint16_t> before;
    std::vector<uint16_t> after;
};

std::vector<Keystroke> keystrokes;

// Steps of the run, each taken where the demo waits for input (a read of its input gave nothing)
// with nothing waiting in the ring.
enum class Step { firstFrame, afterDown, browseFrame, afterPageDown, done };

class DemoDriver {
public:
    DemoDriver(vpc::VirtualPC& pc, terminal::ScreenPainter& painter, FILE* out)
        : pc_(pc), painter_(painter), out_(out) {}

    bool done() const { return step_ == Step::done; }

    void onWait() {
        if (!pc_.waitingKeys().empty() || step_ == Step::done) {
            return;
        }
        switch (step_) {
        case Step::firstFrame:
            frame();
            measureKey("e1", keyDown);
            step_ = Step::afterDown;
            break;
        case Step::afterDown:
            finishKey();
            pc_.typeKey(keyEnter);
            step_ = Step::browseFrame;
            break;
        case Step::browseFrame:
            frame();
            measureKey("e2", keyPageDown);
            step_ = Step::afterPageDown;
            break;
        case Step::afterPageDown:
            finishKey();
            step_ = Step::done;
            break;
        case Step::done:
            break;
        }
    }

private:
    size_t frame() {
        mirror_.update(pc_);
        const std::string output =
            painter_.paint(mirror_.screen(), mirror_.changed(), rows, columns);
        std::fwrite(output.data(), 1, output.size(), out_);
        last_ = mirror_.screen().cells;
        return output.size();
    }

    // The count starts as the key reaches the ring.
    void measureKey(const char* scene, uint16_t key) {
        keystrokes.push_back({scene, key, last_, {}});
        startCounting();
        pc_.typeKey(key);
    }

    // ... and stops once the frame that shows what the key did is written.
    void finishKey() {
        const size_t bytes = frame();
        Keystroke& k = keystrokes.back();
        stopCounting((std::string("scene/pcscreen/") + k.scene).c_str());
        k.after = last_;
        std::printf("%s\tpcscreen\t%zu\n", k.scene, bytes);
    }

    vpc::VirtualPC& pc_;
    screen::ScreenMirror mirror_;
    terminal::ScreenPainter& painter_;
    FILE* out_;
    Step step_ = Step::firstFrame;
    std::vector<uint16_t> last_;
};

// The demo's input: the standard one, the driver's step taken whenever it gives nothing, and the
// stop once both keystrokes are measured.
struct Driven {
    DemoDriver* driver;
    InputSource standard;
};

Event readDriven(void* context) {
    Driven& d = *static_cast<Driven*>(context);
    Event e;
    if (d.driver->done()) {
        e.kind = EventKind::stop;
        return e;
    }
    e = nextEvent(d.standard);
    if (e.kind == EventKind::none) {
        d.driver->onWait();
    }
    return e;
}

}  // namespace

int pcscreenKeystrokes(const terminal::TerminalCaps& caps) {
    FILE* out = std::tmpfile();
    if (out == nullptr) {
        std::fprintf(stderr, "pcscreen_bench: no temporary file\n");
        return 1;
    }
    // Off the access path, as a session runs the demo.
    vpc::VirtualPC pc;
    pc.setObserved(false);
    terminal::ScreenPainter painter(caps);
    DemoDriver driver(pc, painter, out);
    StandardInput standard;
    Driven driven{&driver, standardInput(standard)};
    const InputSource input{readDriven, &driven};
    demo::runLettingsDemo(&input);
    std::fclose(out);
    if (!driver.done()) {
        std::fprintf(stderr, "pcscreen_bench: the demo did not take both keystrokes\n");
        return 1;
    }
    return 0;
}

int ncursesKeystrokes(Side& ncurses, FILE* out) {
    for (const Keystroke& k : keystrokes) {
        ncurses.put(k.before);
        ncurses.present();
        const long before = fileSize(out);
        startCounting();
        ncurses.put(k.after);
        ncurses.present();
        stopCounting((std::string("scene/ncurses/") + k.scene).c_str());
        std::printf("%s\tncurses\t%ld\n", k.scene, fileSize(out) - before);
    }
    return 0;
}

}  // namespace pcscreen::bench
