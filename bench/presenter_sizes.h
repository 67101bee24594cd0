// The presenter beside ncursesw and termbox at three screen sizes (80x25, 132x43, 200x60), each
// bringing an xterm-256color terminal on a pty from one screen to the next: a full paint (onto a
// terminal that shows nothing yet), a full change (words to other words), one cell, nothing
// changed and a clear. Measured of each: the frame's CPU time on the pty (the median of frames
// frames, the thread's own time: making the frame and writing it), the bytes it sent, and under
// callgrind (--collect-atstart=no) the instructions of its first frame, dumped as
// "size/SIDE/CHANGE/COLUMNSxROWS". What is measured is the present alone (the presenter's read
// of what changed and its paint; doupdate; tb_present): the cells are put in beforehand.
//
// One line per side, change and size: "size", side, change, size, bytes, CPU ns a frame.
#pragma once

namespace pcscreen::bench {

int runPresenterSizes(int frames);

}  // namespace pcscreen::bench
