// The presenter beside ncursesw on the four scenes of scenes.h: both bring an xterm-256color
// terminal of 80x25, whose output goes to a file, from one scene to the next. Prints one line per
// scene and side: scene, side ("pcscreen" or "ncurses"), bytes sent. Under callgrind
// (--collect-atstart=no) each frame's instructions are dumped as "scene/SIDE/SCENE".
#pragma once

namespace pcscreen::bench {

int runPresenterScenes();

}  // namespace pcscreen::bench
