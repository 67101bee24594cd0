#!/usr/bin/env python3
"""Draws the chart that opens docs/benchmarks.md from one run of bench/run, as SVG.

    bench/chart.py FIGURES.tsv OUT.svg

FIGURES.tsv is what bench/run's tables were made from, one figure a line:
    api TAB job TAB side TAB instructions a call      (sides pcscreen, ncursesw, termbox)
    frame TAB name TAB COLUMNSxROWS TAB ns a frame    (the presenter's rows, whichever exist)
The first panel sets the three public APIs side by side for each job, the second one draws each
frame row's name as a line of CPU time against the screen's cells. A name "SIDE: CHANGE" is drawn
in the side's colour, each change with a dash of its own. The file is written whole or not at
all.
"""
import math
import os
import sys
from xml.sax.saxutils import escape

COLOURS = {"pcscreen": "#1f5fa8", "ncursesw": "#c0504d", "termbox": "#7a9a3a"}
LINE_COLOURS = ["#1f5fa8", "#c0504d", "#7a9a3a", "#8064a2", "#f79646", "#4bacc6", "#555555",
                "#b8860b"]
SIDES = ["pcscreen", "ncursesw", "termbox"]
DASHES = ["", "6,3", "2,3", "8,3,2,3", "1,5"]


def read(path):
    jobs, frames = {}, {}
    order = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            parts = line.rstrip("\n").split("\t")
            if len(parts) != 4:
                continue
            kind, name, key, value = parts
            try:
                number = float(value)
            except ValueError:
                continue
            if kind == "api":
                if name not in jobs:
                    jobs[name] = {}
                    order.append(name)
                if number > 0:
                    jobs[name][key] = number
            elif kind == "frame" and number > 0:
                columns, _, rows = key.partition("x")
                if columns.isdigit() and rows.isdigit():
                    frames.setdefault(name, []).append((int(columns) * int(rows), key, number))
    return [(name, jobs[name]) for name in order], frames


def text(x, y, s, size=12, anchor="start", weight="normal", colour="#222"):
    return (f'<text x="{x:.1f}" y="{y:.1f}" font-size="{size}" text-anchor="{anchor}" '
            f'font-weight="{weight}" fill="{colour}">{escape(s)}</text>')


def api_panel(jobs, left, top, width):
    out = [text(left, top, "Instructions a call through each public API (callgrind, log scale)",
                14, weight="bold")]
    label_width, bar_height, gap = 200, 9, 10
    plot_left, plot_width = left + label_width, width - label_width - 60
    values = [v for _, by_side in jobs for v in by_side.values()]
    low = 1.0  # 10 instructions
    high = max(low + 1, math.ceil(math.log10(max(values)))) if values else low + 1
    y = top + 30
    for decade in range(int(low), int(high) + 1):
        x = plot_left + (decade - low) / (high - low) * plot_width
        bottom = top + 30 + len(jobs) * (3 * bar_height + gap)
        out.append(f'<line x1="{x:.1f}" y1="{y - 8}" x2="{x:.1f}" y2="{bottom}" stroke="#ddd"/>')
        out.append(text(x, bottom + 14, f"{10 ** decade:,}", 10, "middle"))
    for name, values in jobs:
        out.append(text(plot_left - 8, y + 1.5 * bar_height + 4, name, 11, "end"))
        for i, side in enumerate(SIDES):
            value = values.get(side)
            if value is None:
                continue
            length = max(0.0, (math.log10(value) - low) / (high - low) * plot_width)
            bar_y = y + i * bar_height
            out.append(f'<rect x="{plot_left}" y="{bar_y}" width="{length:.1f}" '
                       f'height="{bar_height - 1}" fill="{COLOURS[side]}"/>')
            out.append(text(plot_left + length + 4, bar_y + bar_height - 1.5, f"{value:,.0f}", 9))
        y += 3 * bar_height + gap
    legend_y = y + 34
    for i, side in enumerate(SIDES):
        x = plot_left + i * 110
        out.append(f'<rect x="{x}" y="{legend_y - 9}" width="10" height="10" '
                   f'fill="{COLOURS[side]}"/>')
        out.append(text(x + 14, legend_y, side, 11))
    return out, legend_y + 10


def frame_panel(frames, left, top, width, height):
    out = [text(left, top, "The presenter's CPU time a frame against screen size (log scale)", 14,
                weight="bold")]
    if not frames:
        out.append(text(left, top + 30, "(no presenter frame rows in this run)", 12))
        return out
    plot_left, plot_top = left + 60, top + 20
    plot_width, plot_height = width - 260, height - 70
    cells = [c for rows in frames.values() for c, _, _ in rows]
    times = [t for rows in frames.values() for _, _, t in rows]
    high_cells = max(cells) * 1.05
    low_decade = math.floor(math.log10(min(times)))
    high_decade = max(low_decade + 1, math.ceil(math.log10(max(times))))

    def y_of(ns):
        share = (math.log10(ns) - low_decade) / (high_decade - low_decade)
        return plot_top + plot_height - share * plot_height
    sizes = sorted({(c, key) for rows in frames.values() for c, key, _ in rows})
    out.append(f'<rect x="{plot_left}" y="{plot_top}" width="{plot_width}" '
               f'height="{plot_height}" fill="none" stroke="#999"/>')
    for c, key in sizes:
        x = plot_left + c / high_cells * plot_width
        out.append(f'<line x1="{x:.1f}" y1="{plot_top}" x2="{x:.1f}" '
                   f'y2="{plot_top + plot_height}" stroke="#eee"/>')
        out.append(text(x, plot_top + plot_height + 14, key, 10, "middle"))
    for decade in range(low_decade, high_decade + 1):
        y = y_of(10 ** decade)
        out.append(f'<line x1="{plot_left}" y1="{y:.1f}" x2="{plot_left + plot_width}" '
                   f'y2="{y:.1f}" stroke="#eee"/>')
        out.append(text(plot_left - 6, y + 4, f"{10 ** decade / 1000:g} µs", 10, "end"))
    changes = []
    for name in frames:
        side, _, change = name.partition(": ")
        if side in COLOURS and change and change not in changes:
            changes.append(change)
    legend = []
    for i, (name, rows) in enumerate(sorted(frames.items())):
        side, _, change = name.partition(": ")
        if side in COLOURS and change:
            colour, dash = COLOURS[side], DASHES[changes.index(change) % len(DASHES)]
        else:
            colour, dash = LINE_COLOURS[i % len(LINE_COLOURS)], ""
            legend.append((name, colour, dash))
        dashing = f' stroke-dasharray="{dash}"' if dash else ""
        points = [(plot_left + c / high_cells * plot_width, y_of(t)) for c, _, t in sorted(rows)]
        out.append('<polyline points="' + " ".join(f"{x:.1f},{y:.1f}" for x, y in points) +
                   f'" fill="none" stroke="{colour}" stroke-width="2"{dashing}/>')
        out += [f'<circle cx="{x:.1f}" cy="{y:.1f}" r="3" fill="{colour}"/>' for x, y in points]
    sides = sorted({name.partition(": ")[0] for name in frames} & set(COLOURS), key=SIDES.index)
    legend = ([(side, COLOURS[side], "") for side in sides] +
              [(change, "#555555", DASHES[i % len(DASHES)]) for i, change in enumerate(changes)] +
              legend)
    for i, (name, colour, dash) in enumerate(legend):
        legend_y = plot_top + 12 + i * 16
        dashing = f' stroke-dasharray="{dash}"' if dash else ""
        out.append(f'<line x1="{plot_left + plot_width + 12}" y1="{legend_y - 4}" '
                   f'x2="{plot_left + plot_width + 30}" y2="{legend_y - 4}" stroke="{colour}" '
                   f'stroke-width="2"{dashing}/>')
        out.append(text(plot_left + plot_width + 34, legend_y, name, 11))
    return out


def main():
    if len(sys.argv) != 3:
        print("usage: bench/chart.py FIGURES.tsv OUT.svg", file=sys.stderr)
        return 2
    try:
        jobs, frames = read(sys.argv[1])
    except OSError as error:
        print(f"bench/chart.py: cannot read {sys.argv[1]}: {error.strerror}", file=sys.stderr)
        return 1
    width = 900
    parts, bottom = api_panel(jobs, 20, 30, width - 40)
    frame_height = 300 if frames else 60
    parts += frame_panel(frames, 20, bottom + 40, width - 40, frame_height)
    height = bottom + 40 + frame_height
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
           f'viewBox="0 0 {width} {height}" font-family="sans-serif">\n'
           f'<rect width="{width}" height="{height}" fill="white"/>\n' + "\n".join(parts) +
           "\n</svg>\n")
    temporary = sys.argv[2] + ".tmp"
    try:
        with open(temporary, "w", encoding="utf-8") as f:
            f.write(svg)
        os.replace(temporary, sys.argv[2])
    except OSError as error:
        print(f"bench/chart.py: cannot write {sys.argv[2]}: {error.strerror}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
