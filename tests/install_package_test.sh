#!/usr/bin/env bash
# Installs the build into a scratch prefix as a user would, then builds the examples against the
# installed package only (examples/workbench with find_package and with pkg-config,
# examples/hello and examples/stockbook with find_package), runs the workbench headless with
# scripted keys and checks its screen, runs hello headless from its command line, and in a
# terminal (tmux) and leaves it with a key, and checks the stock book's screens after key scripts.
set -euo pipefail
build_dir=$1
source_dir=$2
work=$(mktemp -d)
socket="$work/tmux"
trap 'tmux -S "$socket" kill-server 2>/dev/null || true; rm -rf "$work"' EXIT
fail() { echo "install_package: $*" >&2; exit 1; }

prefix="$work/prefix"
cmake --install "$build_dir" --prefix "$prefix" >/dev/null
[ -x "$prefix/bin/pcscreen" ] || fail "bin/pcscreen is not installed"
[ -f "$prefix/share/man/man1/pcscreen.1" ] || fail "share/man/man1/pcscreen.1 is not installed"
# The public headers, under their own directory, and no internal one (core/video/, platform/, ...).
for header in pcscreen.h session.h calls.h; do
  [ -f "$prefix/include/pcscreen/$header" ] || fail "include/pcscreen/$header is not installed"
done
stray=$(cd "$prefix/include" && {
  find . -type f ! -path './pcscreen/*'
  find pcscreen -mindepth 1 -type d ! -name dos ! -name detail
} | tr '\n' ' ')
[ -z "$stray" ] || fail "installed outside the public headers: $stray"

for example in workbench hello stockbook; do
  cmake -S "$source_dir/examples/$example" -B "$work/$example" -G Ninja \
    -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
  cmake --build "$work/$example" >/dev/null
done
# The exported targets name no library of this machine by its path: the package finds tinfo,
# libpng and zlib on the consumer's machine.
! grep -l "/usr/lib\|/lib/x86_64" "$prefix"/lib/cmake/pcscreen/pcscreenTargets*.cmake ||
  fail "the exported targets name libraries by path"
export PKG_CONFIG_PATH="$prefix/lib/pkgconfig"
pkg-config --libs pcscreen | grep -qv "ltinfo\|lpng\|-lz" ||
  fail "pcscreen.pc lists private libraries in Libs: $(pkg-config --libs pcscreen)"
g++ -std=c++17 -Wall -Wextra -Werror "$source_dir/examples/workbench/main.cpp" \
  -o "$work/workbench-by-pkg-config" $(pkg-config --cflags --libs --static pcscreen)
# A toolkit program by pkg-config too: the toolkit's library comes with the rest.
g++ -std=c++17 -Wall -Wextra -Werror "$source_dir/examples/contacts/host_main.cpp" \
  "$source_dir/examples/contacts/contacts.cpp" -o "$work/contacts-by-pkg-config" \
  $(pkg-config --cflags --libs --static pcscreen)

# A DOS program too big for its segment: the build says by how much, and leaves no .COM.
if [ -f "$prefix/lib/cmake/pcscreen/pcscreenDosKit.cmake" ]; then
  cmake -S "$source_dir/tests/dos_too_big" -B "$work/big" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
  if cmake --build "$work/big" >"$work/big.log" 2>&1; then fail "BIG.COM was built"; fi
  grep -q "BIG.COM does not fit its 64 KiB segment: .* bytes over" "$work/big.log" ||
    fail "no size report for BIG.COM: $(cat "$work/big.log")"
  [ ! -e "$work/big/BIG.COM" ] || fail "BIG.COM left behind"
fi

# "W+/B" becomes "W+/R"; the shadow goes from 3 (below right) up twice and left twice: 7.
keys='Backspace,R,Up,Up,Left,Left'
for program in "$work/workbench/workbench" "$work/workbench-by-pkg-config"; do
  screen=$("$program" --keys "$keys")
  grep -q "Colour string: W+/R " <<<"$screen" || fail "$program: no colour string in: $screen"
  grep -q "ATOATTR gives  79 (4Fh)   shadow 7, above left" <<<"$screen" ||
    fail "$program: wrong attribute line in: $screen"
  grep -q "Sample" <<<"$screen" || fail "$program: no sample box"
  [ "$(tail -n 1 <<<"$screen")" = "attribute 79" ] || fail "$program: last line"
  # The box in 4Fh with its title, the shadow above left in 08h.
  hex=$("$program" --keys "$keys" --hex)
  row9=$(sed -n 10p <<<"$hex")
  [ "${row9:$((24 * 5)):4}" = "4FDA" ] || fail "$program: box corner: ${row9:120:4}"
  row8=$(sed -n 9p <<<"$hex")
  [ "${row8:$((23 * 5)):4}" = "0820" ] || fail "$program: shadow cell: ${row8:115:4}"
done
"$work/workbench/workbench" --keys "Esc" | head -n 1 | grep -q '^ *$' ||
  fail "Esc does not leave a cleared screen"

# hello headless from its command line: the key leaves it, and its screen is printed.
screen=$("$work/hello/hello" --keys x --size 60x20 --dump text)
[ "$(wc -l <<<"$screen")" -eq 20 ] || fail "hello --size 60x20: not 20 rows: $screen"
sed -n 10p <<<"$screen" | grep -q "Press any key to leave" || fail "hello --dump text: $screen"
refused=$("$work/hello/hello" --size 60x20 2>&1) && fail "hello: --size without --keys taken"
grep -q "^hello: --size, --dump and --png need --keys" <<<"$refused" || fail "hello: $refused"

# The stock book: its menu bar, a dialog that refuses a bad field, and a resize while the dialog
# and its pick list (and help over them) are open giving the screen of the same keys at the new
# size from the start.
stock="$work/stockbook/stockbook"
row() { "$stock" --keys "$1" --dump text | sed -n "$2p"; }
row "Alt-I" 3 | grep -q "│ Open   │" || fail "stockbook: no Items pull-down: $(row Alt-I 3)"
row "" 4 | grep -q "Alloy Bolt  *AB1000  *0  *0.05 01/01/2026 Acme Tools" ||
  fail "stockbook: first item: $(row '' 4)"
row "Enter,Tab,Tab,Ctrl-Y,4,2,Enter" 4 | grep -q "Alloy Bolt  *AB1000  *42 " ||
  fail "stockbook: the quantity was not stored: $(row 'Enter,Tab,Tab,Ctrl-Y,4,2,Enter' 4)"
row "b,r,a,s,s,Space,h,Enter" 10 | grep -q "Name      Brass Hinge" ||
  fail "stockbook: the search did not open Brass Hinge: $(row 'b,r,a,s,s,Space,h,Enter' 10)"
new="Ins,x,y,1,2,3,4,Tab,N,u,t,Tab"
while IFS='|' read -r keys message; do
  row "$keys" 17 | grep -qF "$message" || fail "stockbook $keys: not refused: $(row "$keys" 17)"
done <<CASES
Ins,x,y,1,2,3,4,Enter|An item needs a name.
Ins,a,b,1,0,0,0,Tab,N,u,t,Enter|That code is another item's.
$new,9,9,9,9,9,Enter|A number from 0 to 9999.
$new,5,Tab,1,2,.,5,Tab,3,0,0,2,2,0,2,6,Enter|A date as DD/MM/YYYY that the calendar has.
$new,5,Tab,1,2,.,5,Tab,3,1,0,1,2,0,2,6,Enter|A supplier from the list (F2).
CASES
row "$new,5,Tab,1,2,.,5,Tab,3,1,0,1,2,0,2,6,Tab,F2,Down,Enter,Enter" 23 |
  grep -q "Nut  *XY1234  *5  *12.50 31/01/2026 Bolton & Co" || fail "stockbook: new item not stored"
for keys in "Enter,Tab,Tab,Tab,Tab,Tab,F2" "Enter,Tab,Tab,Tab,Tab,Tab,F2,F1" "F10,Right"; do
  for after in "" ",Esc"; do
    [ "$("$stock" --keys "$keys,Resize:100x30$after" --dump hex)" = \
      "$("$stock" --keys "Resize:100x30,$keys$after" --dump hex)" ] ||
      fail "stockbook: a resize after $keys$after is not as the new size from the start"
  done
done
row "Enter,Click:24:2" 10 | grep -q "│   Enter or a double click           open the item" ||
  fail "stockbook: a click on F1 Help over the dialog: $(row Enter,Click:24:2 10)"
row "Enter,Tab,Tab,Tab,Tab,Tab,F2,Resize:100x30" 20 | grep -q "│Bolton & Co │" ||
  fail "stockbook: no supplier list after the resize"
[ -z "$("$stock" --keys "Esc,Y" --dump text | tr -d ' \n')" ] || fail "stockbook: Esc, Y does not leave"

# hello in a real terminal: its box in the middle, then a key leaves it.
tmux -S "$socket" -f /dev/null new-session -d -x 80 -y 24 \
  "TERM=screen LANG=C.UTF-8 $work/hello/hello; echo \"status \$?\" > $work/hello.out; sleep 5"
for _ in $(seq 50); do
  tmux -S "$socket" capture-pane -p -t 0 | grep -q "Press any key to leave" && break
  sleep 0.1
done
tmux -S "$socket" capture-pane -p -t 0 | sed -n 10p | grep -q "Hello" ||
  fail "hello: no titled box: $(tmux -S "$socket" capture-pane -p -t 0)"
tmux -S "$socket" send-keys -t 0 x
for _ in $(seq 50); do
  [ -s "$work/hello.out" ] && break
  sleep 0.1
done
[ "$(cat "$work/hello.out" 2>/dev/null)" = "status 0" ] || fail "hello did not leave with 0"
echo "install_package: passed"
