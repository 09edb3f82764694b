#!/usr/bin/env python3
"""The folders' order at link time: no object of the program refers to a symbol that
only objects of folders above its own (or beside it) define, so that no function is
declared low and defined high. tests/layout_test.cpp holds the same order for includes.

Usage: link_layering.py LAYOUT_ORDER OBJECT...
LAYOUT_ORDER lists the folders from the ground up, levels separated by "," and folders
side by side on one level by "|"; each object file is named as CMake names it, after its
source (".../CMakeFiles/<target>.dir/design/frame/design_file.cpp.o"), one by one or in
";"-separated lists.
"""
import re
import subprocess
import sys

DEFINED = set("TDBRVWui")


def levels_of(order):
    return [level.split("|") for level in order.split(",")]


def place(source, levels):
    """(folder, level) of the deepest folder of the order that holds `source`."""
    best = ("", -1)
    for number, level in enumerate(levels):
        for folder in level:
            if source.startswith(folder + "/") and len(folder) > len(best[0]):
                best = (folder, number)
    return best


def source_of(obj):
    match = re.search(r"\.dir/(?:\./)?(.*)\.o$", obj)
    return match.group(1) if match else obj


def main():
    levels = levels_of(sys.argv[1])
    # CTest hands each target's objects as one ";"-separated list.
    objects = [obj for arg in sys.argv[2:] for obj in arg.split(";") if obj]
    listing = subprocess.run(["nm", "-A", "-P", *objects], check=True, capture_output=True, text=True).stdout
    defined, used = {}, {}
    for line in listing.splitlines():
        obj, _, rest = line.partition(": ")
        fields = rest.split()
        if len(fields) < 2:
            continue
        symbol, kind = fields[0], fields[1]
        source = source_of(obj)
        if kind == "U":
            used.setdefault(source, set()).add(symbol)
        elif kind in DEFINED:
            defined.setdefault(symbol, []).append(source)
    faults = []
    for source, symbols in sorted(used.items()):
        folder, level = place(source, levels)
        if level < 0:
            continue
        for symbol in sorted(symbols):
            definers = [place(d, levels) for d in defined.get(symbol, [])]
            # Defined outside the program, or by code of no folder (Qt's generated code).
            if not definers or any(l < 0 for _, l in definers):
                continue
            if all(l > level or (l == level and f != folder) for f, l in definers):
                faults.append((source, symbol, sorted(defined[symbol])))
    if faults:
        names = subprocess.run(["c++filt"], input="\n".join(s for _, s, _ in faults), capture_output=True,
                               text=True).stdout.splitlines()
        for (source, _, definers), name in zip(faults, names):
            print(f"{source} refers to {name}, defined only above or beside it in {', '.join(definers)}")
        return 1
    print(f"{len(objects)} objects keep the folders' order")
    return 0


if __name__ == "__main__":
    sys.exit(main())
