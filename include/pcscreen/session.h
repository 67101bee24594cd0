// A session: the PC that a host program's calls of <pcscreen/pcscreen.h> and <pcscreen/calls.h>
// work on. It is a virtual PC in this process, with its BIOS data, text video memory, keyboard
// buffer, clock and mouse driver, shown one of two ways:
//
//   - on the terminal: the session takes over the terminal on standard input and output, shows
//     the screen in it, types into the PC what the person types and clicks, and runs the BIOS
//     clock on the real one. The screen fills the terminal (80x24 at least); below that size the
//     terminal shows the size needed, and what is typed waits until the terminal is big enough,
//     but for the abort key, which ends the program as at any size, and Ctrl-C and Ctrl-\,
//     which end it as SIGINT and SIGQUIT do (at a usable size they are keys). A key
//     read that finds nothing waits in the terminal until input comes or the idle handler is
//     due (half a second at most), so that an idle program costs next to nothing;
//   - headless: no terminal; a key script types into the PC, and time passes only in its waits.
//
// One session at a time. The toolkit's standard input (<pcscreen/events.h>) reads its keys, mouse
// events, resizes and its stop (the key script run out, every step of it read); a loop of the
// program's own reads keys with readKeyPass and between two passes asks poll() what happened.
// After a resize the library's geometry has changed: read screenGeometry() again and draw the
// whole screen anew.
//
// The abort key (Alt-C) ends the process from inside the key reader, with exit status 3; the
// terminal is given back and the recording finished on that path too.
#pragma once

#include <stdint.h>

#include <memory>
#include <string>

namespace pcscreen {

struct SessionOptions {
    // Headless only: the screen's size (on the terminal the screen takes the terminal's size).
    int rows = 25;
    int columns = 80;
    // Headless only: the key script, comma-separated steps (empty: none):
    //   key names    Up Down Left Right Home End PgUp PgDn Ins Del F1-F12 Enter Esc Tab
    //                Backspace Space Comma, or a single character (a, Q, 7, ?); any case
    //   prefixes     Shift- Ctrl- Alt- (Alt-C, Ctrl-F5, Shift-Tab, Alt-x)
    //   0xWORD       a BIOS keystroke word: scan code, character
    //   Click:R:C    a left click on row R, column C (zero-based)
    //   WheelUp:R:C, WheelDown:R:C
    //                a notch of the mouse wheel up (away from the user) or down, the pointer on
    //                row R, column C
    //   Wait:S       S seconds without keys
    //   Resize:CxR   the screen becomes C columns by R rows (the same size: a redraw)
    // Each step is given when the program polls the keyboard and nothing is waiting; after a
    // click or a wheel turn, once the program has also asked the driver (or polled twice more).
    std::string keys;
    // The BIOS clock at the start, in seconds since midnight; negative: the local time of day.
    int32_t startSeconds = -1;
    // Where to record what the terminal was sent, with its times, as an asciicast v2 file
    // (asciinema plays it); empty: no recording. Headless, the frames are those a terminal
    // (xterm-256color) would have been sent, timed by the BIOS clock.
    std::string record;
    // Whether the PC has a mouse driver.
    bool mouse = true;
    // The application's name, which the terminal shows below the smallest size: "contacts needs
    // a 80x24 terminal (this one is 60x20)"; empty: "This program needs ...".
    std::string application;
};

enum class SessionEvent : uint8_t {
    none,
    resized,   // the screen changed size: lay out and draw everything again
    finished,  // headless: every step of the key script was typed and taken
};

class Session {
public:
    // Takes over the terminal. Null, with a one-line reason in error, when standard input and
    // output are no terminal or it cannot be set up (or the recording not opened).
    static std::unique_ptr<Session> onTerminal(const SessionOptions& options, std::string& error);
    // A virtual PC of the options' size, without a terminal. Null, with a one-line reason in
    // error, for a key script that does not parse or a size the PC cannot hold.
    static std::unique_ptr<Session> headless(const SessionOptions& options, std::string& error);
    // The session that a program's command line asks for, over the options given: headless
    // with --keys KEYS, on the terminal otherwise; --size COLSxROWS (headless), --record FILE,
    // and what is written when the session ends: --dump hex|text (the screen on standard
    // output) and --png FILE (a picture of it). Each as "--name value" or "--name=value", at
    // most once; any other argument is refused. Null, with a one-line reason in error, for bad
    // arguments or a session that cannot start.
    static std::unique_ptr<Session> fromArguments(int argc, const char* const* argv,
                                                  const SessionOptions& options,
                                                  std::string& error);

    // Gives the terminal back as it was, and finishes the recording.
    ~Session();
    // Ends the session as the destructor does, writing fromArguments' dump and picture. An empty
    // string, or a one-line reason when the recording or the picture could not be written whole
    // (a full disk, a reader gone), in which case a regular file named for it is left as it was;
    // the same again on later calls.
    std::string finish();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // What happened since the last call; ask between two passes of the key reader.
    SessionEvent poll();

    struct Impl;  // the session's insides, defined by the library

    // The screen as the library addresses it, one line a row: each cell as four upper-case hex
    // digits (attribute, then character) separated by spaces, or its character as UTF-8.
    std::string hexDump() const;
    std::string textDump() const;
    // A picture of the screen as a VGA shows it (9x16 cells); an empty string, or a one-line
    // reason.
    std::string savePng(const std::string& path) const;

private:
    explicit Session(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace pcscreen
