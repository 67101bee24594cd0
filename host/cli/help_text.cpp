/*
 * Holds the help texts as constants, with no logic of its own. The wording repeats limits,
 * defaults and exit statuses that code elsewhere enforces, and the compiler ties nothing together,
 * so a change there needs the same change here. The header must stay included: its extern
 * declarations give these const pointers external linkage, without which main.cpp could not link
 * to programHelp.
 */
#include "host/cli/help_text.h"

namespace pcscreen::cli {

// The raw string keeps line breaks and indents as typed, and its text begins right after the
// opening parenthesis so that no blank line is printed first. A closing parenthesis followed
// directly by a double quote would end it early. The dos usage offers only hex and text because
// addDump refuses any other kind.
const char* const programHelp =
    R"(Usage: pcscreen run [OPTIONS] SCRIPT
       pcscreen demo [--data DIR] [--on dosbox[:MACHINE]] [--keys KEYS [--dump hex|text]...
                     [--png FILE]...] [--record FILE]
       pcscreen demo --sample N [--data DIR]
       pcscreen demo --report NAME [--data DIR] [--to FILE]
       pcscreen dos PROGRAM.COM [--keys KEYS] [--dump hex|text]... [--png FILE]...
                    [--on dosbox[:MACHINE]] [--time-limit SECONDS]
       pcscreen --help | --version

Every command also takes --help and --version, and -- ends its options.

pcscreen gives xBase-style applications fast text-mode screen output, keyboard and
mouse services on a PC.

Commands:
  run     run a script of calls on a fresh virtual PC and print the results
          (pcscreen run --help lists its options)
  demo    the lettings-office demo on the terminal, or typing given keys
          on a virtual PC (pcscreen demo --help)
  dos     run your own DOS program, built with the kit, under DOSBox with
          given keys and print its screen (pcscreen dos --help)
)";

// A number for an integer parameter loses its fraction first and is then read as 16 signed bits:
// 40000.7 becomes 40000, which is 9C40h, and arrives as -25536. --key stops at 15 because the BIOS
// ring of 16 words keeps one free to tell full from empty. The --poke example reaches linear
// address 417h, 40h times 16 plus 17h, and sets bit 6. Statuses 0, 2 and 4 match exit_status.h and
// 3 is runtime::abortExitStatus; 5 is left out because it belongs to pcscreen dos.
const char* const runHelp =
    R"(Usage: pcscreen run [OPTIONS] SCRIPT
       pcscreen run --functions

Runs SCRIPT (- reads standard input) on a fresh virtual PC, prints what its ? statements
print, then the dumps asked for. A script holds at most 64 MiB: a larger one is refused
before it is read.

Script: one statement a line; blank lines and lines starting with //, * or # are skipped.
  NAME(arg, ...)   a call; an empty position passes NIL and still counts (F(,) passes two)
  ? expr           prints the value on its own line
Expressions: numbers (-1, 2.5, 0x1F), strings in "..." or '...', .T., .F., NIL, CHR(n),
calls, and + between strings or between numbers. A number reaches an integer parameter
truncated toward zero, its low 16 bits kept as a signed value (65535 gives -1).
pcscreen run --functions lists the script functions; docs/functions.md describes them.

Machine options (numbers decimal, or hex with 0x; SEG:OFF hex, with or without 0x):
  --adapter NAME        vga (default), mcga, ega, cga, mda, pgc or unknown
  --dcc N               INT 10h AX=1A00h answers with display code N, on any adapter
  --mode N              video mode (default 3, 1 with --cols 40; 7 on mda)
  --cols N, --rows N    screen geometry (default 80 x 25); refused when the library would
                        read another (--rows 1, or --rows 43 on a cga or mda)
  --page N              active page (default 0); refused when it does not fit in 32 KiB
  --mono, --colour      equipment word monochrome or colour (default: mono on mda only)
  --key WORD            a keystroke word waiting in the BIOS buffer (repeatable, up to 15)
  --no-mouse            no mouse driver (INT 33h vector null)
  --mouse-iret          the INT 33h vector points at an IRET
  --mouse X,Y,BUTTONS   mouse position and buttons down (bit 0 left, 1 right, 2 middle)
  --ticks N             timer tick count (default 0)
  --poke SEG:OFF=BYTE   store a byte, after the rest of the set-up (repeatable), such as
                        --poke 0040:0017=0x40 (Caps Lock on in the shift flags)
  --pokew SEG:OFF=WORD  store a word, after the rest of the set-up (repeatable)
  --on dosbox[:MACHINE] run under DOSBox instead: the library built for real mode on a
                        real BIOS (MACHINE vga, ega, cga or mda; default: --adapter);
                        options that DOSBox cannot honour are refused
Of --mono and --colour, and of --no-mouse and --mouse-iret, the last one given counts.

Output options, applied after the script (repeatable, printed in the order given):
  --dump hex            each cell of the screen as AACC hex (attribute, character)
  --dump text           the screen's characters as UTF-8, one line a row
  --dump state          JSON of the library's records and the BIOS keyboard buffer and cursor
  --png FILE            a picture of the screen; each --png given writes its own FILE

A regular FILE is replaced once the picture is whole, keeping its mode (a failure leaves
it as it was); a FIFO or a device is written through; a symbolic link is followed to its
target. No two outputs may name the same file.

An option's value may also follow it after '=' (--dump=hex); after -- every argument is
the SCRIPT, even one that starts with -.

Exit status: 0 the script ran; 2 a bad option, a missing script, a script that does not
parse or run (one line on standard error: FILE:LINE:COL: message); 3 the abort key
ended the process (what was printed stays, and the dumps and pictures of the screen it
left follow); 4 standard output could not be written.
)";

}  // namespace pcscreen::cli
