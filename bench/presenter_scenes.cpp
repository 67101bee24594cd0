/*
 * Brings two sides, the presenter and then ncurses, through the same scenes, and counts the
 * instructions and output bytes of each present. Both write to one temporary file, so a frame's
 * bytes are the file's growth and not its size. The keystroke measurements follow each side's
 * scenes, and a failure in the presenter's keeps ncurses from starting.
 */
#include "bench/presenter_scenes.h"

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/demo_keystroke_scenes.h"
#include "bench/presenter_sides.h"
#include "bench/scene_measure.h"
#include "bench/scenes.h"
#include "host/terminal/terminal_caps.h"

namespace pcscreen::bench {

namespace {

constexpr ScreenSize sceneSize{sceneRows, sceneColumns};

// Each scene put on top of the one before, its present counted and its bytes taken from the
// file's growth.
void presentScenes(Side& side, const char* sideName, FILE* out, const std::vector<Scene>& scenes) {
    // The order of the scenes matters: a frame costs what differs from the scene before it. The
    // put stays outside the counted stretch, which holds the present alone.
    for (const Scene& scene : scenes) {
        side.put(scene.cells);
        const long before = fileSize(out);
        startCounting();
        side.present();
        stopCounting((std::string("scene/") + sideName + "/" + scene.name).c_str());
        std::printf("%c\t%s\t%ld\n", scene.name, sideName, fileSize(out) - before);
    }
}

}  // namespace

int runPresenterScenes() {
    if (std::setlocale(LC_ALL, "C.UTF-8") == nullptr) {
        std::fprintf(stderr, "pcscreen_bench: no C.UTF-8 locale for ncursesw\n");
        return 1;
    }
    setenv("TERM", terminalType, 1);
    FILE* out = std::tmpfile();
    terminal::TerminalCaps caps;
    // An empty string means success, so a missing file is reported by the same check, and fileno
    // is not called on null.
    const std::string error =
        out != nullptr ? terminal::loadCaps(terminalType, fileno(out), caps) : "no temporary file";
    if (!error.empty()) {
        std::fprintf(stderr, "pcscreen_bench: %s\n", error.c_str());
        return 1;
    }
    const std::vector<Scene> scenes = presenterScenes();
    // The presenter first: ncurses takes over the terminfo state when it opens its screen.
    presentScenes(*pcscreenSide(caps, sceneSize, fileno(out)), "pcscreen", out, scenes);
    int status = pcscreenKeystrokes(caps);
    if (status == 0) {
        // Lives to the end of this block, so the side is destroyed before out is closed. The
        // keystrokes reuse it, as its screen is already open.
        const std::unique_ptr<Side> ncurses = ncursesSide(sceneSize, fileno(out));
        if (ncurses == nullptr) {
            std::fprintf(stderr, "pcscreen_bench: ncurses cannot open %s on a file\n",
                         terminalType);
            status = 1;
        } else {
            presentScenes(*ncurses, "ncurses", out, scenes);
            status = ncursesKeystrokes(*ncurses, out);
        }
    }
    std::fclose(out);
    return status;
}

}  // namespace pcscreen::bench
