#include "bench/presenter_scenes.h"

#define NCURSES_WIDECHAR 1
#include <ncurses.h>
#include <sys/stat.h>
#include <valgrind/callgrind.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/scenes.h"
#include "platform/host/virtual_pc.h"
#include "platform/screen/screen_snapshot.h"
#include "platform/terminal/frame_writer.h"
#include "platform/terminal/terminal_caps.h"
#include "runtime/cp437.h"

namespace pcscreen::bench {

namespace {

constexpr const char* terminalType = "xterm-256color";

long fileSize(FILE* file) {
    std::fflush(file);
    struct stat st {};
    return fstat(fileno(file), &st) == 0 ? static_cast<long>(st.st_size) : -1;
}

// PC colour bits are 1 blue, 2 green, 4 red; ANSI ones 1 red, 2 green, 4 blue.
short ansiColour(unsigned pc) {
    return static_cast<short>(((pc & 1) << 2) | (pc & 2) | ((pc & 4) >> 2) | (pc & 8));
}

short pairOf(uint8_t attribute) {
    return static_cast<short>(1 + (attribute & 0x0F) * 8 + ((attribute >> 4) & 7));
}

void measure(const char* name, void (*frame)(void*), void* context) {
    CALLGRIND_TOGGLE_COLLECT;
    frame(context);
    CALLGRIND_TOGGLE_COLLECT;
    CALLGRIND_DUMP_STATS_AT(name);
}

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
    for (unsigned attribute = 0; attribute < 128; ++attribute) {
        init_pair(pairOf(static_cast<uint8_t>(attribute)), ansiColour(attribute & 0x0F),
                  ansiColour((attribute >> 4) & 7));
    }
    curs_set(0);
    leaveok(stdscr, TRUE);
    typeahead(-1);
    for (const Scene& scene : scenes) {
        for (int row = 0; row < sceneRows; ++row) {
            cchar_t line[sceneColumns];
            for (int column = 0; column < sceneColumns; ++column) {
                const uint16_t cell = scene.cells[row * sceneColumns + column];
                const wchar_t glyph[] = {static_cast<wchar_t>(runtime::cp437ToUnicode[cell & 0xFF]),
                                         0};
                setcchar(&line[column], glyph, (cell & 0x8000) != 0 ? A_BLINK : A_NORMAL,
                         pairOf(static_cast<uint8_t>(cell >> 8)), nullptr);
            }
            mvwadd_wchnstr(stdscr, row, 0, line, sceneColumns);
        }
        wnoutrefresh(stdscr);
        const long before = fileSize(out);
        const std::string name = std::string("scene/ncurses/") + scene.name;
        measure(name.c_str(), [](void*) { doupdate(); }, nullptr);
        std::printf("%c\tncurses\t%ld\n", scene.name, fileSize(out) - before);
    }
    endwin();
    delscreen(screen);
    return 0;
}

// The presenter's part of a frame: a snapshot of video memory and the output for it. The
// cursor is hidden, as ncurses is told to keep it hidden.
int pcscreenScenes(const std::vector<Scene>& scenes) {
    FILE* out = std::tmpfile();
    terminal::TerminalCaps caps;
    const std::string error = out != nullptr ? terminal::loadCaps(terminalType, fileno(out), caps)
                                             : "no temporary file";
    if (!error.empty()) {
        std::fprintf(stderr, "pcscreen_bench: %s\n", error.c_str());
        return 1;
    }
    vpc::VirtualPC pc;
    terminal::FrameWriter writer(caps);
    struct Frame {
        const vpc::VirtualPC* pc;
        terminal::FrameWriter* writer;
        std::string output;
    } frame{&pc, &writer, {}};
    for (const Scene& scene : scenes) {
        for (int i = 0; i < sceneRows * sceneColumns; ++i) {
            pc.setWord(pc.textSegment(), static_cast<uint16_t>(2 * i), scene.cells[i]);
        }
        const std::string name = std::string("scene/pcscreen/") + scene.name;
        measure(name.c_str(), [](void* context) {
            Frame& f = *static_cast<Frame*>(context);
            screen::ScreenSnapshot snapshot = screen::takeSnapshot(*f.pc);
            snapshot.cursorShown = false;
            f.output = f.writer->frame(snapshot, sceneRows, sceneColumns);
        }, &frame);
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
    const int status = pcscreenScenes(scenes);
    return status != 0 ? status : ncursesScenes(scenes);
}

}  // namespace pcscreen::bench
