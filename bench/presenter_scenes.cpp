#include "bench/presenter_scenes.h"

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/curses_cells.h"
#include "bench/demo_keystroke_scenes.h"
#include "bench/scene_measure.h"
#include "bench/scenes.h"
#include "host/screen/screen_snapshot.h"
#include "host/terminal/screen_painter.h"
#include "host/terminal/terminal_caps.h"
#include "platform/virtual_pc/virtual_pc.h"

namespace pcscreen::bench {

namespace {

constexpr const char* terminalType = "xterm-256color";

int ncursesScenes(const std::vector<Scene>& scenes) {
    if (std::setlocale(LC_ALL, "C.UTF-8") == nullptr) {
        std::fprintf(stderr, "pcscreen_bench: no C.UTF-8 locale for ncursesw\n");
        return 1;
    }
    setenv("TERM", terminalType, 1);
    setenv("LINES", "25", 1);
    setenv("COLUMNS", "80", 1);
    FILE* out = std::tmpfile();
    FILE* in = std::fopen("/dev/null", "r");
    SCREEN* screen = out != nullptr && in != nullptr ? newterm(terminalType, out, in) : nullptr;
    if (screen == nullptr) {
        std::fprintf(stderr, "pcscreen_bench: ncurses cannot open %s on a file\n", terminalType);
        return 1;
    }
    start_color();
    initAttributePairs();
    curs_set(0);
    leaveok(stdscr, TRUE);
    typeahead(-1);
    for (const Scene& scene : scenes) {
        for (int row = 0; row < sceneRows; ++row) {
            addCells(row, &scene.cells[row * sceneColumns], sceneColumns);
        }
        wnoutrefresh(stdscr);
        const long before = fileSize(out);
        const std::string name = std::string("scene/ncurses/") + scene.name;
        measure(
            name.c_str(), [](void*) { doupdate(); }, nullptr);
        std::printf("%c\tncurses\t%ld\n", scene.name, fileSize(out) - before);
    }
    const int status = ncursesKeystrokes(out);
    endwin();
    delscreen(screen);
    return status;
}

// The presenter's part of a frame: a snapshot of video memory and the output for it. The
// cursor is hidden, as ncurses is told to keep it hidden.
int pcscreenScenes(const std::vector<Scene>& scenes) {
    FILE* out = std::tmpfile();
    terminal::TerminalCaps caps;
    const std::string error =
        out != nullptr ? terminal::loadCaps(terminalType, fileno(out), caps) : "no temporary file";
    if (!error.empty()) {
        std::fprintf(stderr, "pcscreen_bench: %s\n", error.c_str());
        return 1;
    }
    vpc::VirtualPC pc;
    terminal::ScreenPainter painter(caps);
    struct Frame {
        const vpc::VirtualPC* pc;
        terminal::ScreenPainter* painter;
        std::string output;
    } frame{&pc, &painter, {}};
    for (const Scene& scene : scenes) {
        for (int i = 0; i < sceneRows * sceneColumns; ++i) {
            pc.setWord(pc.textSegment(), static_cast<uint16_t>(2 * i), scene.cells[i]);
        }
        const std::string name = std::string("scene/pcscreen/") + scene.name;
        measure(
            name.c_str(),
            [](void* context) {
                Frame& f = *static_cast<Frame*>(context);
                screen::ScreenSnapshot snapshot = screen::takeSnapshot(*f.pc);
                snapshot.cursorShown = false;
                f.output = f.painter->paint(snapshot, sceneRows, sceneColumns);
            },
            &frame);
        std::fwrite(frame.output.data(), 1, frame.output.size(), out);
        std::printf("%c\tpcscreen\t%zu\n", scene.name, frame.output.size());
    }
    std::fclose(out);
    return 0;
}

}  // namespace

int runPresenterScenes() {
    const std::vector<Scene> scenes = presenterScenes();
    // The presenter first: ncurses takes over the terminfo state when it opens its screen.
    int status = pcscreenScenes(scenes);
    if (status == 0) {
        status = pcscreenKeystrokes();
    }
    return status != 0 ? status : ncursesScenes(scenes);
}

}  // namespace pcscreen::bench
